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

int MoveHistory::Replay(const GameControl& control, GameKind kind) {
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
        if (kind != GameKind::kAgainstComputer || !control.ComputerToMove(kind)) {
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

int MoveHistory::ReplayAll(const GameControl& control, GameKind kind) {
    int played = 0;
    while (const int turn = Replay(control, kind)) {
        played += turn;
    }
    return played;
}

MoveHistory::Line MoveHistory::Whole() const {
    if (Continues()) {
        return {boardSize_, line_, onBoard_};
    }
    const std::span<const BoardCell> played = engine_.Moves();
    return {engine_.BoardSize(), {played.begin(), played.end()}, played.size()};
}

bool MoveHistory::Restore(const Line& line) {
    Forget();
    const std::size_t onBoard = std::min(line.onBoard, line.moves.size());
    for (std::size_t i = 0; i < onBoard; ++i) {
        if (engine_.BoardSize() != line.boardSize ||
            !engine_.Tahni(line.moves[i].column, line.moves[i].row)) {
            return false;
        }
    }
    line_ = line.moves;
    onBoard_ = onBoard;
    boardSize_ = line.boardSize;
    return true;
}

}  // namespace zeltrin
