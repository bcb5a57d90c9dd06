/*
 * Plays whole games in which the program moves for both sides, and compares what the listener
 * recorded with what the engine reports. The listener is built first, then the engine that reports
 * to it, then the control that drives the engine. ResetTables has to come before
 * PlayComputerAloneGame, which otherwise leaves the board and the generator untouched. The
 * generator's state belongs to the engine and survives a reset, so the fixed move list holds only
 * for the first game of a fresh engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_control.h"
#include "engine/game_engine.h"
#include "recording_listener.h"

namespace zeltrin {
namespace {

// The generator is never reseeded, so the first game after start-up is always this one.
const std::vector<std::string> kFirstGame{
    "X J10", "0 K10", "X J9",  "0 J11", "X L9", "0 K9", "X K8",  "0 I10", "X J7",  "0 I6",
    "X J8",  "0 J6",  "X M10", "0 N11", "X I8", "0 L8", "X G8",  "0 H8",  "X K6",  "0 H9",
    "X K12", "0 K7",  "X M9",  "0 I5",  "X H4", "0 L5", "X L11", "0 N9",  "X J13", "0 I14",
    "X H7",  "0 G6",  "X H6",  "0 H5",  "X K5", "0 I4", "X F7",  "0 I3",  "X I7",  "0 I2",
};

TEST(ComputerAloneGame, FirstGameAfterStartIsAlwaysTheSame) {
    RecordingListener listener;
    GameEngine engine(listener);
    GameControl control(engine);
    engine.ResetTables(19);
    control.PlayComputerAloneGame(4);

    // The listener gets one line per move and then a result line, so 40 moves give 41 lines.
    std::vector<std::string> expected = kFirstGame;
    expected.push_back("0 vyhrál!");
    EXPECT_EQ(listener.lines, expected);

    std::vector<RecordingListener::Stone> expectedStones;
    for (std::size_t i = 0; i < kFirstGame.size(); ++i) {
        const BoardCell cell = CellNamed(std::string_view(kFirstGame[i]).substr(2));
        expectedStones.push_back({cell.column, cell.row, i % 2 == 0 ? kCross : kCircle});
    }
    EXPECT_EQ(listener.stones, expectedStones);

    EXPECT_TRUE(engine.GameOver());
    EXPECT_EQ(engine.WinSide(), kCircle);
    EXPECT_EQ(listener.blinks, 1);
    // Column 9 is I. The cells run from row 6 down to row 2, although I2 was the last stone
    // played; WinCols and WinRows count from 1.
    const std::vector<BoardCell> five{{9, 6}, {9, 5}, {9, 4}, {9, 3}, {9, 2}};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ((BoardCell{engine.WinCols(i), engine.WinRows(i)}), five[i - 1]) << i;
    }

    // The next game goes on from where the generator stands: it is another game.
    engine.ResetTables(19);
    control.PlayComputerAloneGame(4);
    EXPECT_TRUE(engine.GameOver());
    EXPECT_EQ(listener.lines.front(), "X J10");
    // Leaving out the last line drops the result, so the moves alone are compared.
    EXPECT_NE(std::vector<std::string>(listener.lines.begin(), listener.lines.end() - 1),
              kFirstGame);
}

TEST(ComputerAloneGame, EndsOnEveryBoardSize) {
    SilentListener listener;
    GameEngine engine(listener);
    GameControl control(engine);
    // One engine serves the whole loop, so these games start from different generator states.
    for (int size = kBoardSizeRange.min; size <= kBoardSizeRange.max; ++size) {
        for (int aggressiveness : {kAggressivenessRange.min, kAggressivenessRange.max}) {
            engine.ResetTables(size);
            control.PlayComputerAloneGame(aggressiveness);
            EXPECT_TRUE(engine.GameOver()) << size;
        }
    }
}

TEST(ComputerAloneGame, DoesNothingBeforeAGameIsStarted) {
    RecordingListener listener;
    GameEngine engine(listener);
    GameControl(engine).PlayComputerAloneGame(4);
    EXPECT_TRUE(listener.stones.empty());
    EXPECT_EQ(engine.RandomState(), 0u);
}

}  // namespace
}  // namespace zeltrin
