#include "ui/board/hint_flash.h"

#include <algorithm>

#include "ui/board/board_layers.h"
#include "ui/drawing/board_drawing.h"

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
    platform::Bitmap board(*shown);
    platform::Canvas canvas(board);
    bool changed = false;
    // A mark with a margin too large for its cell reaches into its neighbours: the area is
    // whatever the drawing changed.
    canvas.SetChangeObserver([&](const platform::PixelRect& box) {
        area_ = changed ? platform::PixelRect{std::min(area_.left, box.left),
                                              std::min(area_.top, box.top),
                                              std::max(area_.right, box.right),
                                              std::max(area_.bottom, box.bottom)}
                        : box;
        changed = true;
    });
    BoardDrawing(canvas, settings_).Oznac(cell.column, cell.row, side);
    if (!changed) {
        return;
    }
    // Only the pixels the stone changed go over the board; the others let through whatever
    // shows there, a mark on a neighbouring stone included.
    auto picture = std::make_shared<platform::Bitmap>(
        area_.right - area_.left, area_.bottom - area_.top, platform::Image::kTransparent);
    for (int y = area_.top; y < area_.bottom; ++y) {
        for (int x = area_.left; x < area_.right; ++x) {
            if (board.Pixel(x, y) != shown->Pixel(x, y)) {
                picture->SetPixel(x - area_.left, y - area_.top, board.Pixel(x, y));
            }
        }
    }
    picture_ = std::move(picture);
    phase_ = 1;
    Show();
    timer_.SetEnabled(true);
}

void HintFlash::Stop() {
    timer_.SetEnabled(false);
    board_.ClearLayer(kHintLayer);
    picture_.reset();
    phase_ = 0;
}

void HintFlash::Tick() {
    ++phase_;
    if (phase_ > kPhases) {
        Stop();
    } else if (phase_ % 2 == 1) {
        Show();
    } else {
        board_.ClearLayer(kHintLayer);
    }
}

void HintFlash::Show() {
    board_.ShowLayer(kHintLayer, picture_, {area_.left, area_.top});
}

}  // namespace zeltrin
