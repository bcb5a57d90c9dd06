// What the engine reports, in what order, and that its state is final when it reports it: a
// window draws, lists and blinks from these events alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "recording_listener.h"

namespace zeltrin {
namespace {

// Writes every event down with what the engine shows at that moment.
class EventLog final : public GameListener {
  public:
    void GameStarted() override {
        events.push_back("started " + std::to_string(engine->BoardSize()) + ", " +
                         (engine->Moves().empty() ? "empty" : "stones left") + State());
    }
    void MovePlayed(Side side, BoardCell cell) override {
        // The order of the tests matters: back() on an empty list is undefined, so emptiness is
        // checked first.
        const bool stands = engine->Cells(cell.column, cell.row) == side &&
                            !engine->Moves().empty() && engine->Moves().back() == cell;
        events.push_back(Symbol(side) + " " + CellName(cell) + (stands ? "" : " (not placed)") +
                         State());
    }
    void GameDecided(GameResult result) override {
        std::string event = "decided: ";
        if (result == GameResult::kDrawn) {
            event += "drawn";
        } else {
            // The five cells are numbered from 1, and the event keeps the engine's order: a row
            // finished on E1 is written E1 D1 C1 B1 A1.
            event += Symbol(engine->WinSide()) + " five";
            // Appended to the event, not prefixed to each name: building " " + name in a
            // temporary string makes GCC 12 at -O3 report an overlap that cannot happen.
            for (int i = 1; i <= 5; ++i) {
                event.append(" ").append(CellName({engine->WinCols(i), engine->WinRows(i)}));
            }
        }
        events.push_back(event + State());
    }
    void MoveTakenBack(Side side, BoardCell cell) override {
        const bool gone = engine->Cells(cell.column, cell.row) == kNoSide;
        events.push_back("back " + Symbol(side) + " " + CellName(cell) +
                         (gone ? "" : " (still there)") + State());
    }

    // Set by the fixture after both objects exist, because the engine needs its listener to be
    // constructed. Until then it is null, and an event would dereference it.
    const GameEngine* engine = nullptr;
    std::vector<std::string> events;

  private:
    static std::string Symbol(Side side) { return std::string(1, GameEngine::PlayerSymbols[side]); }
    std::string State() const {
        return std::string(" | ") + (engine->GameOver() ? "over" : "open") + ", " +
               Symbol(engine->SideToMove()) + " to move";
    }
};

class GameEventsTest : public ::testing::Test {
  protected:
    GameEventsTest() { log.engine = &engine; }

    // The events of the given moves only.
    std::vector<std::string> EventsOf(const std::vector<std::string_view>& moves) {
        log.events.clear();
        // EXPECT and not ASSERT, since GoogleTest's fatal checks can be used only in functions
        // that return void. After a refused move the events so far are still returned.
        EXPECT_TRUE(PlayNamed(engine, moves));
        return log.events;
    }

    EventLog log;
    // Declared after the log, which the engine is handed on construction.
    GameEngine engine{log};
};

TEST_F(GameEventsTest, AMoveThenTheResultThenATakeBack) {
    engine.ResetTables(19);
    EXPECT_EQ(log.events, std::vector<std::string>{"started 19, empty | open, X to move"});
    EXPECT_EQ(EventsOf({"A1", "A2", "B1", "B2", "C1", "C2", "D1"}).back(),
              "X D1 | open, 0 to move");
    // A five does not pass the turn on: E1 leaves the cross as the side to move, both in its own
    // event and in the result that follows. The game is already over when the move is reported.
    EXPECT_EQ(EventsOf({"D2", "E1"}), (std::vector<std::string>{
                                          "0 D2 | open, X to move",
                                          "X E1 | over, X to move",
                                          "decided: X five E1 D1 C1 B1 A1 | over, X to move",
                                      }));
    log.events.clear();
    // The first call takes back the deciding E1 and reopens the game; the second takes back an
    // ordinary move. The result has no event of its own on the way back.
    ASSERT_TRUE(engine.TakeBack());
    ASSERT_TRUE(engine.TakeBack());
    EXPECT_EQ(log.events, (std::vector<std::string>{"back X E1 | open, X to move",
                                                    "back 0 D2 | open, 0 to move"}));
}

TEST_F(GameEventsTest, ADrawIsDecidedAfterItsMove) {
    engine.ResetTables(5);
    const std::vector<std::string_view> drawn{"B3", "A2", "C5", "B4", "D2", "C1",
                                              "E4", "D5", "E5", "E3", "C3", "B2"};
    ASSERT_TRUE(PlayNamed(engine, drawn));
    // Unlike a five, a draw does pass the turn on, so the circle is to move in a game that is
    // over. A1 puts a cross into column A and row 1, the last two lines that held only circles.
    EXPECT_EQ(EventsOf({"A1"}), (std::vector<std::string>{"X A1 | over, 0 to move",
                                                          "decided: drawn | over, 0 to move"}));
    log.events.clear();
    ASSERT_TRUE(engine.TakeBack());
    EXPECT_EQ(log.events, std::vector<std::string>{"back X A1 | open, X to move"});
}

TEST_F(GameEventsTest, ASetUpReportsItsStonesButNoResult) {
    engine.ResetTables(9);
    log.events.clear();
    const std::vector<BoardCell> five{{1, 1}, {1, 9}, {2, 1}, {2, 9}, {3, 1},
                                      {3, 9}, {4, 1}, {4, 9}, {5, 1}};
    ASSERT_TRUE(engine.SetUp(five));
    // Nine stones give nine events, so there is none for the result. ASSERT also protects front()
    // and back() below from an empty list.
    ASSERT_EQ(log.events.size(), five.size());
    EXPECT_EQ(log.events.front(), "X A1 | open, 0 to move");
    // The same stone played as a move would be reported with the game over and the cross to move.
    // In a set-up the turn has passed on, and the five is found afterwards.
    EXPECT_EQ(log.events.back(), "X E1 | open, 0 to move") << "judged only once every stone stands";
    EXPECT_TRUE(engine.GameOver()) << "without an event";

    log.events.clear();
    engine.ResetTables(7);
    EXPECT_EQ(log.events, std::vector<std::string>{"started 7, empty | open, X to move"});
}

TEST_F(GameEventsTest, RefusedMovesAndTakeBacksReportNothing) {
    EXPECT_FALSE(engine.Tahni(1, 1)) << "no game yet";
    EXPECT_FALSE(engine.TakeBack());
    engine.ResetTables(19);
    log.events.clear();
    EXPECT_FALSE(engine.TakeBack()) << "an empty board";
    ASSERT_TRUE(PlayNamed(engine, {"J10"}));
    log.events.clear();
    EXPECT_FALSE(engine.Tahni(10, 10)) << "occupied";
    // The one stone asked for would stand on J10, which is taken; a refused set-up must not report
    // it either.
    EXPECT_FALSE(engine.SetUp(std::vector<BoardCell>{{10, 10}}));
    EXPECT_TRUE(log.events.empty());
}

}  // namespace
}  // namespace zeltrin
