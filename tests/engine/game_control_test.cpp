/*
 * Plays games through GameControl on a real GameEngine and checks them in three places: the stones
 * and move list lines noted by the listener, the engine's own state, and the state of its random
 * generator, which, if unchanged, shows that no answer was looked for. ResetTables has to start a
 * game before a press can play. Positions are often built as a two-player game and then handled as
 * another kind, since the kind is passed with each call. In the earlier tests the computer answers
 * inside the press; later a player that owes its answer pulls the two steps apart.
 */
#include "engine/game_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "recording_listener.h"

namespace zeltrin {
namespace {

class GameControlTest : public ::testing::Test {
  protected:
    // Sets a position up with two people's presses.
    void PressAll(const std::vector<std::string_view>& cells) {
        // ASSERT_TRUE leaves only this helper, not the test that called it: after a refused press
        // the rest of the list is skipped and the test goes on with the shorter position. Sides
        // alternate from whichever is to move, so a second call carries on the same game.
        for (std::string_view name : cells) {
            const BoardCell cell = CellNamed(name);
            ASSERT_TRUE(control.Press(GameKind::kTwoPlayers, 4, cell.column, cell.row)) << name;
        }
    }

    // Members are constructed in this order, and it matters: the engine is given the listener, and
    // the control is given the engine.
    RecordingListener listener;
    GameEngine engine{listener};
    GameControl control{engine};
};

TEST_F(GameControlTest, AgainstComputerEveryPressGetsAReply) {
    engine.ResetTables(19);
    EXPECT_TRUE(control.Press(GameKind::kAgainstComputer, 4, 1, 1));
    // One press gives two lines because the computer's move is made within the same call. A4 is
    // what this computer picks with an unused generator, so a change to how it chooses or draws
    // numbers can change this line.
    EXPECT_EQ(listener.lines, (std::vector<std::string>{"X A1", "0 A4"}));
    EXPECT_TRUE(control.Press(GameKind::kAgainstComputer, 4, 10, 10));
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
    // In the first case E1 completes the crosses on A1 to D1. In the second, twelve stones have
    // put both sides on every full line of the 5 x 5 board except column A and row 1, which hold
    // only circles (A2 and C1). A cross on A1 blocks these two, nobody can make five any more, and
    // the game is drawn with 13 of its 25 cells filled.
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
        EXPECT_TRUE(control.Press(GameKind::kAgainstComputer, 4, cell.column, cell.row));
        EXPECT_EQ(listener.stones.size(), stonesBefore + 1);
        EXPECT_EQ(engine.RandomState(), randomBefore) << "no reply was even looked for";
        EXPECT_EQ(listener.lines.back(), c.result);
        // One line for each earlier move, one for the deciding press and one for the result: 8 + 2
        // = 10 after the five, 12 + 2 = 14 after the draw.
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
    EXPECT_FALSE(control.Press(GameKind::kComputerAlone, 4, 10, 10));
    EXPECT_FALSE(control.PressAt(GameKind::kComputerAlone, 4, 20, 5, 5));
    EXPECT_TRUE(listener.stones.empty());
    EXPECT_EQ(engine.RandomState(), 0u);
}

TEST_F(GameControlTest, PressesThatCannotPlayAreIgnored) {
    engine.ResetTables(19);
    PressAll({"J10"});
    for (GameKind kind : {GameKind::kAgainstComputer, GameKind::kTwoPlayers}) {
        EXPECT_FALSE(control.Press(kind, 4, 10, 10)) << "occupied";
        EXPECT_FALSE(control.Press(kind, 4, 20, 1)) << "off the board";
        EXPECT_FALSE(control.Press(kind, 4, 0, 1)) << "off the board";
    }
    EXPECT_EQ(listener.stones.size(), 1u);
    EXPECT_EQ(engine.RandomState(), 0u) << "no reply was looked for";

    // J10 left the circle to move, so this list starts with the circle's A1 while the crosses go
    // on along column J. J6 is the ninth stone and completes J10 to J6.
    PressAll({"A1", "J9", "A2", "J8", "A3", "J7", "A4", "J6"});
    ASSERT_TRUE(engine.GameOver());
    EXPECT_FALSE(control.Press(GameKind::kAgainstComputer, 4, 15, 15));
    EXPECT_FALSE(control.Press(GameKind::kTwoPlayers, 4, 15, 15));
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
    // A pixel maps to pixel / 20 + 1: 19 gives 1, 20 gives 2, 379 gives 19, and 380 gives 20,
    // which is off the board. Negative pixels need a check of their own, because integer division
    // rounds towards zero: -1 / 20 is 0 and would land in column 1.
    const Case cases[] = {
        {0, 0, "A1"},      {19, 19, "A1"},    {19, 20, "A2"},    {20, 0, "B1"},
        {379, 379, "S19"}, {380, 0, nullptr}, {0, 380, nullptr}, {380, 380, nullptr},
        {-1, 0, nullptr},  {0, -20, nullptr},
    };
    for (const Case& c : cases) {
        engine.ResetTables(19);
        const bool played = control.PressAt(GameKind::kTwoPlayers, 4, 20, c.x, c.y);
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
    // Dividing by a cell size of zero is undefined, so such a press has to be refused before the
    // pixels are converted.
    EXPECT_FALSE(control.PressAt(GameKind::kTwoPlayers, 4, 0, 10, 10)) << "no cell size";
}

// --- opened games ------------------------------------------------------------------------------

TEST_F(GameControlTest, OnlyAgainstTheComputerDoesTheComputerAnswerAnOpenedGame) {
    // A game opened with an odd number of moves has the circle to move.
    struct Case {
        GameKind kind;
        bool answered;
    };
    const Case cases[] = {{GameKind::kAgainstComputer, true},
                          {GameKind::kTwoPlayers, false},
                          {GameKind::kComputerAlone, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        engine.ResetTables(19);
        PressAll({"A1", "J10", "A2"});
        // Taken after the position stands, so the comparison below covers the continuation alone.
        // Looking for an answer draws numbers; the two kinds without an answer must leave the
        // state as it was.
        const std::uint32_t randomBefore = engine.RandomState();
        EXPECT_EQ(control.ContinueOpenedGame(c.kind, 4), c.answered);
        EXPECT_EQ(engine.Moves().size(), c.answered ? 4u : 3u);
        EXPECT_EQ(engine.SideToMove(), c.answered ? kCross : kCircle);
        EXPECT_EQ(engine.RandomState() != randomBefore, c.answered);
    }
}

TEST_F(GameControlTest, AnOpenedGameWithTheCrossToMoveOrDecidedIsOnlyShown) {
    struct Case {
        const char* name;
        int size;
        std::vector<std::string_view> moves;
    };
    // Each game keeps the computer out for its own reason. After two moves the cross, which is the
    // person, is to move. The circles on J10 to J14 are a five. The draw has 13 moves, an odd
    // number that leaves the circle to move, so there only the end of the game holds the answer
    // back.
    const Case cases[] = {
        {"the cross to move", 19, {"A1", "J10"}},
        {"the circle's five",
         19,
         {"A1", "J10", "A3", "J11", "A5", "J12", "A7", "J13", "C9", "J14"}},
        {"a draw",
         5,
         {"B3", "A2", "C5", "B4", "D2", "C1", "E4", "D5", "E5", "E3", "C3", "B2", "A1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.ResetTables(c.size);
        PressAll(c.moves);
        EXPECT_FALSE(control.ContinueOpenedGame(GameKind::kAgainstComputer, 4));
        EXPECT_EQ(engine.Moves().size(), c.moves.size());
    }
    EXPECT_EQ(engine.RandomState(), 0u) << "no answer was looked for";
    GameEngine neverStarted(listener);
    EXPECT_FALSE(GameControl(neverStarted).ContinueOpenedGame(GameKind::kAgainstComputer, 4));
}

// --- taking back --------------------------------------------------------------------------------

std::vector<std::string> Names(std::span<const BoardCell> moves) {
    std::vector<std::string> names;
    for (const BoardCell move : moves) {
        names.push_back(CellName(move));
    }
    return names;
}

TEST_F(GameControlTest, TakeBackAgainstTheComputerRemovesAWholeTurn) {
    engine.ResetTables(19);
    ASSERT_TRUE(control.Press(GameKind::kAgainstComputer, 4, 1, 1));
    ASSERT_TRUE(control.Press(GameKind::kAgainstComputer, 4, 10, 10));
    ASSERT_EQ(engine.Moves().size(), 4u);

    // The return value is the number of stones removed. The answer and the press before it go
    // together, so the cross is to move again: the board goes from 4 moves to 2 to 0, and a
    // further call returns 0.
    EXPECT_EQ(control.TakeBack(GameKind::kAgainstComputer), 2);
    EXPECT_EQ(Names(engine.Moves()), (std::vector<std::string>{"A1", "A4"}));
    EXPECT_EQ(listener.lines, (std::vector<std::string>{"X A1", "0 A4"}));
    EXPECT_EQ(engine.SideToMove(), kCross);
    EXPECT_EQ(control.TakeBack(GameKind::kAgainstComputer), 2);
    EXPECT_EQ(control.TakeBack(GameKind::kAgainstComputer), 0) << "an empty board";
    EXPECT_TRUE(listener.lines.empty());
}

TEST_F(GameControlTest, TakeBackReopensADecidedGame) {
    struct Case {
        const char* name;
        int size;
        std::vector<std::string_view> twoPlayers;  // played by two people first
        GameKind kind;
        const char* press;  // then one press of this kind, which decides the game
        int removed;
        std::vector<std::string> linesLeft;  // the move list's end after the take back
        int blinkStops;
    };
    // In the first case the press itself wins, no answer follows, and one stone comes off. In the
    // second A9 decides nothing, but J10 to J13 can be completed at either end, so the answer
    // makes five and two stones come off. Taking back a five stops its blinking once; a draw has
    // no five to blink, hence 0.
    const Case cases[] = {
        {"the person's five, no answer to take back",
         19,
         {"A1", "A19", "B1", "C19", "C1", "E19", "D1", "G19"},
         GameKind::kAgainstComputer,
         "E1",
         1,
         {"X D1", "0 G19"},
         1},
        {"the computer's five and the person's move before it",
         19,
         {"A1", "J10", "A3", "J11", "A5", "J12", "A7", "J13"},
         GameKind::kAgainstComputer,
         "A9",
         2,
         {"X A7", "0 J13"},
         1},
        {"a draw between two people",
         5,
         {"B3", "A2", "C5", "B4", "D2", "C1", "E4", "D5", "E5", "E3", "C3", "B2"},
         GameKind::kTwoPlayers,
         "A1",
         1,
         {"0 E3", "X C3", "0 B2"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.ResetTables(c.size);
        const int stopsBefore = listener.blinkStops;
        PressAll(c.twoPlayers);
        const BoardCell press = CellNamed(c.press);
        ASSERT_TRUE(control.Press(c.kind, 4, press.column, press.row));
        ASSERT_TRUE(engine.GameOver());

        EXPECT_EQ(control.TakeBack(c.kind), c.removed);
        EXPECT_FALSE(engine.GameOver());
        EXPECT_EQ(engine.Result(), GameResult::kOpen);
        EXPECT_EQ(engine.SideToMove(), kCross);
        EXPECT_EQ(engine.Moves().size(), c.twoPlayers.size());
        // The range below starts linesLeft.size() before the end, which is undefined in a shorter
        // list, so the test must stop here if lines are missing.
        ASSERT_GE(listener.lines.size(), c.linesLeft.size());
        EXPECT_EQ(std::vector<std::string>(listener.lines.end() - c.linesLeft.size(),
                                           listener.lines.end()),
                  c.linesLeft);
        EXPECT_EQ(listener.lines.size(), c.twoPlayers.size());
        EXPECT_EQ(listener.blinkStops - stopsBefore, c.blinkStops);
        // Play goes on where it stopped.
        EXPECT_TRUE(control.Press(c.kind, 4, press.column, press.row));
        EXPECT_TRUE(engine.GameOver()) << "the same press decides the game again";
    }
}

TEST_F(GameControlTest, TakeBackWithoutTheComputerRemovesOneMove) {
    for (GameKind kind : {GameKind::kTwoPlayers, GameKind::kComputerAlone}) {
        engine.ResetTables(19);
        EXPECT_EQ(control.TakeBack(kind), 0) << "an empty board";
        // Plays a game to its end, so the first take back reopens a decided game and the second
        // shortens an open one. The result line goes too, which leaves one line for each remaining
        // move.
        control.PlayComputerAloneGame(4);
        const std::size_t played = engine.Moves().size();
        EXPECT_EQ(control.TakeBack(kind), 1);
        EXPECT_EQ(control.TakeBack(kind), 1);
        EXPECT_EQ(engine.Moves().size(), played - 2);
        EXPECT_EQ(listener.lines.size(), played - 2);
    }
    GameEngine neverStarted(listener);
    EXPECT_EQ(GameControl(neverStarted).TakeBack(GameKind::kAgainstComputer), 0);
}

TEST_F(GameControlTest, PressesAndTakeBacksGiveTheSameGameInEveryRun) {
    // Two programs fed the same presses and take-backs ("<"). The generator is not rewound, so
    // the computer's second answer to the same press may differ from its first, but it is the
    // same in both.
    const auto play = [](GameEngine& game, GameControl& gameControl) {
        game.ResetTables(19);
        // When the presses meet free cells, the number of moves runs 2, 4, 2, 4, 6, 4, 2. The next
        // J10 falls on the first cross, which never came off, and is ignored; G7 and its answer
        // then make 4.
        for (const char* name : {"J10", "K11", "<", "K11", "H8", "<", "<", "J10", "G7"}) {
            if (std::string_view(name) == "<") {
                gameControl.TakeBack(GameKind::kAgainstComputer);
            } else {
                const BoardCell cell = CellNamed(name);
                gameControl.Press(GameKind::kAgainstComputer, 4, cell.column, cell.row);
            }
        }
    };
    play(engine, control);
    RecordingListener otherListener;
    GameEngine other(otherListener);
    GameControl otherControl(other);
    play(other, otherControl);
    EXPECT_EQ(Names(engine.Moves()), Names(other.Moves()));
    EXPECT_EQ(listener.lines, otherListener.lines);
    EXPECT_EQ(engine.RandomState(), other.RandomState());
    EXPECT_EQ(engine.Moves().size(), 4u);
}

// --- a computer that answers later ------------------------------------------------------------

// A computer player that thinks elsewhere: it notes each question and answers nothing at once.
class LaterComputer final : public ComputerPlayer {
  public:
    // Returning no cell leaves the move owed: the computer stays the one to move until
    // PlayComputersMove brings its cell or the move is taken back or handed over.
    std::optional<BoardCell> Move(GameEngine& engine) override {
        questions.push_back(engine.Moves().size());
        return std::nullopt;
    }
    std::vector<std::size_t> questions;  // the moves on the board at each question
};

TEST_F(GameControlTest, ThePersonsMoveAndTheComputersAnswerAreSeparateSteps) {
    struct Case {
        GameKind kind;
        bool pressPlays;
        bool computerAsked;  // after the press (or, for the computer alone, the new game)
    };
    const Case cases[] = {
        {GameKind::kAgainstComputer, true, true},
        {GameKind::kTwoPlayers, true, false},
        {GameKind::kComputerAlone, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        engine.ResetTables(19);
        LaterComputer later;
        // A press cannot start the computer's own game, so it is started here, which already puts
        // the first question, with no stone on the board. The press that follows must change
        // nothing.
        if (c.kind == GameKind::kComputerAlone) {
            control.PlayComputerAloneGame(later);
        }
        EXPECT_EQ(control.Press(c.kind, later, 10, 10), c.pressPlays);
        EXPECT_EQ(engine.Moves().size(), c.pressPlays ? 1u : 0u) << "the person's stone alone";
        EXPECT_EQ(later.questions.size(), c.computerAsked ? 1u : 0u);
        EXPECT_EQ(control.ComputerToMove(c.kind), c.computerAsked);
        EXPECT_EQ(control.HintAllowed(c.kind), !c.computerAsked);
        if (!c.computerAsked) {
            EXPECT_FALSE(control.PlayComputersMove(c.kind, later, {11, 11}))
                << "no answer is taken when the computer is not to move";
            continue;
        }
        EXPECT_FALSE(control.Press(c.kind, later, 1, 1)) << "a press waits for the answer";
        EXPECT_EQ(engine.RandomState(), 0u) << "the designed computer was never asked";

        ASSERT_TRUE(control.PlayComputersMove(c.kind, later, {11, 11}));
        EXPECT_EQ(engine.Cells(11, 11), c.kind == GameKind::kComputerAlone ? kCross : kCircle);
        if (c.kind == GameKind::kComputerAlone) {
            EXPECT_EQ(later.questions, (std::vector<std::size_t>{0, 1})) << "each asks the next";
            EXPECT_TRUE(control.ComputerToMove(c.kind));
        } else {
            EXPECT_EQ(later.questions.size(), 1u);
            EXPECT_FALSE(control.ComputerToMove(c.kind));
            EXPECT_FALSE(control.PlayComputersMove(c.kind, later, {12, 12})) << "not owed";
            EXPECT_TRUE(control.Press(c.kind, later, 1, 1)) << "the person's turn again";
        }
        // In both kinds the computer is to move again at this point, after the press on A1 or
        // after its own first stone, so only the occupied cell can be the reason for refusing.
        EXPECT_FALSE(control.PlayComputersMove(c.kind, later, {11, 11})) << "onto a stone";
    }
}

TEST_F(GameControlTest, AnAnswerStillOwedIsTakenBackWithThePersonsMoveOrHandedOver) {
    engine.ResetTables(19);
    LaterComputer later;
    ASSERT_TRUE(control.Press(GameKind::kAgainstComputer, later, 10, 10));
    EXPECT_EQ(control.TakeBack(GameKind::kAgainstComputer), 1);
    EXPECT_TRUE(engine.Moves().empty());
    EXPECT_FALSE(control.ComputerToMove(GameKind::kAgainstComputer));

    // Another computer takes over the move owed; the designed one answers at once.
    ASSERT_TRUE(control.Press(GameKind::kAgainstComputer, later, 10, 10));
    DesignedComputer designed(4);
    // The designed computer returns its cell at once, so the owed move is on the board after this
    // call. The second call finds the person to move and adds nothing.
    control.HandOverToComputer(GameKind::kAgainstComputer, designed);
    EXPECT_EQ(listener.lines, (std::vector<std::string>{"X J10", "0 I11"}));
    control.HandOverToComputer(GameKind::kAgainstComputer, designed);
    EXPECT_EQ(engine.Moves().size(), 2u) << "nothing is owed any more";

    // An opened game with the circle to move asks the computer too.
    engine.ResetTables(19);
    PressAll({"A1"});
    // True means that the computer was asked, not that it has moved: the board still holds one
    // stone afterwards.
    EXPECT_TRUE(control.ContinueOpenedGame(GameKind::kAgainstComputer, later));
    EXPECT_EQ(later.questions.back(), 1u);
    EXPECT_EQ(engine.Moves().size(), 1u);
}

// --- hints
// ----------------------------------------------------------------------------------------

// --- the computer on the crosses -----------------------------------------------------------

// The computer opens the game with its cross and answers every press of the person's circles;
// whatever the person can do with the crosses, the circles can do too.
TEST_F(GameControlTest, TheComputerOnTheCrossesOpensAndTheRulesFollowTheSides) {
    constexpr GameKind kind = GameKind::kAgainstComputer;
    // Without this call the computer has the circles, as in the tests above. The reset below keeps
    // the chosen side, so an empty board already owes the computer's first move and holds back the
    // person's press, hint and take back.
    control.SetComputerSide(kCross);
    EXPECT_EQ(control.PersonSide(), kCircle);
    engine.ResetTables(19);
    EXPECT_TRUE(control.ComputerToMove(kind));
    EXPECT_FALSE(control.HintAllowed(kind));
    EXPECT_FALSE(control.Press(kind, 4, 1, 1)) << "the person waits for the opening move";
    EXPECT_FALSE(control.CanTakeBack(kind));

    // Dereferencing the pointer makes a player built on the spot an lvalue, which a non-const
    // reference can bind to. The object lives until the call has returned.
    ASSERT_TRUE(control.AnswerIfOwed(kind, *std::make_unique<DesignedComputer>(4)));
    ASSERT_EQ(listener.lines.size(), 1u);
    EXPECT_TRUE(listener.lines[0].starts_with("X ")) << listener.lines[0];
    EXPECT_FALSE(control.AnswerIfOwed(kind, *std::make_unique<DesignedComputer>(4)))
        << "the person's circle is to move";
    EXPECT_TRUE(control.HintAllowed(kind));
    EXPECT_FALSE(control.CanTakeBack(kind)) << "the opening move alone is no turn of the person's";
    EXPECT_EQ(control.TakeBack(kind), 0);

    ASSERT_TRUE(control.Press(kind, 4, 1, 1));
    ASSERT_EQ(listener.lines.size(), 3u) << "the circle and the computer's answer";
    EXPECT_EQ(listener.lines[1], "0 A1");
    EXPECT_EQ(engine.SideToMove(), kCircle);
    EXPECT_EQ(control.TakeBack(kind), 2);
    EXPECT_EQ(engine.Moves().size(), 1u) << "back to the opening move";
    EXPECT_EQ(engine.SideToMove(), kCircle);
}

TEST_F(GameControlTest, TheComputersFiveOnTheCrossesEndsTheGameAndIsTakenBackWithThePersonsMove) {
    constexpr GameKind kind = GameKind::kAgainstComputer;
    control.SetComputerSide(kCross);
    engine.ResetTables(19);
    // Crosses on A1..D1 as if the computer had played them; the person's circles far away.
    for (std::string_view cell : {"A1", "J19", "B1", "K19", "C1", "L19", "D1"}) {
        // Tahni places stones on the engine directly, past the control, so no computer answers in
        // between. Seven stones leave the circle to move, as the press below needs.
        const BoardCell c = CellNamed(cell);
        ASSERT_TRUE(engine.Tahni(c.column, c.row));
    }
    // The person's circle, and the designed computer completes its five.
    ASSERT_TRUE(control.Press(kind, 4, 13, 19));
    ASSERT_EQ(listener.lines.back(), "X vyhrál!");
    EXPECT_FALSE(control.HintAllowed(kind));
    EXPECT_EQ(control.TakeBack(kind), 2);
    EXPECT_EQ(engine.SideToMove(), kCircle);
    EXPECT_FALSE(engine.GameOver());
}

TEST(Hint, IsTheComputersNextChoiceAndChangesNothing) {
    // One engine asks for hints before every move, its twin never does: their games, tables and
    // generators must stay the same, and every hint must be the choice that follows it.
    for (const FiveRule five : {FiveRule::kFiveOrMore, FiveRule::kExactlyFive}) {
        SilentListener listener;
        GameEngine asking(listener);
        GameEngine twin(listener);
        // The same two engines play all three games, so whatever a hint left behind in the tables
        // or the generator could still show in a later game.
        for (int game = 0; game < 3; ++game) {
            asking.ResetTables(15, {five});
            twin.ResetTables(15, {five});
            // Aggressiveness runs from 1 to 16 and starts over, as 16 % 16 + 1 is 1. The second
            // hint takes 17 minus it, so 1 pairs with 16 and 8 with 9; the two are never equal
            // because 17 is odd.
            for (int aggressiveness = 1; !asking.GameOver();
                 aggressiveness = aggressiveness % 16 + 1) {
                const BoardCell hint = asking.Hint(aggressiveness);
                asking.Hint(17 - aggressiveness);  // another, at another aggressiveness
                ASSERT_EQ(asking.RandomState(), twin.RandomState());
                // NajdiTah only chooses. The stone is placed by Tahni, on both engines, or their
                // positions would part after the first move.
                const BoardCell choice = asking.NajdiTah(aggressiveness);
                ASSERT_EQ(hint, choice);
                ASSERT_EQ(twin.NajdiTah(aggressiveness), choice);
                ASSERT_TRUE(asking.Tahni(choice.column, choice.row));
                ASSERT_TRUE(twin.Tahni(choice.column, choice.row));
            }
            EXPECT_EQ(asking.Result(), twin.Result());
        }
    }
}

TEST_F(GameControlTest, HintOnlyWhileAPersonIsToMove) {
    EXPECT_EQ(control.Hint(GameKind::kTwoPlayers, 4), std::nullopt) << "before any game";
    engine.ResetTables(19);
    EXPECT_EQ(control.Hint(GameKind::kAgainstComputer, 4), BoardCell({10, 10}));
    EXPECT_EQ(control.Hint(GameKind::kComputerAlone, 4), std::nullopt);
    PressAll({"J10"});
    EXPECT_EQ(control.Hint(GameKind::kTwoPlayers, 4), engine.Hint(4)) << "the circle's hint";
    PressAll({"A1", "J9", "A2", "J8", "A3", "J7", "A4", "J6"});
    ASSERT_TRUE(engine.GameOver());
    EXPECT_EQ(control.Hint(GameKind::kTwoPlayers, 4), std::nullopt) << "a decided game";
    EXPECT_EQ(engine.RandomState(), 0u) << "no hint drew a number";
}

}  // namespace
}  // namespace zeltrin
