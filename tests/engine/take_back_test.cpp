// Taking moves back must leave exactly what a new game replaying the remaining moves gives: the
// tables, the turn, the result, and what the window shows.

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "engine/game_engine.h"
#include "recording_listener.h"

namespace zeltrin {
namespace {

// Every observable of the engine and of its window, against a new engine that played `moves`.
::testing::AssertionResult MatchesReplay(const GameEngine& engine,
                                         const RecordingListener& listener) {
    const std::vector<BoardCell> moves(engine.Moves().begin(), engine.Moves().end());
    RecordingListener freshListener;
    GameEngine fresh(freshListener);
    fresh.ResetTables(engine.BoardSize());
    for (const BoardCell move : moves) {
        if (!fresh.Tahni(move.column, move.row)) {
            return ::testing::AssertionFailure() << "the replay refuses " << CellName(move);
        }
    }
    const int n = engine.BoardSize();
    for (int column = 1; column <= n; ++column) {
        for (int row = 1; row <= n; ++row) {
            const std::string cell = CellName({column, row});
            if (engine.Cells(column, row) != fresh.Cells(column, row)) {
                return ::testing::AssertionFailure() << "Cells " << cell;
            }
            if (listener.shown[column][row] != freshListener.shown[column][row]) {
                return ::testing::AssertionFailure() << "the window shows " << cell;
            }
            for (Side side : {kCross, kCircle}) {
                if (engine.CellScores(column, row, side) != fresh.CellScores(column, row, side)) {
                    return ::testing::AssertionFailure()
                           << "CellScores " << cell << " side " << int{side};
                }
                // Keys that begin no window are compared as well: both must be untouched.
                for (int direction = 1; direction <= 4; ++direction) {
                    if (engine.LineCounts(direction, column, row, side) !=
                        fresh.LineCounts(direction, column, row, side)) {
                        return ::testing::AssertionFailure()
                               << "LineCounts direction " << direction << " key " << cell
                               << " side " << int{side};
                    }
                }
            }
        }
    }
    if (engine.LiveLineCount() != fresh.LiveLineCount()) {
        return ::testing::AssertionFailure() << "LiveLineCount " << engine.LiveLineCount()
                                             << ", replayed " << fresh.LiveLineCount();
    }
    if (engine.SideToMove() != fresh.SideToMove() || engine.GameOver() != fresh.GameOver() ||
        engine.Result() != fresh.Result() || engine.BoardFull() != fresh.BoardFull()) {
        return ::testing::AssertionFailure() << "turn or result differ";
    }
    if (listener.lines != freshListener.lines) {
        return ::testing::AssertionFailure() << "the move lists differ";
    }
    if (listener.blinking != freshListener.blinking || listener.badTakeBacks != 0) {
        return ::testing::AssertionFailure() << "blinking or line removal differ";
    }
    return ::testing::AssertionSuccess();
}

// Whether a stone of the side on the cell would stand in a row of five or more, read off the
// board alone.
bool MakesFive(const GameEngine& engine, BoardCell cell, Side side) {
    const auto holds = [&](int column, int row) {
        return column >= 1 && column <= engine.BoardSize() && row >= 1 &&
               row <= engine.BoardSize() && engine.Cells(column, row) == side;
    };
    for (const auto& [stepColumn, stepRow] : {std::pair{1, 0}, {1, 1}, {-1, 1}, {0, 1}}) {
        int run = 1;
        for (int sign : {-1, 1}) {
            for (int k = 1;
                 holds(cell.column + sign * k * stepColumn, cell.row + sign * k * stepRow); ++k) {
                ++run;
            }
        }
        if (run >= 5) {
            return true;
        }
    }
    return false;
}

// The empty cells; with `quiet`, only those on which the side to move would not make five (all
// of them if every one would), so that games run long and end in draws on any board.
std::vector<BoardCell> CandidateCells(const GameEngine& engine, bool quiet) {
    std::vector<BoardCell> empty;
    std::vector<BoardCell> calm;
    for (int column = 1; column <= engine.BoardSize(); ++column) {
        for (int row = 1; row <= engine.BoardSize(); ++row) {
            if (engine.Cells(column, row) == kNoSide) {
                empty.push_back({column, row});
                if (quiet && !MakesFive(engine, {column, row}, engine.SideToMove())) {
                    calm.push_back({column, row});
                }
            }
        }
    }
    return calm.empty() ? empty : calm;
}

struct Reopened {
    int wins = 0;
    int draws = 0;
};

// Plays on one board until the game has ended three times, taking one to three moves back now
// and then and after every ending, and compares everything after every step.
void PlayWithTakeBacks(GameEngine& engine, const RecordingListener& listener, int size,
                       std::mt19937& random, Reopened& reopened) {
    engine.ResetTables(size);
    // Half the games mix the computer's choices with random moves and mostly end in a five
    // soon; the other half play random moves that avoid fives and fill the board to a draw.
    const bool quiet = std::bernoulli_distribution(0.5)(random);
    const double computerShare =
        quiet ? 0.0 : std::uniform_real_distribution<double>(0.2, 0.9)(random);
    int endings = 0;
    while (true) {
        if (engine.GameOver() && ++endings == 3) {
            return;
        }
        const bool takeBack = engine.GameOver() || std::bernoulli_distribution(0.2)(random);
        if (takeBack) {
            const GameResult before = engine.Result();
            const std::uint32_t randomState = engine.RandomState();
            const BoardCell firstWinStone{engine.WinCols(1), engine.WinRows(1)};
            const int count = std::uniform_int_distribution<int>(1, 3)(random);
            for (int i = 0; i < count; ++i) {
                const bool hadStones = !engine.Moves().empty();
                ASSERT_EQ(engine.TakeBack(), hadStones);
            }
            ASSERT_EQ(engine.RandomState(), randomState) << "the generator is never rewound";
            ASSERT_EQ(BoardCell({engine.WinCols(1), engine.WinRows(1)}), firstWinStone);
            ASSERT_FALSE(engine.GameOver());
            reopened.wins += before == GameResult::kCrossWon || before == GameResult::kCircleWon;
            reopened.draws += before == GameResult::kDrawn;
        } else if (std::bernoulli_distribution(computerShare)(random)) {
            const BoardCell move = engine.NajdiTah(std::uniform_int_distribution(
                kAggressivenessRange.min, kAggressivenessRange.max)(random));
            ASSERT_TRUE(engine.Tahni(move.column, move.row));
        } else {
            const auto cells = CandidateCells(engine, quiet);
            const BoardCell move =
                cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(random)];
            ASSERT_TRUE(engine.Tahni(move.column, move.row));
        }
        ASSERT_TRUE(MatchesReplay(engine, listener))
            << "after " << engine.Moves().size() << " moves, take back: " << takeBack;
    }
}

TEST(TakeBackProperty, EveryBoardSizeMatchesAReplayOfTheRemainingMoves) {
    std::mt19937 random(16);
    RecordingListener listener;
    GameEngine engine(listener);
    Reopened reopened;
    // From the largest board down, so that every smaller game has a larger one's leftovers
    // beyond its edge.
    for (int size = kBoardSizeRange.max; size >= kBoardSizeRange.min; --size) {
        PlayWithTakeBacks(engine, listener, size, random, reopened);
        if (HasFatalFailure()) {
            FAIL() << "board " << size;
        }
    }
    EXPECT_GT(reopened.wins, 0);
    EXPECT_GT(reopened.draws, 0);
    EXPECT_EQ(listener.blinkStops, reopened.wins) << "only a reopened win stops a blinking";
}

TEST(TakeBack, NothingToTakeBack) {
    RecordingListener listener;
    GameEngine engine(listener);
    EXPECT_FALSE(engine.TakeBack()) << "before any game";
    engine.ResetTables(19);
    ASSERT_TRUE(PlayNamed(engine, {"J10"}));
    EXPECT_TRUE(engine.TakeBack());
    EXPECT_FALSE(engine.TakeBack()) << "an empty board";
    EXPECT_EQ(engine.SideToMove(), kCross);
    EXPECT_EQ(listener.erased, (std::vector<BoardCell>{{10, 10}}));
    EXPECT_TRUE(listener.lines.empty());
    EXPECT_EQ(listener.badTakeBacks, 0);
}

TEST(TakeBack, ASetUpPositionIsJudgedAfresh) {
    // SetUp decides only once all its stones stand, so the crosses' five may come before the
    // circle's last stone; the position is over, with no result line written.
    RecordingListener listener;
    GameEngine engine(listener);
    engine.ResetTables(19);
    const std::vector<BoardCell> stones{{1, 1}, {1, 9}, {2, 1}, {2, 9}, {3, 1},
                                        {3, 9}, {4, 1}, {4, 9}, {5, 1}, {19, 19}};
    ASSERT_TRUE(engine.SetUp(stones));
    ASSERT_EQ(engine.Result(), GameResult::kCrossWon);

    ASSERT_TRUE(engine.TakeBack());
    EXPECT_EQ(engine.Result(), GameResult::kCrossWon) << "the five still stands";
    EXPECT_TRUE(engine.GameOver());
    EXPECT_EQ(engine.SideToMove(), kCircle);
    ASSERT_TRUE(engine.TakeBack());
    EXPECT_EQ(engine.Result(), GameResult::kOpen);
    EXPECT_FALSE(engine.GameOver());
    EXPECT_EQ(listener.lines.size(), stones.size() - 2) << "one line a stone, no result line";
    EXPECT_EQ(listener.blinkStops, 0) << "nothing was blinking";
    EXPECT_EQ(listener.badTakeBacks, 0);
}

}  // namespace
}  // namespace zeltrin
