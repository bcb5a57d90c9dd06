// Random games checked move by move against the tables recomputed from the board alone.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "recording_listener.h"

namespace zeltrin {
namespace {

struct Step {
    int column;
    int row;
};

// Steps by direction 1..4 (index 0..3): horizontal, diagonal, anti-diagonal, vertical, the order
// a move looks for its five in.
constexpr std::array<Step, 4> kDirectionSteps{{{1, 0}, {1, 1}, {-1, 1}, {0, 1}}};

bool OnBoard(int size, int column, int row) {
    return column >= 1 && column <= size && row >= 1 && row <= size;
}

// What the tables must hold, counted afresh from the cells 1..size of the board.
struct Recount {
    using Pair = std::array<int, 2>;
    std::array<std::array<std::array<Pair, kMaxBoardSize + 1>, kMaxBoardSize + 1>, 4> counts{};
    std::array<std::array<Pair, kMaxBoardSize + 1>, kMaxBoardSize + 1> scores{};
    int liveLines = 0;
    std::array<bool, 2> hasFive{};

    explicit Recount(const GameEngine& engine) {
        const int n = engine.BoardSize();
        for (int direction = 0; direction < 4; ++direction) {
            const Step step = kDirectionSteps[direction];
            for (int column = 1; column <= n; ++column) {
                for (int row = 1; row <= n; ++row) {
                    if (!OnBoard(n, column + 4 * step.column, row + 4 * step.row)) {
                        continue;
                    }
                    Pair& count = counts[direction][column][row];
                    for (int i = 0; i < 5; ++i) {
                        const Side side =
                            engine.Cells(column + i * step.column, row + i * step.row);
                        if (side != kNoSide) {
                            ++count[side - 1];
                        }
                    }
                    for (int p = 0; p < 2; ++p) {
                        liveLines += count[p] == 0 ? 1 : 0;
                        hasFive[p] = hasFive[p] || count[p] == 5;
                        if (count[1 - p] != 0) {
                            continue;
                        }
                        for (int i = 0; i < 5; ++i) {
                            scores[column + i * step.column][row + i * step.row][p] +=
                                GameEngine::LineWeights[count[p]];
                        }
                    }
                }
            }
        }
    }
};

::testing::AssertionResult TablesMatchBoard(const GameEngine& engine, const Recount& expected) {
    const int n = engine.BoardSize();
    for (int direction = 1; direction <= 4; ++direction) {
        const Step step = kDirectionSteps[direction - 1];
        for (int column = 1; column <= n; ++column) {
            for (int row = 1; row <= n; ++row) {
                if (!OnBoard(n, column + 4 * step.column, row + 4 * step.row)) {
                    continue;
                }
                for (Side side : {kCross, kCircle}) {
                    const int counted = expected.counts[direction - 1][column][row][side - 1];
                    if (engine.LineCounts(direction, column, row, side) != counted) {
                        return ::testing::AssertionFailure()
                               << "LineCounts direction " << direction << " key "
                               << CellName({column, row}) << " side " << int{side} << ": "
                               << engine.LineCounts(direction, column, row, side) << ", counted "
                               << counted;
                    }
                }
            }
        }
    }
    for (int column = 1; column <= n; ++column) {
        for (int row = 1; row <= n; ++row) {
            for (Side side : {kCross, kCircle}) {
                const int counted = expected.scores[column][row][side - 1];
                if (engine.CellScores(column, row, side) != counted) {
                    return ::testing::AssertionFailure()
                           << "CellScores " << CellName({column, row}) << " side " << int{side}
                           << ": " << engine.CellScores(column, row, side) << ", counted "
                           << counted;
                }
            }
        }
    }
    if (engine.LiveLineCount() != expected.liveLines) {
        return ::testing::AssertionFailure()
               << "LiveLineCount " << engine.LiveLineCount() << ", counted " << expected.liveLines;
    }
    return ::testing::AssertionSuccess();
}

// Length of the mover's run through the cell along one step, both ways.
int RunThrough(const GameEngine& engine, BoardCell cell, Step step, Side side) {
    int length = 1;
    for (int sign : {-1, 1}) {
        int column = cell.column + sign * step.column;
        int row = cell.row + sign * step.row;
        while (OnBoard(engine.BoardSize(), column, row) && engine.Cells(column, row) == side) {
            ++length;
            column += sign * step.column;
            row += sign * step.row;
        }
    }
    return length;
}

// The collected five: the far end of the first line (in direction order) through the move that
// holds five, then four stones back from it, the move among them.
::testing::AssertionResult FiveIsCollected(const GameEngine& engine, BoardCell move, Side side) {
    int direction = 0;
    while (direction < 4 && RunThrough(engine, move, kDirectionSteps[direction], side) < 5) {
        ++direction;
    }
    if (direction == 4) {
        return ::testing::AssertionFailure() << "no five through " << CellName(move);
    }
    const Step step = kDirectionSteps[direction];
    const int n = engine.BoardSize();
    const BoardCell first{engine.WinCols(1), engine.WinRows(1)};
    if (OnBoard(n, first.column + step.column, first.row + step.row) &&
        engine.Cells(first.column + step.column, first.row + step.row) == side) {
        return ::testing::AssertionFailure() << CellName(first) << " is not the far end";
    }
    bool containsMove = false;
    for (int i = 1; i <= 5; ++i) {
        const BoardCell stone{engine.WinCols(i), engine.WinRows(i)};
        const BoardCell expected{first.column - (i - 1) * step.column,
                                 first.row - (i - 1) * step.row};
        if (stone != expected || !OnBoard(n, stone.column, stone.row) ||
            engine.Cells(stone.column, stone.row) != side) {
            return ::testing::AssertionFailure()
                   << "entry " << i << " is " << CellName(stone) << " after " << CellName(first)
                   << " in direction " << direction + 1;
        }
        containsMove = containsMove || stone == move;
    }
    if (!containsMove) {
        return ::testing::AssertionFailure() << "the five misses the move " << CellName(move);
    }
    return ::testing::AssertionSuccess();
}

std::vector<BoardCell> EmptyCells(const GameEngine& engine) {
    std::vector<BoardCell> empty;
    for (int column = 1; column <= engine.BoardSize(); ++column) {
        for (int row = 1; row <= engine.BoardSize(); ++row) {
            if (engine.Cells(column, row) == kNoSide) {
                empty.push_back({column, row});
            }
        }
    }
    return empty;
}

// Picks the next move: a random empty cell or the computer's choice, in a mix set per game.
class MovePicker {
  public:
    explicit MovePicker(std::mt19937& random) : random_(random) {}

    void NewGame() { randomShare_ = std::uniform_real_distribution<double>(0.1, 0.9)(random_); }

    BoardCell Next(GameEngine& engine) {
        if (std::bernoulli_distribution(randomShare_)(random_)) {
            const auto empty = EmptyCells(engine);
            return empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(random_)];
        }
        return engine.NajdiTah(std::uniform_int_distribution<int>(
            kAggressivenessRange.min, kAggressivenessRange.max)(random_));
    }

  private:
    std::mt19937& random_;
    double randomShare_ = 0.5;
};

struct Outcomes {
    int wins = 0;
    int draws = 0;
};

// Plays one game to its end, checking every move; stops at the first failure.
void PlayCheckedGame(GameEngine& engine, RecordingListener& listener, MovePicker& picker, int size,
                     Outcomes& outcomes) {
    engine.ResetTables(size);
    picker.NewGame();
    ASSERT_TRUE(TablesMatchBoard(engine, Recount(engine)));
    while (!engine.GameOver()) {
        const Side mover = engine.SideToMove();
        const BoardCell move = picker.Next(engine);
        const int blinksBefore = listener.blinks;
        ASSERT_TRUE(engine.Tahni(move.column, move.row)) << CellName(move) << " on " << size;

        const Recount recount(engine);
        ASSERT_TRUE(TablesMatchBoard(engine, recount)) << "after " << CellName(move);
        ASSERT_FALSE(recount.hasFive[GameEngine::Protihrac(mover) - 1]);
        const bool won = recount.hasFive[mover - 1];
        const bool drawn = !won && recount.liveLines == 0;
        ASSERT_EQ(engine.GameOver(), won || drawn) << "after " << CellName(move);
        ASSERT_EQ(engine.SideToMove(), won ? mover : GameEngine::Protihrac(mover));
        ASSERT_EQ(listener.blinks, blinksBefore + (won ? 1 : 0));
        const std::string symbol(1, GameEngine::PlayerSymbols[mover]);
        if (won) {
            ASSERT_EQ(listener.lines.back(), symbol + " vyhrál!");
            ASSERT_EQ(engine.WinSide(), mover);
            ASSERT_TRUE(FiveIsCollected(engine, move, mover));
            ++outcomes.wins;
        } else if (drawn) {
            ASSERT_EQ(listener.lines.back(), "remíza");
            ++outcomes.draws;
        } else {
            ASSERT_EQ(listener.lines.back(), symbol + " " + CellName(move));
        }
    }
}

TEST(TableProperty, RandomGamesKeepTheTablesExact) {
    std::mt19937 random(20240611);
    MovePicker picker(random);
    RecordingListener listener;
    GameEngine engine(listener);
    Outcomes outcomes;
    // One engine throughout, each round from the largest board down, so every smaller game
    // starts with a larger game's stones and counts beyond its edge.
    for (int round = 0; round < 5; ++round) {
        for (int size = kBoardSizeRange.max; size >= kBoardSizeRange.min; --size) {
            PlayCheckedGame(engine, listener, picker, size, outcomes);
            if (HasFatalFailure()) {
                FAIL() << "round " << round << ", board " << size;
            }
        }
    }
    // Both ends of a game must have been exercised for the checks above to mean much.
    EXPECT_GT(outcomes.wins, 0);
    EXPECT_GT(outcomes.draws, 0);
}

TEST(TableProperty, NothingBeyondTheBoardInfluencesAGame) {
    // One engine first fills a 26 x 26 board with random stones, the other is fresh; neither has
    // drawn a random number. From then on both play the same games and must agree in everything.
    RecordingListener usedListener;
    RecordingListener freshListener;
    GameEngine used(usedListener);
    GameEngine fresh(freshListener);
    std::mt19937 random(7);
    used.ResetTables(kMaxBoardSize);
    while (!used.GameOver()) {
        const auto empty = EmptyCells(used);
        const BoardCell cell =
            empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(random)];
        used.Tahni(cell.column, cell.row);
    }
    ASSERT_GT(usedListener.stones.size(), 100u);
    ASSERT_EQ(used.RandomState(), fresh.RandomState());

    for (int size : {5, 8, 13, 19, 25}) {
        SCOPED_TRACE(size);
        used.ResetTables(size);
        fresh.ResetTables(size);
        while (!fresh.GameOver()) {
            // The computer plays both sides here, now and then interrupted by a random move.
            BoardCell move{};
            if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
                const auto empty = EmptyCells(fresh);
                move =
                    empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(random)];
            } else {
                const int aggressiveness = std::uniform_int_distribution<int>(
                    kAggressivenessRange.min, kAggressivenessRange.max)(random);
                move = fresh.NajdiTah(aggressiveness);
                ASSERT_EQ(used.NajdiTah(aggressiveness), move);
            }
            ASSERT_TRUE(fresh.Tahni(move.column, move.row));
            ASSERT_TRUE(used.Tahni(move.column, move.row));
            ASSERT_TRUE(TablesMatchBoard(used, Recount(fresh)));
            ASSERT_EQ(used.GameOver(), fresh.GameOver());
            ASSERT_EQ(used.SideToMove(), fresh.SideToMove());
        }
        EXPECT_EQ(usedListener.lines, freshListener.lines);
        if (freshListener.lines.back() != "remíza") {
            for (int i = 1; i <= 5; ++i) {
                EXPECT_EQ(used.WinCols(i), fresh.WinCols(i));
                EXPECT_EQ(used.WinRows(i), fresh.WinRows(i));
            }
        }
    }
}

}  // namespace
}  // namespace zeltrin
