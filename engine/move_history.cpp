#include "engine/move_history.h"

#include <algorithm>

namespace zeltrin {

bool MoveHistory::Continues() const {
    const std::span<const BoardCell> played = engine_.Moves();
    return engine_.BoardSize() == boardSize_ && played.size() == onBoard_ &&
           std::equal(played.begin(), played.end(), line_.begin());
}

void MoveHistory::Forget() {
    line_.clear();
    onBoard_ = 0;
    boardSize_ = 0;
}

int MoveHistory::TakeBack(GameControl& control, GameKind kind) {
    if (!Continues()) {
        // Moves were played since the last take back: they are the line now.
        const std::span<const BoardCell> played = engine_.Moves();
        line_.assign(played.begin(), played.end());
        onBoard_ = line_.size();
        boardSize_ = engine_.BoardSize();
    }
    const int removed = control.TakeBack(kind);
    onBoard_ -= static_cast<std::size_t>(removed);
    return removed;
}

int MoveHistory::Replay(GameKind kind) {
    if (!Continues()) {
        Forget();
        return 0;
    }
    int played = 0;
    while (onBoard_ < line_.size()) {
        const BoardCell cell = line_[onBoard_];
        if (!engine_.Tahni(cell.column, cell.row)) {
            Forget();  // cannot happen: the line was played on this very board
            break;
        }
        ++onBoard_;
        ++played;
        // Against the computer its answer comes with the person's move, as it did in play.
        if (kind != GameKind::kAgainstComputer || engine_.GameOver() ||
            engine_.SideToMove() == kCross) {
            break;
        }
    }
    return played;
}

int MoveHistory::TakeBackAll(GameControl& control, GameKind kind) {
    int removed = 0;
    while (const int turn = TakeBack(control, kind)) {
        removed += turn;
    }
    return removed;
}

int MoveHistory::ReplayAll(GameKind kind) {
    int played = 0;
    while (const int turn = Replay(kind)) {
        played += turn;
    }
    return played;
}

}  // namespace zeltrin
