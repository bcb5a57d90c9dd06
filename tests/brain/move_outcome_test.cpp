#include "brain/move_outcome.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeltrin {
namespace {

void Replay(GameEngine& engine, int boardSize, const std::vector<BoardCell>& moves) {
    engine.ResetTables(boardSize);
    for (const BoardCell move : moves) {
        ASSERT_TRUE(engine.Tahni(move.column, move.row));
    }
}

// For every position of a game and every empty cell, the prediction must match what playing
// the cell really does. Returns which outcomes occurred, so a fixture can show it covers them.
struct Seen {
    bool five = false;
    bool draw = false;
};

Seen CheckEveryMoveOfGame(int boardSize, const std::vector<BoardCell>& game) {
    SilentListener listener;
    GameEngine engine(listener);
    GameEngine trial(listener);
    Seen seen;
    std::vector<BoardCell> played;
    for (const BoardCell next : game) {
        Replay(engine, boardSize, played);
        for (int column = 1; column <= boardSize; ++column) {
            for (int row = 1; row <= boardSize; ++row) {
                if (!engine.CanPlay(column, row)) {
                    continue;
                }
                const MoveOutcome predicted = PredictMove(engine, column, row);
                std::vector<BoardCell> tried = played;
                tried.push_back({column, row});
                Replay(trial, boardSize, tried);
                const bool five = trial.GameOver() && trial.SideToMove() == engine.SideToMove();
                const MoveOutcome actual = !trial.GameOver() ? MoveOutcome::kGameGoesOn
                                           : five            ? MoveOutcome::kFive
                                                             : MoveOutcome::kDraw;
                EXPECT_EQ(predicted, actual)
                    << "after " << played.size() << " moves, cell " << column << "," << row;
                seen.five = seen.five || actual == MoveOutcome::kFive;
                seen.draw = seen.draw || actual == MoveOutcome::kDraw;
            }
        }
        played.push_back(next);
    }
    return seen;
}

TEST(PredictMove, AgreesWithPlayingTheMoveInAGameWonByFive) {
    // The computer against itself: threats, blocks and finally a five.
    SilentListener listener;
    GameEngine engine(listener);
    engine.ResetTables(11);
    std::vector<BoardCell> game;
    while (!engine.GameOver()) {
        const BoardCell cell = engine.NajdiTah(4);
        game.push_back(cell);
        engine.Tahni(cell.column, cell.row);
    }
    ASSERT_NE(engine.LiveLineCount(), 0);
    EXPECT_TRUE(CheckEveryMoveOfGame(11, game).five);
}

TEST(PredictMove, AgreesWithPlayingTheMoveInADrawnGame) {
    // 5 x 5, crosses and circles alternating; the last circle closes the last open window.
    const std::vector<BoardCell> game{{3, 3}, {5, 3}, {5, 1}, {2, 1}, {2, 4}, {4, 1}, {4, 2},
                                      {1, 5}, {1, 2}, {4, 4}, {3, 2}, {5, 2}, {3, 5}, {3, 4}};
    const Seen seen = CheckEveryMoveOfGame(5, game);
    EXPECT_TRUE(seen.draw);
}

}  // namespace
}  // namespace zeltrin
