/*
 * Keeps one overlay layer in step with the last move in the engine's list, redrawing it on each
 * call.
 */
#include "ui/board/last_move_mark.h"

#include <memory>

#include "ui/board/board_layers.h"
#include "ui/drawing/board_marks.h"

namespace zeltrin {

void LastMoveMark::SetShown(bool shown, const GameEngine& engine) {
    shown_ = shown;
    Follow(engine);
}

void LastMoveMark::Follow(const GameEngine& engine) {
    // Also guards back(), which must not be called on an empty list.
    if (!shown_ || engine.Moves().empty()) {
        board_.ClearLayer(kLastMoveLayer);
        return;
    }
    const BoardCell last = engine.Moves().back();
    // The side is read from the engine's cells, so the engine must already hold the move.
    BoardOverlay mark = LastMoveOverlay(settings_, last, engine.Cells(last.column, last.row));
    board_.ShowLayer(kLastMoveLayer,
                     std::make_shared<const platform::Bitmap>(std::move(mark.picture)),
                     {mark.area.left, mark.area.top});
}

}  // namespace zeltrin
