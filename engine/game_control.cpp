#include "engine/game_control.h"

namespace zeltrin {

bool GameControl::Press(GameKind kind, int aggressiveness, int column, int row) {
    DesignedComputer computer(aggressiveness);
    return Press(kind, computer, column, row);
}

bool GameControl::Press(GameKind kind, ComputerPlayer& computer, int column, int row) {
    if (!PlayPersonsMove(kind, column, row)) {
        return false;
    }
    if (ComputerToMove(kind)) {
        AskComputer(computer);
    }
    return true;
}

bool GameControl::PressAt(GameKind kind, int aggressiveness, int cellSize, int x, int y) {
    DesignedComputer computer(aggressiveness);
    return PressAt(kind, computer, cellSize, x, y);
}

bool GameControl::PressAt(GameKind kind, ComputerPlayer& computer, int cellSize, int x, int y) {
    if (cellSize < 1 || x < 0 || y < 0) {
        return false;
    }
    return Press(kind, computer, x / cellSize + 1, y / cellSize + 1);
}

bool GameControl::PlayPersonsMove(GameKind kind, int column, int row) {
    if (kind == GameKind::kComputerAlone || ComputerToMove(kind) || !engine_.CanPlay(column, row)) {
        return false;
    }
    return engine_.Tahni(column, row);
}

bool GameControl::ComputerToMove(GameKind kind) const {
    if (engine_.GameOver() || engine_.SideToMove() == kNoSide) {
        return false;
    }
    return kind == GameKind::kComputerAlone ||
           (kind == GameKind::kAgainstComputer && engine_.SideToMove() == computerSide_);
}

bool GameControl::PlayComputersMove(GameKind kind, ComputerPlayer& computer, BoardCell cell) {
    if (!ComputerToMove(kind) || !engine_.Tahni(cell.column, cell.row)) {
        return false;
    }
    if (kind == GameKind::kComputerAlone) {
        PlayComputerAloneGame(computer);
    }
    return true;
}

void GameControl::PlayComputerAloneGame(int aggressiveness) {
    DesignedComputer computer(aggressiveness);
    PlayComputerAloneGame(computer);
}

void GameControl::PlayComputerAloneGame(ComputerPlayer& computer) {
    // Always ends: every move fills a cell, and the move that fills the board is a draw at
    // the latest.
    while (!engine_.GameOver()) {
        const std::optional<BoardCell> cell = computer.Move(engine_);
        if (!cell) {
            return;  // the move comes later, and asks for the next one
        }
        if (!engine_.Tahni(cell->column, cell->row)) {
            break;  // before any game was started there is nothing to play
        }
    }
}

bool GameControl::ContinueOpenedGame(GameKind kind, int aggressiveness) {
    DesignedComputer computer(aggressiveness);
    return ContinueOpenedGame(kind, computer);
}

bool GameControl::AnswerIfOwed(GameKind kind, ComputerPlayer& computer) {
    if (kind != GameKind::kAgainstComputer || !ComputerToMove(kind)) {
        return false;
    }
    AskComputer(computer);
    return true;
}

void GameControl::HandOverToComputer(GameKind kind, ComputerPlayer& computer) {
    if (!ComputerToMove(kind)) {
        return;
    }
    if (kind == GameKind::kComputerAlone) {
        PlayComputerAloneGame(computer);
    } else {
        AskComputer(computer);
    }
}

int GameControl::TakeBack(GameKind kind) {
    if (!CanTakeBack(kind)) {
        return 0;
    }
    int removed = 0;
    while (engine_.TakeBack()) {
        ++removed;
        if (kind != GameKind::kAgainstComputer || engine_.SideToMove() == PersonSide()) {
            break;
        }
    }
    return removed;
}

bool GameControl::CanTakeBack(GameKind kind) const {
    const std::size_t moves = engine_.Moves().size();
    if (kind == GameKind::kAgainstComputer && computerSide_ == kCross) {
        return moves >= 2;
    }
    return moves >= 1;
}

bool GameControl::HintAllowed(GameKind kind) const {
    return kind != GameKind::kComputerAlone && !engine_.GameOver() &&
           engine_.SideToMove() != kNoSide && !ComputerToMove(kind);
}

std::optional<BoardCell> GameControl::Hint(GameKind kind, int aggressiveness) const {
    if (!HintAllowed(kind)) {
        return std::nullopt;
    }
    return engine_.Hint(aggressiveness);
}

void GameControl::AskComputer(ComputerPlayer& computer) {
    if (const std::optional<BoardCell> cell = computer.Move(engine_)) {
        engine_.Tahni(cell->column, cell->row);
    }
}

}  // namespace zeltrin
