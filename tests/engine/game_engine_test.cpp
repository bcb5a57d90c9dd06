/*
 * Tests the engine directly: its number generator, board reset, playing a stone, choosing a move,
 * the rules for five and for draws, and setting up a position. ResetTables must come first, as
 * Tahni refuses stones before it. From then on Tahni places stones for alternating sides, starting
 * with the cross, and updates the open windows and cell scores that NajdiTah weighs. A window is
 * five cells in a line, counted once for each side that can still fill it. Most expected numbers
 * here can be worked out by hand from those windows.
 */
#include "engine/game_engine.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "recording_listener.h"

namespace zeltrin {
namespace {

TEST(RandomGenerator, StartsTheSameInEveryRun) {
    SilentListener listener;
    GameEngine engine(listener);
    // The first three numbers, 0, 0, 3, are the ones that make A4 the first reply to a cross in
    // A1; a change in the sequence changes that reply and the recorded first game too.
    const std::vector<std::uint32_t> expected{0, 0, 3, 0, 1, 2, 1, 0, 1, 1, 0, 1};
    std::vector<std::uint32_t> drawn;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        drawn.push_back(engine.RandomBelow(4));
    }
    EXPECT_EQ(drawn, expected);
}

TEST(RandomGenerator, NewGamesLeaveItAlone) {
    SilentListener listener;
    GameEngine engine(listener);
    engine.ResetTables(19);
    engine.Tahni(1, 1);
    engine.NajdiTah(4);
    const std::uint32_t state = engine.RandomState();
    // A fresh generator stands at 0, so without this check a reset that put it back to the start
    // could go unnoticed.
    ASSERT_NE(state, 0u);
    for (int size : {5, 26, 19}) {
        engine.ResetTables(size);
        EXPECT_EQ(engine.RandomState(), state) << "size " << size;
    }
}

TEST(ResetTables, StartsAnEmptyBoardOfABoundedSize) {
    struct Case {
        int requested;
        int size;
        int liveLines;
    };
    // Windows are counted for both sides. On size 5 there are 5 rows, 5 columns and 2 diagonals:
    // 12 windows, 24 lines. On size 19, rows and columns give 2 * 19 * 15 = 570 and the diagonals
    // 2 * 15 * 15 = 450, so 1020 windows and 2040 lines. Sizes out of 5 to 26 are moved to the
    // nearest end.
    const Case cases[] = {{5, 5, 24}, {19, 19, 2040}, {26, 26, 4224},
                          {4, 5, 24}, {-3, 5, 24},    {27, 26, 4224}};
    RecordingListener listener;
    GameEngine engine(listener);
    for (const Case& c : cases) {
        // Leave a decided game with stones everywhere behind before every reset.
        engine.ResetTables(26);
        // The 26 rows are an even number, so the cross starts each column and row 1 becomes all
        // crosses. The game ends at E1, after 4 * 26 + 1 = 105 stones, before the loops run out.
        for (int column = 1; column <= 26 && !engine.GameOver(); ++column) {
            for (int row = 1; row <= 26 && !engine.GameOver(); ++row) {
                engine.Tahni(column, row);
            }
        }
        ASSERT_TRUE(engine.GameOver());
        // Read after the first reset, so that the reset under test accounts for exactly one more
        // clear.
        const int clearsBefore = listener.clears;

        engine.ResetTables(c.requested);
        SCOPED_TRACE(c.requested);
        EXPECT_EQ(engine.BoardSize(), c.size);
        EXPECT_EQ(engine.LiveLineCount(), c.liveLines);
        EXPECT_EQ(engine.SideToMove(), kCross);
        EXPECT_FALSE(engine.GameOver());
        EXPECT_EQ(listener.clears, clearsBefore + 1);
        EXPECT_TRUE(listener.lines.empty());
        for (int column = 1; column <= c.size; ++column) {
            for (int row = 1; row <= c.size; ++row) {
                ASSERT_EQ(engine.Cells(column, row), kNoSide);
                ASSERT_EQ(engine.CellScores(column, row, kCross), 0);
                ASSERT_EQ(engine.CellScores(column, row, kCircle), 0);
            }
        }
    }
}

TEST(Tahni, CentreCrossOnTheStandardBoard) {
    RecordingListener listener;
    GameEngine engine(listener);
    engine.ResetTables(19);
    ASSERT_TRUE(engine.Tahni(10, 10));

    // The centre lies in 5 windows in each of 4 directions, and the cross closes these 20 to the
    // circle: 2040 - 20 = 2020.
    EXPECT_EQ(engine.LiveLineCount(), 2020);
    // A window with one cross adds 4 to the cross's score of its cells. The stone's own cell lies
    // in 20 such windows, 20 * 4 = 80; the neighbour shares 4 with it, giving 16; four cells away
    // they share 1, giving 4; five cells away none.
    EXPECT_EQ(engine.CellScores(10, 10, kCross), 80);
    EXPECT_EQ(engine.CellScores(11, 10, kCross), 16);
    EXPECT_EQ(engine.CellScores(14, 10, kCross), 4);
    EXPECT_EQ(engine.CellScores(15, 10, kCross), 0);
    for (int column = 1; column <= 19; ++column) {
        for (int row = 1; row <= 19; ++row) {
            // The circle's scores stay at 0 because it has no stone in any window yet.
            ASSERT_EQ(engine.CellScores(column, row, kCircle), 0);
        }
    }
    EXPECT_EQ(engine.Cells(10, 10), kCross);
    EXPECT_EQ(engine.SideToMove(), kCircle);
    EXPECT_FALSE(engine.GameOver());
    EXPECT_EQ(listener.lines, std::vector<std::string>{"X J10"});
    EXPECT_EQ(listener.stones, (std::vector<RecordingListener::Stone>{{10, 10, kCross}}));
}

TEST(Tahni, EdgeCellsLieInFewerWindows) {
    struct Case {
        int size;
        const char* cell;
        int windows;
    };
    // A corner has one window along the row, one along the column and one diagonal. A10 has 5
    // along its column, 1 along the row and 1 on each diagonal, which makes 8. On size 5, B3 lies
    // on neither long diagonal, so its row and column are its 2 windows.
    const Case cases[] = {{19, "A1", 3}, {19, "S1", 3}, {19, "A10", 8},
                          {5, "C3", 4},  {5, "A1", 3},  {5, "B3", 2}};
    for (const Case& c : cases) {
        SilentListener listener;
        GameEngine engine(listener);
        engine.ResetTables(c.size);
        const int before = engine.LiveLineCount();
        ASSERT_TRUE(PlayNamed(engine, {c.cell}));
        EXPECT_EQ(before - engine.LiveLineCount(), c.windows) << c.cell << " on " << c.size;
    }
}

TEST(Tahni, RefusesCellsItCannotPlay) {
    RecordingListener listener;
    GameEngine engine(listener);
    EXPECT_FALSE(engine.Tahni(1, 1)) << "no game started yet";

    engine.ResetTables(19);
    ASSERT_TRUE(engine.Tahni(10, 10));
    const std::size_t linesBefore = listener.lines.size();
    // (26, 26) would fit the largest board, but the limit is the current size of 19. Column 0 and
    // row 0 are refused because cells count from 1.
    const BoardCell refused[] = {{10, 10}, {0, 5}, {5, 0}, {20, 5}, {5, 20}, {26, 26}, {-1, -1}};
    for (BoardCell cell : refused) {
        EXPECT_FALSE(engine.CanPlay(cell.column, cell.row));
        EXPECT_FALSE(engine.Tahni(cell.column, cell.row)) << CellName(cell);
    }
    // A refused stone must leave no trace: windows, turn, lines and stones are as they were after
    // J10.
    EXPECT_EQ(engine.LiveLineCount(), 2020);
    EXPECT_EQ(engine.SideToMove(), kCircle);
    EXPECT_EQ(listener.lines.size(), linesBefore);
    EXPECT_EQ(listener.stones.size(), 1u);

    // A decided game takes no more stones.
    ASSERT_TRUE(PlayNamed(engine, {"A1", "J9", "A2", "J8", "A3", "J7", "A4", "J6"}));
    ASSERT_TRUE(engine.GameOver());
    EXPECT_FALSE(engine.Tahni(15, 15));
    EXPECT_EQ(engine.Cells(15, 15), kNoSide);
}

TEST(Tahni, MoveLines) {
    struct Case {
        int size;
        std::vector<std::string_view> moves;
        std::string lastLine;
    };
    const Case cases[] = {
        {19, {"A1"}, "X A1"},
        {19, {"A1", "B12"}, "0 B12"},
        {19, {"A1", "H10"}, "0 H10"},
        {26, {"Z26"}, "X Z26"},
    };
    for (const Case& c : cases) {
        RecordingListener listener;
        GameEngine engine(listener);
        engine.ResetTables(c.size);
        ASSERT_TRUE(PlayNamed(engine, c.moves));
        EXPECT_EQ(listener.lines.back(), c.lastLine);
    }
}

// Every window of this 5 x 5 board holds both sides' stones once the cross plays A1, and nobody
// has five; the centre is taken.
const std::vector<std::string_view> kDrawnSmallGame{"B3", "A2", "C5", "B4", "D2", "C1", "E4",
                                                    "D5", "E5", "E3", "C3", "B2", "A1"};

TEST(Tahni, DrawWhenNoWindowIsOpenAnyMore) {
    RecordingListener listener;
    GameEngine engine(listener);
    engine.ResetTables(5);
    const std::vector<std::string_view> beforeLast(kDrawnSmallGame.begin(),
                                                   kDrawnSmallGame.end() - 1);
    ASSERT_TRUE(PlayNamed(engine, beforeLast));
    ASSERT_FALSE(engine.GameOver());
    // Two lines are left, row 1 and column A, both open to the circle alone. A1 closes them
    // together, and the count reaches 0 with 12 cells still empty.
    ASSERT_GT(engine.LiveLineCount(), 0);

    ASSERT_TRUE(PlayNamed(engine, {kDrawnSmallGame.back()}));
    EXPECT_TRUE(engine.GameOver());
    EXPECT_EQ(engine.LiveLineCount(), 0);
    EXPECT_EQ(engine.SideToMove(), kCircle) << "a draw still passes the turn";
    ASSERT_GE(listener.lines.size(), 2u);
    // The move line comes before the result line, so the last stone is listed even when it ends
    // the game.
    EXPECT_EQ(listener.lines[listener.lines.size() - 2], "X A1");
    EXPECT_EQ(listener.lines.back(), "remíza");
    EXPECT_EQ(listener.lines.size(), kDrawnSmallGame.size() + 1);
    EXPECT_EQ(listener.blinks, 0);
}

TEST(NajdiTah, EmptyBoardGivesTheCentre) {
    struct Case {
        int size;
        const char* centre;
    };
    // The centre is (size + 1) / 2 rounded down: 20 gives 10, and 26 gives 13, which is column M.
    // An even size has no middle cell and takes the lower one.
    const Case cases[] = {{5, "C3"}, {19, "J10"}, {20, "J10"}, {26, "M13"}};
    SilentListener listener;
    GameEngine engine(listener);
    for (const Case& c : cases) {
        engine.ResetTables(c.size);
        // Whatever the generator has reached, the empty centre is kept.
        for (int call = 0; call < 20; ++call) {
            // NajdiTah only chooses and places nothing, so the board stays empty through the 20
            // calls.
            ASSERT_EQ(CellName(engine.NajdiTah(4)), c.centre) << "size " << c.size;
        }
    }
}

TEST(NajdiTah, FirstReplyAfterProgramStart) {
    // After a cross in the corner A2, A3 and A4 are the first empty cells in scan order and draw
    // 0, 0, 3: A4 scores 7, and no later cell can beat it, only equal it.
    SilentListener listener;
    GameEngine engine(listener);
    engine.ResetTables(19);
    ASSERT_TRUE(PlayNamed(engine, {"A1"}));
    EXPECT_EQ(CellName(engine.NajdiTah(4)), "A4");
}

TEST(NajdiTah, OccupiedCentreStillGivesAnEmptyCell) {
    // On the drawn board every empty cell scores nothing for either side.
    SilentListener listener;
    GameEngine engine(listener);
    engine.ResetTables(5);
    ASSERT_TRUE(PlayNamed(engine, kDrawnSmallGame));
    // The centre is the choice on an empty board, so this position must have it occupied to show
    // that it is not returned regardless.
    ASSERT_NE(engine.Cells(3, 3), kNoSide);
    // The choice may depend on the generator, so one call would not be enough. It still has to
    // name an empty cell although the game is already drawn.
    for (int call = 0; call < 20; ++call) {
        const BoardCell choice = engine.NajdiTah(4);
        ASSERT_EQ(engine.Cells(choice.column, choice.row), kNoSide) << CellName(choice);
    }
}

// The worked example of the weights: a three in a row weighs most at its two ends, so the
// computer blocks it there.
TEST(NajdiTah, BlocksAThreeInARowAtAnEnd) {
    RecordingListener listener;
    GameEngine engine(listener);
    engine.ResetTables(19);
    // The cells alternate between the sides: the cross gets columns 10, 11 and 12 of row 10, the
    // circle two stones in column 1.
    for (const BoardCell cell : {BoardCell{10, 10}, {1, 1}, {11, 10}, {1, 3}, {12, 10}}) {
        ASSERT_TRUE(engine.Tahni(cell.column, cell.row));
    }

    // A window with 1, 2 or 3 crosses adds 4, 20 or 100. For column 13 the windows starting at 9
    // and 10 hold three crosses, the one at 11 two and the one at 12 one. Column 14 loses one of
    // the hundreds, which leaves 124.
    EXPECT_EQ(engine.CellScores(13, 10, kCross), 100 + 100 + 20 + 4);
    EXPECT_EQ(engine.CellScores(9, 10, kCross), 224);
    EXPECT_EQ(engine.CellScores(14, 10, kCross), 124);
    EXPECT_EQ(engine.CellScores(8, 10, kCross), 124);
    const BoardCell answer = engine.NajdiTah(4);
    // Both ends score 224, so either is a correct answer.
    EXPECT_TRUE(answer == (BoardCell{9, 10}) || answer == (BoardCell{13, 10}));
}

TEST(NajdiTah, AggressivenessWeighsOwnChances) {
    // The circle to move: blocking the crosses' three at F3 is worth 224 to it, extending its own
    // broken three at O15 is worth 144 of its own, which counts as 144 * (a + 16) / 16: 216 at 8,
    // 234 at 10. Settings out of 1..16 count as the nearest end of that range.
    struct Case {
        int aggressiveness;
        const char* choice;
    };
    // F3 beats the other end because the edge cuts windows off B3: just two fit there, worth 100
    // each, so 200. O15 beats the gap at R15 in the same way: 100 + 20 + 20 + 4 = 144 against 100
    // + 20 = 120.
    const Case cases[] = {{1, "F3"}, {4, "F3"},   {8, "F3"},       {10, "O15"},     {16, "O15"},
                          {0, "F3"}, {17, "O15"}, {INT_MIN, "F3"}, {INT_MAX, "O15"}};
    SilentListener listener;
    GameEngine engine(listener);
    engine.ResetTables(19);
    ASSERT_TRUE(PlayNamed(engine, {"C3", "P15", "D3", "Q15", "E3", "S15", "A19"}));
    // The cross's stone at A19 serves to pass the turn to the circle.
    ASSERT_EQ(engine.SideToMove(), kCircle);
    for (const Case& c : cases) {
        EXPECT_EQ(CellName(engine.NajdiTah(c.aggressiveness)), c.choice)
            << "aggressiveness " << c.aggressiveness;
    }
}

// The rules a tournament game is played by: only exact fives win, and a game without a five
// goes on until the board is full.
constexpr GameRules kExactFivePlayOn{FiveRule::kExactlyFive, false};

// Circles placed well away from everything, two cells apart, to keep the turns.
const std::vector<std::string_view> kFarCircles{"A19", "C19", "E19", "G19", "I19",
                                                "K19", "M19", "O19", "Q19"};

// Puts a far circle after each cross except the last, so that the last cross is also the last move
// of the list. There are nine circles, enough for ten crosses; a longer list makes at() throw
// instead of reading past the end.
std::vector<std::string_view> CrossesWithFarCircles(const std::vector<std::string_view>& crosses) {
    std::vector<std::string_view> moves;
    for (std::size_t i = 0; i < crosses.size(); ++i) {
        moves.push_back(crosses[i]);
        if (i + 1 < crosses.size()) {
            moves.push_back(kFarCircles.at(i));
        }
    }
    return moves;
}

TEST(ExactFive, OnlyARunOfExactlyFiveWins) {
    struct Case {
        const char* name;
        std::vector<std::string_view> crosses;  // the last one is the deciding move
        std::vector<std::string> five;          // empty: the game goes on
    };
    // The gap cases keep D1 for late, because playing A1 to F1 in order would pass through an
    // exact five at E1 and end the game there. In the third case D1 makes a six that does not win,
    // and G1 then makes seven.
    const Case cases[] = {
        {"five", {"A1", "B1", "C1", "D1", "E1"}, {"E1", "D1", "C1", "B1", "A1"}},
        {"six by filling a gap", {"A1", "B1", "C1", "E1", "F1", "D1"}, {}},
        {"seven by lengthening a six", {"A1", "B1", "C1", "E1", "F1", "D1", "G1"}, {}},
        // Horizontally the move makes six, vertically an exact five: that line wins.
        {"six across, five down",
         {"A1", "B1", "C1", "E1", "F1", "D2", "D3", "D4", "D5", "D1"},
         {"D5", "D4", "D3", "D2", "D1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingListener listener;
        GameEngine engine(listener);
        engine.ResetTables(19, kExactFivePlayOn);
        ASSERT_TRUE(PlayNamed(engine, CrossesWithFarCircles(c.crosses)));
        EXPECT_EQ(engine.GameOver(), !c.five.empty());
        if (c.five.empty()) {
            EXPECT_EQ(engine.SideToMove(), kCircle);
            EXPECT_EQ(listener.blinks, 0);
            // Checked on a cell none of the moves used, to show that the engine still accepts
            // stones after a run that is too long.
            EXPECT_TRUE(engine.CanPlay(10, 10)) << "the game goes on";
            continue;
        }
        EXPECT_EQ(engine.WinSide(), kCross);
        EXPECT_EQ(listener.lines.back(), "X vyhrál!");
        std::vector<std::string> collected;
        for (int i = 1; i <= 5; ++i) {
            collected.push_back(CellName({engine.WinCols(i), engine.WinRows(i)}));
        }
        EXPECT_EQ(collected, c.five);
    }
}

TEST(PlayOn, NoEarlyDrawTheGameEndsOnAFullBoard) {
    for (const FiveRule five : {FiveRule::kFiveOrMore, FiveRule::kExactlyFive}) {
        RecordingListener listener;
        GameEngine engine(listener);
        engine.ResetTables(5, {five, false});
        ASSERT_TRUE(PlayNamed(engine, kDrawnSmallGame));
        ASSERT_EQ(engine.LiveLineCount(), 0);
        EXPECT_FALSE(engine.GameOver()) << "twelve cells are still empty";

        // With every window closed the computer's choices fill the board without a five.
        int moves = static_cast<int>(kDrawnSmallGame.size());
        while (!engine.GameOver()) {
            const BoardCell cell = engine.NajdiTah(4);
            // The check also ends the loop: if a choice were refused, the board would never fill
            // and the loop would not stop.
            ASSERT_TRUE(engine.Tahni(cell.column, cell.row)) << CellName(cell);
            ++moves;
        }
        // The drawn position has 13 stones, so 12 more fill the 25 cells.
        EXPECT_EQ(moves, 25);
        EXPECT_TRUE(engine.BoardFull());
        EXPECT_EQ(listener.lines.back(), "remíza");
        EXPECT_EQ(listener.blinks, 0);
    }
}

TEST(SetUp, DecidesOnlyOnceEveryStoneStands) {
    // A six of crosses whose first five stones already make a five; the circles go far away.
    const std::vector<std::string_view> sixLast =
        CrossesWithFarCircles({"A1", "B1", "C1", "D1", "E1", "F1"});
    std::vector<BoardCell> stones;
    for (std::string_view name : sixLast) {
        stones.push_back(CellNamed(name));
    }
    struct Case {
        GameRules rules;
        bool over;
    };
    const Case cases[] = {{{FiveRule::kFiveOrMore, false}, true}, {kExactFivePlayOn, false}};
    for (const Case& c : cases) {
        RecordingListener listener;
        GameEngine engine(listener);
        // Six crosses and five circles are set up in turn. Judged stone by stone, E1 would be an
        // exact five and end the game before F1; judged at the end, the run is a six, which wins
        // under five or more and not under exactly five.
        engine.ResetTables(19, c.rules);
        ASSERT_TRUE(engine.SetUp(stones));
        EXPECT_EQ(engine.GameOver(), c.over);
        EXPECT_EQ(engine.SideToMove(), kCircle);
        // Even a position that is already won adds no result line and starts no blinking, unlike a
        // game decided by Tahni.
        EXPECT_EQ(listener.lines.size(), stones.size()) << "move lines only";
        EXPECT_EQ(listener.blinks, 0);
    }

    SilentListener listener;
    GameEngine engine(listener);
    engine.ResetTables(19, kExactFivePlayOn);
    // The third stone falls on the first one's cell, so SetUp reports failure.
    const std::vector<BoardCell> twice{{3, 3}, {4, 4}, {3, 3}};
    EXPECT_FALSE(engine.SetUp(twice));
}

}  // namespace
}  // namespace zeltrin
