#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "recording_listener.h"

namespace zeltrin {
namespace {

std::vector<std::string> CollectedFive(const GameEngine& engine) {
    std::vector<std::string> five;
    for (int i = 1; i <= 5; ++i) {
        five.push_back(CellName({engine.WinCols(i), engine.WinRows(i)}));
    }
    return five;
}

// The winner's stones, then its winning move, with as many of the loser's stones (placed well
// away) in between as the turns need, in playing order.
std::vector<std::string_view> Interleave(Side winner, const std::vector<std::string_view>& stones,
                                         std::string_view finalMove,
                                         const std::vector<std::string_view>& loser) {
    std::vector<std::string_view> moves;
    for (std::size_t i = 0; i < stones.size(); ++i) {
        if (winner == kCross) {
            moves.insert(moves.end(), {stones[i], loser.at(i)});
        } else {
            moves.insert(moves.end(), {loser.at(i), stones[i]});
        }
    }
    if (winner == kCircle) {
        moves.push_back(loser.at(stones.size()));
    }
    moves.push_back(finalMove);
    return moves;
}

struct WinCase {
    const char* name;
    int size;
    Side winner;
    std::vector<std::string_view> stones;
    std::string_view finalMove;
    std::vector<std::string_view> loser;
    std::vector<std::string> five;
};

const std::vector<std::string_view> kFarCircles{"A19", "C19", "E19", "G19",
                                                "I19", "K19", "M19", "O19"};

TEST(CollectWinningFive, CollectsTheFiveInOrderFromTheFarEnd) {
    const WinCase cases[] = {
        {"horizontal, made at its left end",
         19,
         kCross,
         {"H9", "I9", "J9", "K9"},
         "G9",
         kFarCircles,
         {"K9", "J9", "I9", "H9", "G9"}},
        {"the move fills the middle",
         19,
         kCircle,
         {"C3", "D3", "F3", "G3"},
         "E3",
         {"A19", "C19", "E19", "G19", "I19"},
         {"G3", "F3", "E3", "D3", "C3"}},
        {"a run of eight gives the five at its right end",
         19,
         kCross,
         {"A5", "B5", "C5", "E5", "F5", "G5", "H5"},
         "D5",
         kFarCircles,
         {"H5", "G5", "F5", "E5", "D5"}},
        {"anti-diagonal along the top-left corner",
         5,
         kCross,
         {"E1", "D2", "C3", "B4"},
         "A5",
         {"A1", "B1", "A2", "E5"},
         {"A5", "B4", "C3", "D2", "E1"}},
        {"diagonal up to the bottom-right corner",
         19,
         kCross,
         {"O15", "P16", "Q17", "R18"},
         "S19",
         {"A1", "C1", "E1", "G1"},
         {"S19", "R18", "Q17", "P16", "O15"}},
        // Fives in two directions at once: the first of horizontal, diagonal, anti-diagonal,
        // vertical is the one collected.
        {"horizontal before vertical",
         19,
         kCross,
         {"F10", "G10", "H10", "I10", "J6", "J7", "J8", "J9"},
         "J10",
         kFarCircles,
         {"J10", "I10", "H10", "G10", "F10"}},
        {"diagonal before anti-diagonal",
         19,
         kCross,
         {"F6", "G7", "H8", "I9", "N6", "M7", "L8", "K9"},
         "J10",
         kFarCircles,
         {"J10", "I9", "H8", "G7", "F6"}},
        {"anti-diagonal before vertical",
         19,
         kCross,
         {"N6", "M7", "L8", "K9", "J6", "J7", "J8", "J9"},
         "J10",
         kFarCircles,
         {"J10", "K9", "L8", "M7", "N6"}},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingListener listener;
        GameEngine engine(listener);
        engine.ResetTables(c.size);
        const auto moves = Interleave(c.winner, c.stones, c.finalMove, c.loser);
        ASSERT_TRUE(PlayNamed(engine, {moves.begin(), moves.end() - 1}));
        ASSERT_FALSE(engine.GameOver());

        ASSERT_TRUE(PlayNamed(engine, {c.finalMove}));
        EXPECT_TRUE(engine.GameOver());
        EXPECT_EQ(engine.WinSide(), c.winner);
        EXPECT_EQ(engine.SideToMove(), c.winner) << "a win keeps the turn";
        EXPECT_EQ(CollectedFive(engine), c.five);
        EXPECT_EQ(listener.blinks, 1);
        const std::string symbol(1, GameEngine::PlayerSymbols[c.winner]);
        ASSERT_EQ(listener.lines.size(), moves.size() + 1);
        EXPECT_EQ(listener.lines[moves.size() - 1], symbol + " " + std::string(c.finalMove));
        EXPECT_EQ(listener.lines.back(), symbol + " vyhrál!");
    }
}

TEST(CollectWinningFive, StonesLeftBelowTheBoardDoNotExtendTheRun) {
    SilentListener listener;
    GameEngine engine(listener);
    // A 19 x 19 game leaves crosses in column C just below row 10...
    engine.ResetTables(19);
    ASSERT_TRUE(PlayNamed(engine, {"C11", "Q1", "C12", "Q3", "C13", "Q5", "C14"}));
    // ...and on a 10 x 10 board the crosses make a vertical five ending on the bottom row.
    engine.ResetTables(10);
    const auto moves =
        Interleave(kCross, {"C6", "C7", "C8", "C9"}, "C10", {"J1", "J3", "J5", "J7"});
    ASSERT_TRUE(PlayNamed(engine, moves));
    ASSERT_TRUE(engine.GameOver());
    EXPECT_EQ(CollectedFive(engine), (std::vector<std::string>{"C10", "C9", "C8", "C7", "C6"}));
}

}  // namespace
}  // namespace zeltrin
