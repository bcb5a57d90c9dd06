#include "engine/move_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_listener.h"

namespace zeltrin {
namespace {

class MoveHistoryTest : public ::testing::Test {
  protected:
    void Press(GameKind kind, std::string_view name) {
        const BoardCell cell = CellNamed(name);
        ASSERT_TRUE(control.Press(kind, 4, cell.column, cell.row)) << name;
    }
    std::vector<BoardCell> Played() const { return {engine.Moves().begin(), engine.Moves().end()}; }

    RecordingListener listener;
    GameEngine engine{listener};
    GameControl control{engine};
    MoveHistory history{engine};
};

TEST_F(MoveHistoryTest, ReplayPlaysTheTurnsTakenBackAsTheyWereTakenBack) {
    struct Case {
        const char* name;
        GameKind kind;
        std::vector<std::string_view> presses;
        std::vector<int> turns;  // the moves of each turn, from the last one back
    };
    const Case cases[] = {
        {"against the computer", GameKind::kAgainstComputer, {"J10", "C3", "K11"}, {2, 2, 2}},
        {"two players", GameKind::kTwoPlayers, {"J10", "C3", "K11"}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.ResetTables(19);
        history.Forget();
        for (std::string_view press : c.presses) {
            Press(c.kind, press);
        }
        const std::vector<BoardCell> game = Played();
        const std::vector<std::string> lines = listener.lines;
        const std::uint32_t random = engine.RandomState();

        for (int turn : c.turns) {
            EXPECT_EQ(history.TakeBack(control, c.kind), turn);
        }
        EXPECT_TRUE(engine.Moves().empty());
        EXPECT_EQ(history.TakeBack(control, c.kind), 0) << "nothing left to take back";
        for (auto turn = c.turns.rbegin(); turn != c.turns.rend(); ++turn) {
            ASSERT_TRUE(history.CanReplay());
            EXPECT_EQ(history.Replay(c.kind), *turn);
        }
        EXPECT_FALSE(history.CanReplay());
        EXPECT_EQ(history.Replay(c.kind), 0);
        EXPECT_EQ(Played(), game);
        EXPECT_EQ(listener.lines, lines) << "the move list as playing left it";
        EXPECT_EQ(engine.RandomState(), random) << "the computer's answers were not chosen anew";
        EXPECT_EQ(listener.badTakeBacks, 0);
    }
}

TEST_F(MoveHistoryTest, AGameOfTheComputerAloneStepsAMoveAtATimeToItsEnd) {
    engine.ResetTables(9);
    control.PlayComputerAloneGame(4);
    ASSERT_TRUE(engine.GameOver());
    const std::vector<BoardCell> game = Played();
    const std::vector<std::string> lines = listener.lines;
    const int blinks = listener.blinks;

    EXPECT_EQ(history.TakeBack(control, GameKind::kComputerAlone), 1);
    EXPECT_FALSE(engine.GameOver());
    EXPECT_EQ(history.TakeBackAll(control, GameKind::kComputerAlone),
              static_cast<int>(game.size()) - 1);
    EXPECT_EQ(history.Replay(GameKind::kComputerAlone), 1);
    EXPECT_EQ(history.ReplayAll(GameKind::kComputerAlone), static_cast<int>(game.size()) - 1);
    EXPECT_TRUE(engine.GameOver());
    EXPECT_EQ(Played(), game);
    EXPECT_EQ(listener.lines, lines) << "the result listed again";
    EXPECT_EQ(listener.blinks, blinks + (engine.Result() == GameResult::kDrawn ? 0 : 1));
}

TEST_F(MoveHistoryTest, APersonsDecidingMoveIsATurnOfItsOwn) {
    // Crosses on A1..D1 with circles far away, as if the computer had answered so: E1 wins.
    engine.ResetTables(19);
    for (std::string_view cell : {"A1", "J19", "B1", "K19", "C1", "L19", "D1", "M19"}) {
        const BoardCell c = CellNamed(cell);
        ASSERT_TRUE(engine.Tahni(c.column, c.row));
    }
    const BoardCell e1 = CellNamed("E1");
    ASSERT_TRUE(engine.Tahni(e1.column, e1.row));
    ASSERT_EQ(engine.Result(), GameResult::kCrossWon);

    EXPECT_EQ(history.TakeBack(control, GameKind::kAgainstComputer), 1);
    EXPECT_EQ(history.TakeBack(control, GameKind::kAgainstComputer), 2);
    EXPECT_EQ(history.Replay(GameKind::kAgainstComputer), 2);
    EXPECT_EQ(history.Replay(GameKind::kAgainstComputer), 1);
    EXPECT_EQ(engine.Result(), GameResult::kCrossWon);
    EXPECT_TRUE(listener.blinking) << "the five blinks again";
}

TEST_F(MoveHistoryTest, AnyOtherMoveOrANewGameDropsWhatWasKept) {
    engine.ResetTables(19);
    Press(GameKind::kTwoPlayers, "J10");
    Press(GameKind::kTwoPlayers, "K10");

    history.TakeBack(control, GameKind::kTwoPlayers);
    Press(GameKind::kTwoPlayers, "K10");  // the same cell, but played anew
    EXPECT_FALSE(history.CanReplay());
    EXPECT_EQ(history.Replay(GameKind::kTwoPlayers), 0);
    EXPECT_EQ(engine.Moves().size(), 2u);

    history.TakeBack(control, GameKind::kTwoPlayers);
    history.TakeBack(control, GameKind::kTwoPlayers);
    ASSERT_TRUE(history.CanReplay());
    engine.ResetTables(19);
    history.Forget();
    EXPECT_EQ(history.ReplayAll(GameKind::kTwoPlayers), 0) << "a new game starts afresh";

    history.TakeBack(control, GameKind::kTwoPlayers);  // nothing to take back
    EXPECT_FALSE(history.CanReplay());
    Press(GameKind::kTwoPlayers, "A1");
    history.TakeBack(control, GameKind::kTwoPlayers);
    engine.ResetTables(15);
    EXPECT_FALSE(history.CanReplay()) << "another board";
}

TEST_F(MoveHistoryTest, WithTheComputerOnTheCrossesATurnIsThePersonsCircleAndTheAnswer) {
    constexpr GameKind kind = GameKind::kAgainstComputer;
    control.SetComputerSide(kCross);
    engine.ResetTables(19);
    DesignedComputer computer(4);
    ASSERT_TRUE(control.AnswerIfOwed(kind, computer));
    Press(kind, "C3");
    Press(kind, "D4");
    const std::vector<BoardCell> game = Played();
    ASSERT_EQ(game.size(), 5u);

    EXPECT_EQ(history.TakeBackAll(control, kind), 4) << "the opening cross stays";
    EXPECT_EQ(history.Replay(control, kind), 2);
    EXPECT_EQ(history.ReplayAll(control, kind), 2);
    EXPECT_EQ(Played(), game);
}

// A game's whole line, taken before a new game replaces it, comes back on a new game of its
// size: the moves on the board drawn again with their result, the moves taken back ready to be
// played again.
TEST_F(MoveHistoryTest, AGamesLineComesBackWholeOnANewBoard) {
    engine.ResetTables(9);
    for (std::string_view cell : {"A1", "A2", "B1", "B2", "C1", "C2", "D1", "D2", "E1"}) {
        Press(GameKind::kTwoPlayers, cell);
    }
    ASSERT_EQ(engine.Result(), GameResult::kCrossWon);
    history.TakeBack(control, GameKind::kTwoPlayers);
    history.Replay(control, GameKind::kTwoPlayers);
    history.TakeBack(control, GameKind::kTwoPlayers);
    history.TakeBack(control, GameKind::kTwoPlayers);
    const MoveHistory::Line line = history.Whole();
    EXPECT_EQ(line.boardSize, 9);
    EXPECT_EQ(line.moves.size(), 9u);
    EXPECT_EQ(line.onBoard, 7u);
    const std::vector<std::string> lines = listener.lines;

    engine.ResetTables(9);
    history.Forget();
    ASSERT_TRUE(history.Restore(line));
    EXPECT_EQ(listener.lines, lines);
    EXPECT_EQ(history.Whole(), line);
    EXPECT_EQ(history.ReplayAll(control, GameKind::kTwoPlayers), 2);
    EXPECT_EQ(engine.Result(), GameResult::kCrossWon);
    EXPECT_TRUE(listener.blinking) << "the five blinks as it did";

    engine.ResetTables(9);
    Press(GameKind::kTwoPlayers, "I9");
    EXPECT_EQ(history.Whole(), (MoveHistory::Line{9, {CellNamed("I9")}, 1}))
        << "a game played anew is its moves on the board";
    engine.ResetTables(15);
    history.Forget();
    EXPECT_FALSE(history.Restore(line)) << "another board's size";
    EXPECT_TRUE(engine.Moves().empty());
}

}  // namespace
}  // namespace zeltrin
