#include "engine/game_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_listener.h"

namespace zeltrin {
namespace {

class GameControlTest : public ::testing::Test {
  protected:
    // Sets a position up with two people's presses.
    void PressAll(const std::vector<std::string_view>& cells) {
        for (std::string_view name : cells) {
            const BoardCell cell = CellNamed(name);
            ASSERT_TRUE(control.Press(GameKind::TwoPlayers, 4, cell.column, cell.row)) << name;
        }
    }

    RecordingListener listener;
    GameEngine engine{listener};
    GameControl control{engine};
};

TEST_F(GameControlTest, AgainstComputerEveryPressGetsAReply) {
    engine.ResetTables(19);
    EXPECT_TRUE(control.Press(GameKind::AgainstComputer, 4, 1, 1));
    EXPECT_EQ(listener.lines, (std::vector<std::string>{"X A1", "0 A4"}));
    EXPECT_TRUE(control.Press(GameKind::AgainstComputer, 4, 10, 10));
    EXPECT_EQ(listener.lines.size(), 4u);
    EXPECT_EQ(listener.lines[2], "X J10");
    EXPECT_EQ(engine.SideToMove(), kCross);
}

TEST_F(GameControlTest, AgainstComputerNoReplyAfterTheDecidingPress) {
    struct Case {
        const char* name;
        int size;
        std::vector<std::string_view> before;
        const char* press;
        const char* result;
    };
    const Case cases[] = {
        {"the person's five",
         19,
         {"A1", "A19", "B1", "C19", "C1", "E19", "D1", "G19"},
         "E1",
         "X vyhrál!"},
        {"a draw",
         5,
         {"B3", "A2", "C5", "B4", "D2", "C1", "E4", "D5", "E5", "E3", "C3", "B2"},
         "A1",
         "remíza"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.ResetTables(c.size);
        PressAll(c.before);
        const std::size_t stonesBefore = listener.stones.size();
        const std::uint32_t randomBefore = engine.RandomState();
        const BoardCell cell = CellNamed(c.press);
        EXPECT_TRUE(control.Press(GameKind::AgainstComputer, 4, cell.column, cell.row));
        EXPECT_EQ(listener.stones.size(), stonesBefore + 1);
        EXPECT_EQ(engine.RandomState(), randomBefore) << "no reply was even looked for";
        EXPECT_EQ(listener.lines.back(), c.result);
        EXPECT_EQ(listener.lines.size(), c.before.size() + 2);
    }
}

TEST_F(GameControlTest, TwoPlayersTakeTurns) {
    engine.ResetTables(19);
    PressAll({"A1", "B1", "C1"});
    EXPECT_EQ(listener.stones, (std::vector<RecordingListener::Stone>{
                                   {1, 1, kCross}, {2, 1, kCircle}, {3, 1, kCross}}));
}

TEST_F(GameControlTest, ComputerAloneIgnoresPresses) {
    engine.ResetTables(19);
    EXPECT_FALSE(control.Press(GameKind::ComputerAlone, 4, 10, 10));
    EXPECT_FALSE(control.PressAt(GameKind::ComputerAlone, 4, 20, 5, 5));
    EXPECT_TRUE(listener.stones.empty());
    EXPECT_EQ(engine.RandomState(), 0u);
}

TEST_F(GameControlTest, PressesThatCannotPlayAreIgnored) {
    engine.ResetTables(19);
    PressAll({"J10"});
    for (GameKind kind : {GameKind::AgainstComputer, GameKind::TwoPlayers}) {
        EXPECT_FALSE(control.Press(kind, 4, 10, 10)) << "occupied";
        EXPECT_FALSE(control.Press(kind, 4, 20, 1)) << "off the board";
        EXPECT_FALSE(control.Press(kind, 4, 0, 1)) << "off the board";
    }
    EXPECT_EQ(listener.stones.size(), 1u);
    EXPECT_EQ(engine.RandomState(), 0u) << "no reply was looked for";

    PressAll({"A1", "J9", "A2", "J8", "A3", "J7", "A4", "J6"});
    ASSERT_TRUE(engine.GameOver());
    EXPECT_FALSE(control.Press(GameKind::AgainstComputer, 4, 15, 15));
    EXPECT_FALSE(control.Press(GameKind::TwoPlayers, 4, 15, 15));
    EXPECT_EQ(listener.stones.size(), 9u);
}

TEST_F(GameControlTest, PixelsToCells) {
    // Cells of 20 pixels on a 19 x 19 board: the image is 381 pixels wide, and its last pixel
    // column and row are the closing grid line.
    struct Case {
        int x;
        int y;
        const char* cell;  // nullptr: the press is ignored
    };
    const Case cases[] = {
        {0, 0, "A1"},      {19, 19, "A1"},    {19, 20, "A2"},    {20, 0, "B1"},
        {379, 379, "S19"}, {380, 0, nullptr}, {0, 380, nullptr}, {380, 380, nullptr},
        {-1, 0, nullptr},  {0, -20, nullptr},
    };
    for (const Case& c : cases) {
        engine.ResetTables(19);
        const bool played = control.PressAt(GameKind::TwoPlayers, 4, 20, c.x, c.y);
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        if (c.cell == nullptr) {
            EXPECT_FALSE(played);
            EXPECT_TRUE(listener.lines.empty());
        } else {
            ASSERT_TRUE(played);
            ASSERT_EQ(listener.stones.size(), 1u);
            const auto& stone = listener.stones.back();
            EXPECT_EQ(CellName({stone.column, stone.row}), c.cell);
        }
        listener.stones.clear();
    }
    EXPECT_FALSE(control.PressAt(GameKind::TwoPlayers, 4, 0, 10, 10)) << "no cell size";
}

}  // namespace
}  // namespace zeltrin
