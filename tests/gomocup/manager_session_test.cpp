/*
 * Tests the manager's side of a Gomocup conversation: the lines each command gives to send, the
 * meaning of each incoming line given the request awaited, and the board that results. Commands
 * return their lines instead of writing them, and the brain's output goes in through Receive and
 * comes out through NextReply, so the tests play the brain with plain text. A game needs Start
 * before AskMove, which takes the whole position as cells in playing order with the brain to move.
 * Cells count from one here and from zero in the text.
 */
#include "gomocup/manager_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zeltrin {
namespace {

using Kind = BrainReply::Kind;
using Lines = std::vector<std::string>;
using Stone = ManagerSession::Stone;

// The INFO lines for the default limits, in sending order. They go ahead of a session's first move
// command and aren't repeated until the limits change, so an expected TURN or BOARD without them
// means they were sent earlier.
const Lines kInfo{"INFO timeout_turn 5000", "INFO timeout_match 1000000000",
                  "INFO max_memory 367001600", "INFO game_type 0", "INFO rule 0"};

// Taking the first list by value lets it be extended and returned while kInfo stays as it is.
Lines Concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What the brain's output means, line by line, as the window would read it.
std::vector<BrainReply> Replies(ManagerSession& session, std::string_view output) {
    session.Receive(output);
    std::vector<BrainReply> replies;
    // One chunk may hold several lines or no whole one, so replies are taken until there are none.
    while (auto reply = session.NextReply()) {
        replies.push_back(*reply);
    }
    return replies;
}

BrainReply OnlyReply(ManagerSession& session, std::string_view line) {
    const std::vector<BrainReply> replies = Replies(session, std::string(line) + "\r\n");
    EXPECT_EQ(replies.size(), 1u) << line;
    // The check above isn't fatal, so an empty list gets here too; front() on it would be
    // undefined, hence the default reply.
    return replies.empty() ? BrainReply{} : replies.front();
}

// A game on 15 x 15 that the brain has accepted.
void StartGame(ManagerSession& session) {
    session.Start(15);
    // A fatal check ends only this helper, not the test that called it.
    ASSERT_EQ(OnlyReply(session, "OK").kind, Kind::kOk);
}

// One command and the scripted brain's answer, as a table row.
struct Step {
    const char* name;
    // A std::function and not a plain function pointer, because one row captures exactFive.
    std::function<Lines(ManagerSession&)> command;
    Lines sent;
    std::string answer;
    Kind kind;
    BrainRequest answered;
    // Compared in each row, so an answer that names no cell must give a default one.
    BoardCell cell{};
    // Used only by the ABOUT row, where the reply's text is the brain's name. In the other rows
    // the text must equal the answer itself.
    std::string text{};
};

TEST(ManagerSession, HoldsAWholeConversation) {
    ManagerSession session;
    MatchInfo exactFive;
    exactFive.turnTimeMs = 2000;
    exactFive.five = FiveRule::kExactlyFive;
    // The rows share one session and run in order, each starting from the board the earlier ones
    // left. Moving or removing a row changes what the later ones should send.
    const std::vector<Step> steps{
        {"START",
         [](ManagerSession& s) { return s.Start(15); },
         {"START 15"},
         "OK",
         Kind::kOk,
         BrainRequest::kStart},
        {"ABOUT",
         [](ManagerSession& s) { return s.AskAbout(); },
         {"ABOUT"},
         R"(name="Pela", version="1.2", author="Jan", country="CZ")",
         Kind::kAbout,
         BrainRequest::kAbout,
         {},
         "Pela"},
        {"the brain opens: the INFO lines first",
         [](ManagerSession& s) { return s.AskMove({}); },
         Concat(kInfo, {"BEGIN"}),
         "7,7",
         Kind::kMove,
         BrainRequest::kMove,
         {8, 8}},
        {"the opponent's move",
         [](ManagerSession& s) {
             // The session already holds 8,8 as the brain's stone, so only the new stone goes out:
             // 9,8 becomes 8,7.
             return s.AskMove(std::vector<BoardCell>{{8, 8}, {9, 8}});
         },
         {"TURN 8,7"},
         "8,8",
         Kind::kMove,
         BrainRequest::kMove,
         {9, 9}},
        // The player took back his move with the brain's answer and played elsewhere.
        {"a take back sends the whole position",
         [](ManagerSession& s) {
             // The session still has stones on 9,8 and 9,9 that this position lacks, which TURN
             // can't express. In BOARD a 1 marks the brain's stones and a 2 the opponent's: the
             // last cell is the opponent's because the brain is to move, and the sides alternate
             // back from there.
             return s.AskMove(std::vector<BoardCell>{{8, 8}, {7, 7}});
         },
         {"BOARD", "7,7,1", "6,6,2", "DONE"},
         "9,9",
         Kind::kMove,
         BrainRequest::kMove,
         {10, 10}},
        {"RESTART",
         [](ManagerSession& s) { return s.Restart(); },
         {"RESTART"},
         "OK",
         Kind::kOk,
         BrainRequest::kRestart},
        {"the player opens the new game",
         [](ManagerSession& s) {
             // RESTART emptied the board, so this is one new opponent's stone on a position the
             // brain knows, and TURN is enough.
             return s.AskMove(std::vector<BoardCell>{{1, 1}});
         },
         {"TURN 0,0"},
         "1,1",
         Kind::kMove,
         BrainRequest::kMove,
         {2, 2}},
        {"changed limits go before the next move",
         [&exactFive](ManagerSession& s) {
             // The change goes out with the next AskMove as the full set of five lines, including
             // the three that kept their values.
             s.SetMatchInfo(exactFive);
             return s.AskMove(std::vector<BoardCell>{{1, 1}, {2, 2}, {3, 1}});
         },
         {"INFO timeout_turn 2000", "INFO timeout_match 1000000000", "INFO max_memory 367001600",
          "INFO game_type 0", "INFO rule 1", "TURN 2,0"},
         "14,14",
         Kind::kMove,
         BrainRequest::kMove,
         {15, 15}},
    };
    for (const Step& step : steps) {
        // The command runs inside this check, so it must come before the checks of what is
        // awaited.
        EXPECT_EQ(step.command(session), step.sent) << step.name;
        EXPECT_TRUE(session.AwaitingReply()) << step.name;
        EXPECT_EQ(session.Awaited(), step.answered) << step.name;
        const BrainReply reply = OnlyReply(session, step.answer);
        EXPECT_EQ(reply.kind, step.kind) << step.name;
        // The reply names the request it answers, although the session no longer awaits it by
        // then.
        EXPECT_EQ(reply.request, step.answered) << step.name;
        EXPECT_EQ(reply.cell, step.cell) << step.name;
        EXPECT_EQ(reply.text, step.kind == Kind::kAbout ? step.text : step.answer) << step.name;
        EXPECT_FALSE(session.AwaitingReply()) << step.name;
    }
    // The identity from the ABOUT answer outlives the moves and the RESTART after it.
    EXPECT_EQ(session.Identity().version, "1.2");
    EXPECT_EQ(session.TurnTimeLimitMs(), 2000);
    // The board as sent and received since RESTART.
    EXPECT_EQ(session.StoneAt({1, 1}), Stone::kOpponent);
    EXPECT_EQ(session.StoneAt({2, 2}), Stone::kBrain);
    EXPECT_EQ(session.StoneAt({15, 15}), Stone::kBrain);
    // The brain opened on this cell before RESTART, so an empty cell shows that the board was
    // cleared.
    EXPECT_EQ(session.StoneAt({8, 8}), Stone::kEmpty);

    // END has no answer, so nothing is awaited after it; later output is ignored and later
    // commands give no lines.
    EXPECT_EQ(session.End(), Lines{"END"});
    EXPECT_FALSE(session.AwaitingReply());
    EXPECT_EQ(OnlyReply(session, "7,7").kind, Kind::kIgnored);
    EXPECT_EQ(session.AskAbout(), Lines{});
}

// Where the session stands when the brain's line comes.
enum class Awaiting { kStart19, kRestart, kTurn, kAbout, kNothing, kEnded };

// Brings a new session to one of the states above. The lines the commands return are dropped,
// since only the state matters here.
void Prepare(ManagerSession& session, Awaiting awaiting) {
    switch (awaiting) {
        case Awaiting::kStart19:
            session.Start(19);
            break;
        case Awaiting::kRestart:
            StartGame(session);
            session.Restart();
            break;
        case Awaiting::kTurn:
            // The opponent's cross on the centre, 7,7 on the wire.
            StartGame(session);
            session.AskMove(std::vector<BoardCell>{{8, 8}});
            break;
        case Awaiting::kAbout:
            // ABOUT needs no game, so there is no Start before it.
            session.AskAbout();
            break;
        case Awaiting::kNothing:
            // The OK has been taken, so a game is open and nothing is awaited.
            StartGame(session);
            break;
        case Awaiting::kEnded:
            StartGame(session);
            session.AskMove(std::vector<BoardCell>{{8, 8}});
            // END comes while a move is still owed, so the row for this state tests a late answer.
            session.End();
            break;
    }
}

TEST(ManagerSession, TellsWhatEachLineMeans) {
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    // Plain text in the table: GCC 12 at -O3 takes strings built in a long table for unread.
    struct Said {
        const char* text;
        // Set when the line lost its tail. Such a line is junk even if the part kept reads as a
        // move, while a cut MESSAGE is still ignored with its text.
        bool cut = false;
    };
    struct Case {
        const char* name;
        Awaiting awaiting;
        Said line;
        Kind kind;
        // Checked in every row. A reply that names a move carries its cell even when the move is
        // off the board or unexpected; junk carries the default cell.
        BoardCell cell{};
        // Left empty, it means the row doesn't check the text.
        std::string_view text{};
    };
    // On the 15 x 15 board 15,3 becomes column 16 and 3,-1 becomes row 0, both just outside.
    // 2147483647 stays at the largest int instead of overflowing, while 99999999999 doesn't fit an
    // int and makes the line junk.
    const Case cases[] = {
        {"a move", Awaiting::kTurn, {"6,7"}, Kind::kMove, {7, 8}},
        {"a move with blanks", Awaiting::kTurn, {" 6 , 7 "}, Kind::kMove, {7, 8}},
        {"onto the opponent's stone", Awaiting::kTurn, {"7,7"}, Kind::kMoveOntoStone, {8, 8}},
        {"off the board to the right", Awaiting::kTurn, {"15,3"}, Kind::kMoveOffBoard, {16, 4}},
        {"off the board above", Awaiting::kTurn, {"3,-1"}, Kind::kMoveOffBoard, {4, 0}},
        {"off any board", Awaiting::kTurn, {"2147483647,0"}, Kind::kMoveOffBoard, {kMaxInt, 1}},
        {"a number too big for a move", Awaiting::kTurn, {"99999999999,0"}, Kind::kJunk},
        {"three numbers", Awaiting::kTurn, {"1,2,3"}, Kind::kJunk},
        {"junk", Awaiting::kTurn, {"hello"}, Kind::kJunk, {}, "hello"},
        {"junk of control bytes", Awaiting::kTurn, {"\x01\xff 7,7"}, Kind::kJunk, {}, "?? 7,7"},
        {"a cut line", Awaiting::kTurn, {"7,7", true}, Kind::kJunk, {}, "7,7"},
        {"SUGGEST is not played", Awaiting::kTurn, {"SUGGEST 6,7"}, Kind::kJunk},
        {"ERROR to START",
         Awaiting::kStart19,
         {"ERROR unsupported size"},
         Kind::kRefused,
         {},
         "ERROR unsupported size"},
        {"UNKNOWN to RESTART",
         Awaiting::kRestart,
         {"UNKNOWN RESTART"},
         Kind::kRefused,
         {},
         "UNKNOWN RESTART"},
        {"ERROR to TURN", Awaiting::kTurn, {"error no move"}, Kind::kRefused, {}, "error no move"},
        {"UNKNOWN to ABOUT", Awaiting::kAbout, {"UNKNOWN"}, Kind::kRefused, {}, "UNKNOWN"},
        {"ok in lower case", Awaiting::kStart19, {"ok"}, Kind::kOk},
        {"MESSAGE while thinking",
         Awaiting::kTurn,
         {"MESSAGE depth 12"},
         Kind::kIgnored,
         {},
         "depth 12"},
        {"DEBUG while thinking", Awaiting::kTurn, {"debug eval +3"}, Kind::kIgnored, {}, "eval +3"},
        {"an overlong MESSAGE", Awaiting::kTurn, {"MESSAGE ...", true}, Kind::kIgnored, {}, "..."},
        {"a blank line", Awaiting::kTurn, {"  "}, Kind::kIgnored},
        {"a complaint about INFO", Awaiting::kTurn, {"UNKNOWN INFO game_type 0"}, Kind::kIgnored},
        {"a move when none is awaited", Awaiting::kNothing, {"6,7"}, Kind::kUnexpected, {7, 8}},
        {"OK when none is awaited", Awaiting::kNothing, {"OK"}, Kind::kUnexpected},
        {"ERROR when none is awaited", Awaiting::kNothing, {"ERROR x"}, Kind::kUnexpected},
        {"ABOUT pairs when none is awaited",
         Awaiting::kNothing,
         {R"(name="x")"},
         Kind::kUnexpected},
        {"OK when a move is awaited", Awaiting::kTurn, {"OK"}, Kind::kUnexpected},
        {"a move when OK is awaited", Awaiting::kStart19, {"9,9"}, Kind::kUnexpected, {10, 10}},
        {"a move when ABOUT is awaited: the brain has no name",
         Awaiting::kAbout,
         {"9,9"},
         Kind::kAbout},
        {"no pairs when ABOUT is awaited", Awaiting::kAbout, {"Pela 1.2"}, Kind::kAbout},
        {"a move after END", Awaiting::kEnded, {"6,7"}, Kind::kIgnored},
    };
    for (const Case& c : cases) {
        ManagerSession session;
        Prepare(session, c.awaiting);
        // Taken before Handle, which clears the request when the line answers it.
        const BrainRequest awaited = session.Awaited();
        // Handle gets a line already split off, so the table can set the cut mark without sending
        // an overlong line.
        const BrainReply reply = session.Handle(BrainLine{c.line.text, c.line.cut});
        EXPECT_EQ(reply.kind, c.kind) << c.name;
        EXPECT_EQ(reply.request, awaited) << c.name;
        EXPECT_EQ(reply.cell, c.cell) << c.name;
        if (!c.text.empty()) {
            EXPECT_EQ(reply.text, c.text) << c.name;
        }
        // Only an answer takes the request off; whatever else comes leaves it awaited.
        const bool answers =
            c.kind != Kind::kIgnored && c.kind != Kind::kJunk && c.kind != Kind::kUnexpected;
        // Refusals and illegal moves are answers too: after 7,7 onto the opponent's stone nothing
        // is awaited any more.
        EXPECT_EQ(session.Awaited(), answers ? BrainRequest::kNone : awaited) << c.name;
        // The board changes only by the brain's legal move.
        const BoardCell brainCell{7, 8};
        // One cell serves the whole table because each row expecting a legal move answers 6,7,
        // which is cell 7,8.
        EXPECT_EQ(session.StoneAt(brainCell) == Stone::kBrain, c.kind == Kind::kMove) << c.name;
    }
}

TEST(ManagerSession, RefusalsCloseTheGameOrForgetTheBrainsBoard) {
    ManagerSession refusedStart;
    refusedStart.Start(19);
    ASSERT_EQ(OnlyReply(refusedStart, "ERROR unsupported size").kind, Kind::kRefused);
    EXPECT_EQ(refusedStart.AskMove({}), Lines{}) << "no game to move in";
    // A refused START closes only that game; the same session can try another size.
    EXPECT_EQ(refusedStart.Start(15), Lines{"START 15"});

    // After a refused or wrong move the brain's board is unknown: the next position goes as
    // BOARD, even one that TURN could give from the session's board.
    for (const char* answer : {"ERROR busy", "20,20", "-1,3"}) {
        ManagerSession session;
        StartGame(session);
        session.AskMove({});
        OnlyReply(session, answer);
        // There are no INFO lines in front, because the AskMove above already took them.
        EXPECT_EQ(session.AskMove(std::vector<BoardCell>{{8, 8}}),
                  (Lines{"BOARD", "7,7,2", "DONE"}))
            << answer;
    }
}

TEST(ManagerSession, DropsTheAnswerToAPositionThatHasChanged) {
    ManagerSession session;
    StartGame(session);
    // The player takes his move back while the brain thinks, and plays elsewhere.
    EXPECT_EQ(session.AskMove(std::vector<BoardCell>{{8, 8}}), Concat(kInfo, {"TURN 7,7"}));
    // The second question goes out at once, without waiting for the first answer, which the brain
    // still owes.
    EXPECT_EQ(session.AskMove(std::vector<BoardCell>{{3, 3}}), (Lines{"BOARD", "2,2,2", "DONE"}));
    // Answers come in the order of the questions: 8,8 belongs to the outdated TURN and is dropped,
    // and 7,7 answers the BOARD.
    const std::vector<BrainReply> replies = Replies(session, "8,8\r\n7,7\r\n");
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].kind, Kind::kDropped);
    EXPECT_EQ(replies[1].kind, Kind::kMove);
    EXPECT_EQ(session.StoneAt({9, 9}), Stone::kEmpty) << "the dropped move is not played";
    // This cell was the opponent's in the position that was given up; the board follows the latest
    // one.
    EXPECT_EQ(session.StoneAt({8, 8}), Stone::kBrain);
    EXPECT_EQ(session.StoneAt({3, 3}), Stone::kOpponent);

    // A new game gives up a move and an OK still owed, but not an ABOUT.
    session.AskMove(std::vector<BoardCell>{{3, 3}, {8, 8}, {4, 4}});
    // The move for 4,4 is still owed here, and START 19 adds an OK.
    session.Start(19);
    session.AskAbout();
    // This overtakes the OK for START 19. Four answers are now due in order: the old move and that
    // OK, both to be dropped, then ABOUT, then the answer to RESTART.
    session.Restart();
    const std::vector<BrainReply> late =
        Replies(session, "5,5\r\nOK\r\nname=\"Late\"\r\nERROR no restart\r\n");
    ASSERT_EQ(late.size(), 4u);
    EXPECT_EQ(late[0].kind, Kind::kDropped);
    EXPECT_EQ(late[1].kind, Kind::kDropped);
    EXPECT_EQ(late[2].kind, Kind::kAbout);
    EXPECT_EQ(late[3].kind, Kind::kRefused);
    // Neither the dropped OK nor the refused RESTART takes back the size given to Start.
    EXPECT_EQ(session.BoardSize(), 19);
    EXPECT_EQ(session.StoneAt({6, 6}), Stone::kEmpty);
}

TEST(ManagerSession, AsksWithTurnOnlyWhenTheBrainKnowsTheRest) {
    struct Case {
        const char* name;
        std::vector<BoardCell> moves;
        // The last line is enough to tell the two forms apart: TURN stands alone at the end, while
        // BOARD finishes with DONE.
        std::string last;
    };
    // The brain opened on the centre (8,8) and the player answered on 9,8; the brain's answer
    // 10,8 stands. Then the game is asked about again.
    const Case cases[] = {
        {"one new stone of the opponent's", {{8, 8}, {9, 8}, {10, 8}, {1, 1}}, "TURN 0,0"},
        {"one stone taken back", {{8, 8}, {9, 8}}, "DONE"},
        {"another stone of the brain's", {{8, 8}, {9, 8}, {11, 8}, {1, 1}}, "DONE"},
        {"the brain plays the other side", {{8, 8}, {9, 8}, {10, 8}}, "DONE"},
        {"two new stones", {{8, 8}, {9, 8}, {10, 8}, {1, 1}, {2, 2}, {3, 3}}, "DONE"},
    };
    for (const Case& c : cases) {
        ManagerSession session;
        StartGame(session);
        session.AskMove({});
        // On the wire 7,7 is cell 8,8, and the 9,7 below is cell 10,8.
        OnlyReply(session, "7,7");
        session.AskMove(std::vector<BoardCell>{{8, 8}, {9, 8}});
        OnlyReply(session, "9,7");
        // Sides are counted back from the last cell. With three cells the last, 10,8, would be the
        // opponent's, so every stone changes sides and the whole board must go.
        EXPECT_EQ(session.AskMove(c.moves).back(), c.last) << c.name;
    }
}

TEST(ManagerSession, SendsNothingItCannotSendRightly) {
    ManagerSession fresh;
    EXPECT_EQ(fresh.AskMove({}), Lines{}) << "before START";
    EXPECT_EQ(fresh.Restart(), Lines{}) << "before START";
    EXPECT_EQ(fresh.Start(4), Lines{});
    EXPECT_EQ(fresh.Start(27), Lines{});
    // A size that is turned down must leave no request behind, or the session would wait for an
    // answer to a line never sent.
    EXPECT_FALSE(fresh.AwaitingReply());

    ManagerSession session;
    // The OK is never fed in, yet a valid position below still gets its lines. The empty results
    // therefore come from the positions themselves.
    session.Start(5);
    // Column 6 and column 0 lie outside a board of 5, and the other two rows repeat a cell.
    const std::vector<std::vector<BoardCell>> wrong{
        {{6, 1}}, {{0, 1}}, {{2, 2}, {2, 2}}, std::vector<BoardCell>(25, BoardCell{})};
    for (const auto& moves : wrong) {
        EXPECT_EQ(session.AskMove(moves), Lines{});
    }
    std::vector<BoardCell> allButOne;
    for (int i = 0; i < 24; ++i) {
        // Fills row by row: 0 gives 1,1, 4 gives 5,1, 5 gives 1,2 and 23 gives 4,5, so only 5,5
        // stays free.
        allButOne.push_back({i % 5 + 1, i / 5 + 1});
    }
    EXPECT_EQ(session.AskMove(allButOne).back(), "DONE") << "the last free cell is left";
    allButOne.push_back({5, 5});
    // With 25 stones on 25 cells the brain would have no move to answer with.
    EXPECT_EQ(session.AskMove(allButOne), Lines{}) << "a full board";

    session.End();
    EXPECT_EQ(session.Start(15), Lines{});
    EXPECT_EQ(session.End(), Lines{});
}

TEST(ManagerSession, KnowsAMegabyteOfJunkAfterItsFirstKilobyte) {
    ManagerSession session;
    session.Start(15);
    // There is no line end in these bytes, yet the reply must come at once: a brain that never
    // ends its line would otherwise go unnoticed.
    session.Receive(std::string(2000, '\xff'));
    const std::optional<BrainReply> reply = session.NextReply();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->kind, Kind::kJunk);
    EXPECT_EQ(reply->text, std::string(60, '?') + "...");
    // 512 chunks of 2048 bytes make 1048576 bytes, all belonging to the line already reported.
    // They must bring no second reply and take up no memory.
    for (int i = 0; i < 512; ++i) {
        session.Receive(std::string(2048, 'j'));
        ASSERT_FALSE(session.NextReply().has_value());
        ASSERT_EQ(session.HeldBytes(), 0u);
    }
    // Junk is no answer, so the OK for START is still due.
    EXPECT_EQ(session.Awaited(), BrainRequest::kStart);
    // The first CR LF ends the long line and must give no reply of its own; without it the OK
    // would be swallowed as more of that line.
    EXPECT_EQ(Replies(session, "\r\nOK\r\n").front().kind, Kind::kOk);
}

TEST(ManagerSession, TakesALastLineWithoutItsEndWhenTheOutputCloses) {
    ManagerSession session;
    session.Start(15);
    // The answer is split over two chunks, so the session has to join them and hold back until the
    // line ends.
    session.Receive("O");
    session.Receive("K");
    EXPECT_FALSE(session.NextReply().has_value());
    // Closing the output stands in for the missing line end.
    session.OutputEnded();
    const std::optional<BrainReply> reply = session.NextReply();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->kind, Kind::kOk);
}

}  // namespace
}  // namespace zeltrin
