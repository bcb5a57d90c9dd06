#include "engine/game_control.h"

namespace zeltrin {

bool GameControl::Press(GameKind kind, int aggressiveness, int column, int row) {
    if (kind == GameKind::kComputerAlone || !engine_.CanPlay(column, row)) {
        return false;
    }
    engine_.Tahni(column, row);
    if (kind == GameKind::kAgainstComputer && !engine_.GameOver()) {
        const BoardCell reply = engine_.NajdiTah(aggressiveness);
        engine_.Tahni(reply.column, reply.row);
    }
    return true;
}

bool GameControl::PressAt(GameKind kind, int aggressiveness, int cellSize, int x, int y) {
    if (cellSize < 1 || x < 0 || y < 0) {
        return false;
    }
    return Press(kind, aggressiveness, x / cellSize + 1, y / cellSize + 1);
}

void GameControl::PlayComputerAloneGame(int aggressiveness) {
    // Always ends: every move fills a cell, and the move that fills the board is a draw at
    // the latest.
    while (!engine_.GameOver()) {
        const BoardCell cell = engine_.NajdiTah(aggressiveness);
        if (!engine_.Tahni(cell.column, cell.row)) {
            break;  // before any game was started there is nothing to play
        }
    }
}

bool GameControl::ContinueOpenedGame(GameKind kind, int aggressiveness) {
    if (kind != GameKind::kAgainstComputer || engine_.GameOver() ||
        engine_.SideToMove() != kCircle) {
        return false;
    }
    const BoardCell reply = engine_.NajdiTah(aggressiveness);
    return engine_.Tahni(reply.column, reply.row);
}

int GameControl::TakeBack(GameKind kind) {
    int removed = 0;
    while (engine_.TakeBack()) {
        ++removed;
        if (kind != GameKind::kAgainstComputer || engine_.SideToMove() == kCross) {
            break;
        }
    }
    return removed;
}

std::optional<BoardCell> GameControl::Hint(GameKind kind, int aggressiveness) const {
    if (kind == GameKind::kComputerAlone || engine_.GameOver() || engine_.SideToMove() == kNoSide) {
        return std::nullopt;
    }
    return engine_.Hint(aggressiveness);
}

}  // namespace zeltrin
