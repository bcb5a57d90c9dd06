/*
 * Flashes a mark on the board through an overlay, without touching the board's own bitmap. Start
 * draws the mark into a copy and shows it, the timer's Tick hides and shows it in turn, and Stop
 * clears it all.
 */
#include "ui/hint_flash.h"

#include <algorithm>

#include "ui/board_drawing.h"

namespace zeltrin {

HintFlash::HintFlash(platform::Image& board, const Settings& settings)
    : board_(board), settings_(settings), timer_(&board, kPhaseMs) {
    timer_.SetOnTimer([this] { Tick(); });
}

void HintFlash::Start(BoardCell cell, Side side) {
    Stop();
    const platform::Bitmap* shown = board_.GetBitmap();
    if (shown == nullptr) {
        return;
    }
    picture_ = std::make_shared<platform::Bitmap>(*shown);
    platform::Canvas canvas(*picture_);
    bool changed = false;
    // A mark with a margin too large for its cell reaches into its neighbours: the area is
    // whatever the drawing changed.
    canvas.SetChangeObserver([&](const platform::PixelRect& box) {
        // The first box replaces area_, which may still hold the previous flash's area; later
        // boxes widen it.
        area_ = changed ? platform::PixelRect{std::min(area_.left, box.left),
                                              std::min(area_.top, box.top),
                                              std::max(area_.right, box.right),
                                              std::max(area_.bottom, box.bottom)}
                        : box;
        changed = true;
    });
    BoardDrawing(canvas, settings_).Oznac(cell.column, cell.row, side);
    // Without a reported change area_ does not belong to this mark, so no timer starts.
    if (!changed) {
        picture_.reset();
        return;
    }
    phase_ = 1;
    board_.ShowOverlay(picture_, area_);
    timer_.SetEnabled(true);
}

void HintFlash::Stop() {
    timer_.SetEnabled(false);
    board_.ClearOverlay();
    picture_.reset();
    phase_ = 0;
}

void HintFlash::Tick() {
    ++phase_;
    // Start has shown phase 1, so the first tick makes it 2 and clears; odd phases show again.
    if (phase_ > kPhases) {
        Stop();
    } else if (phase_ % 2 == 1) {
        board_.ShowOverlay(picture_, area_);
    } else {
        board_.ClearOverlay();
    }
}

}  // namespace zeltrin
