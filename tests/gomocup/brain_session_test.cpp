#include "gomocup/brain_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "computer/searcher.h"
#include "gomocup/command_text.h"

namespace zeltrin {
namespace {

using Lines = std::vector<std::string>;

Lines Feed(BrainSession& session, const Lines& script) {
    Lines replies;
    for (const std::string& line : script) {
        for (std::string& reply : session.Handle(line)) {
            replies.push_back(std::move(reply));
        }
    }
    return replies;
}

Lines RunFresh(const Lines& script) {
    BrainSession session;
    return Feed(session, script);
}

Lines Concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An expected "ERROR" or "MESSAGE" stands for any reply of that kind; the text is free.
void ExpectReplies(const Lines& actual, const Lines& expected, std::string_view name) {
    ASSERT_EQ(actual.size(), expected.size()) << name << ": " << testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (expected[i] == "ERROR" || expected[i] == "MESSAGE") {
            EXPECT_TRUE(actual[i].starts_with(expected[i] + " ")) << name << ": " << actual[i];
        } else {
            EXPECT_EQ(actual[i], expected[i]) << name << ", reply " << i;
        }
    }
}

// Everything a refused command must leave alone: the board, the turn, the tables' bookkeeping,
// the generator and the settings.
std::string Snapshot(const BrainSession& session) {
    const GameEngine& engine = session.Engine();
    std::string text =
        std::to_string(engine.BoardSize()) + "/" + std::to_string(engine.SideToMove()) + "/" +
        std::to_string(engine.GameOver()) + "/" + std::to_string(engine.LiveLineCount()) + "/" +
        std::to_string(engine.RandomState()) + "/" + std::to_string(session.Aggressiveness()) + "/";
    for (int column = 1; column <= engine.BoardSize(); ++column) {
        for (int row = 1; row <= engine.BoardSize(); ++row) {
            text += static_cast<char>('0' + engine.Cells(column, row));
        }
    }
    return text;
}

// The version is the build's, as Vazuzive --version gives it.
const std::string kAbout = "name=\"Zeltrin\", version=\"" ZELTRIN_PROJECT_VERSION
                           "\", author=\"Zeltrin developers\", country=\"CZ\"";

// The brain (cross, to move) has four in a row at the top edge and wins with 4,0.
const Lines kBrainWins{"START 19", "BOARD",  "0,0,1",  "1,0,1",  "2,0,1", "3,0,1",
                       "0,10,2",   "1,10,2", "2,10,2", "3,10,2", "DONE"};
// The opponent's open four: the brain blocks 4,5 and the opponent can still make five at 9,5.
const Lines kOpenFour{"START 19", "BOARD",   "5,5,2",   "6,5,2",  "7,5,2", "8,5,2",
                      "18,18,1",  "16,18,1", "14,18,1", "0,18,1", "DONE"};
// A 5 x 5 game in which the opponent's 2,3 closes the last window either side could still
// complete: the window game's early draw, with eleven cells left.
const Lines kDrawNext{"START 5",  "BEGIN",    "TURN 4,2", "TURN 1,0",
                      "TURN 3,0", "TURN 0,4", "TURN 3,3", "TURN 4,1"};
// The position kDrawNext reaches with 2,3 played, stones listed side by side: the brain's
// crosses, then the opponent's circles.
const Lines kEarlyDrawBoard{"BOARD", "2,2,1", "4,0,1", "1,3,1", "3,1,1", "0,1,1", "2,1,1", "2,4,1",
                            "4,2,2", "1,0,2", "3,0,2", "0,4,2", "3,3,2", "4,1,2", "2,3,2", "DONE"};

// A full 5 x 5 board without a five (rows XXOOX, OOXXO, ...); the brain would have the circles.
const Lines kFullBoard{"0,0,2", "1,0,2", "2,0,1", "3,0,1", "4,0,2", "0,1,1", "1,1,1",
                       "2,1,2", "3,1,2", "4,1,1", "0,2,2", "1,2,2", "2,2,1", "3,2,1",
                       "4,2,2", "0,3,1", "1,3,1", "2,3,2", "3,3,2", "4,3,1", "0,4,2",
                       "1,4,2", "2,4,1", "3,4,1", "4,4,2"};
// The same board with 3,4 and 4,4 empty; the brain, to move, takes 3,4.
const Lines kAllButTwo(kFullBoard.begin(), kFullBoard.end() - 2);

Lines Board(const Lines& stones) {
    return Concat(Concat({"BOARD"}, stones), {"DONE"});
}

TEST(BrainSession, AnswersScriptedTranscripts) {
    struct Case {
        const char* name;
        Lines script;
        Lines replies;
    };
    const Case cases[] = {
        {"the first move is the centre", {"START 19", "BEGIN"}, {"OK", "9,9"}},
        // A1 for the cross is answered with A4, as in the window program's first game.
        {"first reply to a corner", {"START 19", "TURN 0,0"}, {"OK", "0,3"}},
        {"any case, blanks and empty lines",
         {"start 19", "", "   ", "\tTurn  0,0 "},
         {"OK", "0,3"}},
        {"square RECTSTART", {"RECTSTART 19,19", "TURN 0,0"}, {"OK", "0,3"}},
        {"small board", {"START 5", "BEGIN"}, {"OK", "2,2"}},
        {"RESTART empties the board",
         {"START 15", "BEGIN", "RESTART", "BEGIN"},
         {"OK", "7,7", "OK", "7,7"}},
        {"ABOUT before START", {"ABOUT"}, {kAbout}},
        {"INFO is never answered",
         {"INFO timeout_turn 5000", "INFO timeout_match 100000", "INFO max_memory 0",
          "INFO time_left 1000", "INFO game_type 1", "INFO rule 1", "INFO evaluate 1,1",
          "INFO folder /tmp", "INFO colour blue", "INFO aggressiveness 9"},
         {}},
        {"unknown commands are echoed",
         {"PLAY 1,1", "1,2,1"},
         {"UNKNOWN PLAY 1,1", "UNKNOWN 1,2,1"}},
        {"brain wins, then no more moves",
         Concat(kBrainWins, {"TURN 5,5"}),
         {"OK", "4,0", "ERROR"}},
        {"a command breaks a BOARD set-up off and is answered too",
         {"START 15", "BOARD", "0,0,1", "ABOUT", "BEGIN"},
         {"OK", "ERROR", kAbout, "7,7"}},
        {"nothing after END", {"START 19", "END", "BEGIN", "ABOUT"}, {"OK"}},
        {"END inside a BOARD set-up", {"START 19", "BOARD", "END", "DONE"}, {"OK"}},
    };
    for (const Case& c : cases) {
        ExpectReplies(RunFresh(c.script), c.replies, c.name);
    }
}

// Replies quote what they refuse, and a manager logs or shows them: junk bytes come back as
// one short line of printable text, whichever reply quotes them.
TEST(BrainSession, JunkIsQuotedAsShortPrintableText) {
    using namespace std::string_literals;
    const std::string junk = "\x1b]0;owned\x07\0\xff\xfe\x01"s + std::string(500, 'z');
    const Lines script{junk,    "START 19",     "TURN " + junk, "TAKEBACK " + junk,
                       "BOARD", "1,1,1" + junk, "DONE",         "\x1b[2J\r"};
    const Lines replies = RunFresh(script);
    ExpectReplies(replies, {replies.front(), "OK", "ERROR", "ERROR", "ERROR", "UNKNOWN ?[2J?"},
                  "junk");
    for (const std::string& reply : replies) {
        EXPECT_LE(reply.size(), 120u) << reply;
        EXPECT_TRUE(std::all_of(reply.begin(), reply.end(), [](char c) {
            return c >= ' ' && c <= '~';
        })) << testing::PrintToString(reply);
    }
    EXPECT_EQ(replies.front(), "UNKNOWN ?]0;owned?????" + std::string(kMaxEchoLength - 14, 'z') +
                                   std::string(kEchoCut));
}

// Stones the brain's opponent (field 2) or the brain (field 1) keeps well away from the rest,
// two cells apart on the bottom row of a 19 x 19 board.
Lines FarStones(int count, int field) {
    Lines stones;
    for (int i = 0; i < count; ++i) {
        stones.push_back(std::to_string(2 * i) + ",18," + std::to_string(field));
    }
    return stones;
}

// A manager ends a game only at a five under its rule or on a full board, and expects a move
// for every position short of that.
TEST(BrainSession, PlaysOnUntilAFiveOrAFullBoard) {
    struct Case {
        const char* name;
        Lines before;  // its replies are not looked at
        Lines probe;
        Lines replies;
    };
    // The opponent's six on the top row; the brain has the circles.
    const Lines sixOnBoard =
        Board(Concat({"0,0,2", "1,0,2", "2,0,2", "3,0,2", "4,0,2", "5,0,2"}, FarStones(5, 1)));
    // The brain (crosses) has four with a gap that would make six on the top row, and four on
    // row 10 with one open end: only 14,10 makes exactly five.
    const Lines overlineOrFive =
        Board(Concat({"0,0,1", "1,0,1", "2,0,1", "3,0,1", "5,0,1", "10,10,1", "11,10,1", "12,10,1",
                      "13,10,1", "9,10,2"},
                     FarStones(8, 2)));
    // The opponent (crosses) makes exactly five at 9,5 next; the brain (circles) could instead
    // make a double four at 13,12, which at aggressiveness 16 is worth more.
    const Lines fiveToBlock = Board(Concat({"5,5,2", "6,5,2", "7,5,2", "8,5,2", "4,5,1", "10,12,1",
                                            "11,12,1", "12,12,1", "13,9,1", "13,10,1", "13,11,1"},
                                           FarStones(4, 2)));
    const Case cases[] = {
        {"a TURN that brings the early draw", kDrawNext, {"TURN 2,3"}, {"0,2"}},
        {"the same position through BOARD", {"START 5"}, kEarlyDrawBoard, {"0,3"}},
        {"rule 1: a six on the board", {"START 19", "INFO rule 1"}, sixOnBoard, {"5,18"}},
        {"rule 1: a TURN that makes six",
         Concat({"START 19", "INFO rule 1"},
                Board(Concat({"0,0,2", "1,0,2", "2,0,2", "4,0,2", "5,0,2"}, FarStones(5, 1)))),
         {"TURN 3,0"},
         {"3,18"}},
        {"rule 0: the gap makes six and wins", {"START 19"}, overlineOrFive, {"4,0"}},
        {"rule 1: exactly five instead of six",
         {"START 19", "INFO rule 1"},
         overlineOrFive,
         {"14,10"}},
        {"rule 0: the double four outweighs blocking",
         {"START 19", "INFO aggressiveness 16"},
         fiveToBlock,
         {"13,12"}},
        {"rule 1: the opponent's exact five is blocked first",
         {"START 19", "INFO aggressiveness 16", "INFO rule 1"},
         fiveToBlock,
         {"9,5"}},
        {"INFO with invalid values, then START answered",
         {},
         {"INFO aggressiveness 99", "INFO aggressiveness high", "INFO rule -1", "INFO rule x",
          "INFO rule 99999999999", "INFO timeout_turn", "INFO", "START 15"},
         {"OK"}},
        {"a rule the brain does not play is played by its exact-five bit, said once",
         {},
         {"INFO rule 4", "START 15", "INFO rule 4", "BEGIN", "INFO rule 5", "INFO rule 5"},
         {"MESSAGE", "OK", "7,7", "MESSAGE"}},
    };
    for (const Case& c : cases) {
        BrainSession session;
        Feed(session, c.before);
        ExpectReplies(Feed(session, c.probe), c.replies, c.name);
    }
}

TEST(BrainSession, EndFinishesWithoutAReply) {
    BrainSession session;
    EXPECT_FALSE(session.Finished());
    EXPECT_TRUE(session.Handle("end").empty());
    EXPECT_TRUE(session.Finished());
}

TEST(BrainSession, RefusedCommandsLeaveTheGameAsItWas) {
    struct Case {
        const char* name;
        Lines before;
        Lines bad;  // answered with exactly one ERROR
    };
    const Lines inGame{"START 15", "BEGIN", "TURN 0,0"};  // 7,7 and 0,0 taken
    const Case cases[] = {
        {"BEGIN before START", {}, {"BEGIN"}},
        {"TURN before START", {}, {"TURN 0,0"}},
        {"RESTART before START", {}, {"RESTART"}},
        {"TAKEBACK before START", {}, {"TAKEBACK 0,0"}},
        {"BOARD before START", {}, {"BOARD", "0,0,1", "DONE"}},
        {"DONE without BOARD", inGame, {"DONE"}},
        {"board too small", inGame, {"START 4"}},
        {"board too large", inGame, {"START 27"}},
        {"size not a number", inGame, {"START 19x"}},
        {"size missing", inGame, {"START"}},
        {"size overflows", inGame, {"START 99999999999999999999"}},
        {"RECTSTART not square", inGame, {"RECTSTART 19,20"}},
        {"RECTSTART too large", inGame, {"RECTSTART 30,30"}},
        {"RECTSTART one number", inGame, {"RECTSTART 19"}},
        {"TURN off the right edge", inGame, {"TURN 15,3"}},
        {"TURN off the top", inGame, {"TURN 3,-1"}},
        {"TURN on the brain's stone", inGame, {"TURN 7,7"}},
        {"TURN on the opponent's stone", inGame, {"TURN 0,0"}},
        {"TURN one number", inGame, {"TURN 3"}},
        {"TURN three numbers", inGame, {"TURN 1,2,3"}},
        {"TURN not numbers", inGame, {"TURN a,b"}},
        {"TURN trailing junk", inGame, {"TURN 1,2;"}},
        {"TURN overflow", inGame, {"TURN 4294967297,1"}},
        {"BEGIN on a board with stones", inGame, {"BEGIN"}},
        {"TURN after the game is over", kBrainWins, {"TURN 5,5"}},
        {"TURN that makes the opponent's five", kOpenFour, {"TURN 9,5"}},
        {"TAKEBACK of an earlier stone", inGame, {"TAKEBACK 0,0"}},
        {"TAKEBACK of an empty cell", inGame, {"TAKEBACK 5,5"}},
        {"TAKEBACK off the board", inGame, {"TAKEBACK 15,15"}},
        {"TAKEBACK on an empty board", {"START 15"}, {"TAKEBACK 7,7"}},
        {"overlong line", inGame, {"TURN 1,1" + std::string(1100, ' ')}},
        {"BOARD stone of a continuous game", inGame, {"BOARD", "1,1,3", "DONE"}},
        {"BOARD field 0", inGame, {"BOARD", "1,1,0", "DONE"}},
        {"BOARD stone off the board", inGame, {"BOARD", "15,1,1", "DONE"}},
        {"BOARD two stones on one cell", inGame, {"BOARD", "1,1,1", "1,1,2", "DONE"}},
        {"BOARD malformed line", inGame, {"BOARD", "1,1", "2,2,2", "DONE"}},
        {"BOARD overlong line", inGame, {"BOARD", std::string(2000, '1'), "DONE"}},
        {"BOARD brain two stones ahead", inGame, {"BOARD", "1,1,1", "2,2,1", "DONE"}},
        {"BOARD opponent two stones ahead", inGame, {"BOARD", "1,1,2", "2,2,2", "DONE"}},
        {"BOARD with a five already",
         inGame,
         {"BOARD", "0,0,2", "1,0,2", "2,0,2", "3,0,2", "4,0,2", "0,5,1", "2,5,1", "4,5,1", "6,5,1",
          "8,5,1", "DONE"}},
        {"BOARD with the board full", {"START 5"}, Board(kFullBoard)},
        {"TURN that fills the board", Concat({"START 5"}, Board(kAllButTwo)), {"TURN 4,4"}},
    };
    for (const Case& c : cases) {
        BrainSession session;
        Feed(session, c.before);
        const std::string before = Snapshot(session);
        ExpectReplies(Feed(session, c.bad), {"ERROR"}, c.name);
        EXPECT_EQ(Snapshot(session), before) << c.name;
    }
}

TEST(BrainSession, BoardSetUpDoesNotDependOnTheOrderOfStones) {
    // Brain (circle) to move: the opponent has one stone more.
    const Lines stones{"9,9,2", "10,9,1", "9,10,2", "8,8,1", "11,11,2", "10,10,1", "9,8,2"};
    const Lines reversed(stones.rbegin(), stones.rend());
    BrainSession inOrder;
    BrainSession inReverse;
    const Lines a = Feed(inOrder, Concat(Concat({"START 19", "BOARD"}, stones), {"DONE"}));
    const Lines b = Feed(inReverse, Concat(Concat({"START 19", "BOARD"}, reversed), {"DONE"}));
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Snapshot(inOrder), Snapshot(inReverse));
    EXPECT_EQ(inOrder.Engine().SideToMove(), kCross);  // the brain played the circle
}

TEST(BrainSession, TakebackRestoresThePositionExactly) {
    // The brain's reply depends on the position and on how far the generator has run, and a
    // takeback cannot rewind the generator. So the session that takes back is compared with a
    // session that reaches the same position with the generator just as far along (361 draws
    // for the opening move on the empty board, then 359 for a reply to two stones), without
    // any takeback. If the takeback left anything of the removed stones in the tables, the
    // replies would part.
    BrainSession withTakeback;
    const Lines first = Feed(withTakeback, {"START 19", "BEGIN", "TURN 0,0"});
    ASSERT_EQ(first.size(), 3u);
    const Lines takeback = Feed(withTakeback, {"TAKEBACK " + first[2], "TAKEBACK 0,0", "TURN 0,0"});

    BrainSession withoutTakeback;
    const Lines direct =
        Feed(withoutTakeback, {"START 19", "BEGIN", "BOARD", "0,18,1", "18,18,2", "DONE", "RESTART",
                               "BOARD", "9,9,1", "0,0,2", "DONE"});
    ASSERT_EQ(takeback.size(), 3u);
    ASSERT_EQ(direct.size(), 5u);
    EXPECT_EQ(takeback[0], "OK");
    EXPECT_EQ(takeback[1], "OK");
    EXPECT_EQ(takeback[2], direct[4]);
    EXPECT_EQ(Snapshot(withTakeback), Snapshot(withoutTakeback));
}

TEST(BrainSession, TakebacksAfterARefusedSetUpWalkBackTheGameBeforeIt) {
    // The set-up is tried on the game's own engine: refused, it must give back the game before
    // it so exactly that take backs and moves go on as in a session that never saw it.
    const Lines fiveOnBoard = Board(
        {"0,0,2", "1,0,2", "2,0,2", "3,0,2", "4,0,2", "0,5,1", "2,5,1", "4,5,1", "6,5,1", "8,5,1"});
    struct Case {
        const char* name;
        Lines game;
        Lines after;  // "TAKEBACK" alone takes back the brain's last reply
    };
    const Case cases[] = {
        {"a game in progress",
         {"START 15", "BEGIN", "TURN 0,0"},
         {"TAKEBACK", "TAKEBACK 0,0", "TURN 0,0", "TURN 5,5"}},
        {"a game the brain won", kBrainWins, {"TAKEBACK", "TAKEBACK 3,10", "TURN 3,10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrainSession plain;
        BrainSession refused;
        const Lines replies = Feed(plain, c.game);
        ASSERT_EQ(Feed(refused, c.game), replies);
        ExpectReplies(Feed(refused, fiveOnBoard), {"ERROR"}, c.name);
        for (std::string line : c.after) {
            if (line == "TAKEBACK") {
                line += " " + replies.back();
            }
            EXPECT_EQ(Feed(refused, {line}), Feed(plain, {line})) << line;
            EXPECT_EQ(Snapshot(refused), Snapshot(plain)) << line;
        }
    }
}

TEST(BrainSession, TakebackReopensADecidedGame) {
    BrainSession session;
    Feed(session, kBrainWins);
    ASSERT_TRUE(session.Engine().GameOver());
    ExpectReplies(Feed(session, {"TAKEBACK 4,0", "TAKEBACK 3,10"}), {"OK", "OK"}, "takeback");
    EXPECT_FALSE(session.Engine().GameOver());
    EXPECT_EQ(session.Engine().Cells(5, 1), kNoSide);
    EXPECT_EQ(session.Engine().SideToMove(), kCircle);
}

TEST(BrainSession, AggressivenessDecidesBetweenBlockingAndBuilding) {
    // The brain (circle) has an open three; the opponent's three with a crossing two is worth
    // a little more at 8,12. Counting its own chances at 20/16 the brain blocks; at 32/16 it
    // extends its own three.
    const Lines board{"BOARD",  "5,2,1",  "6,2,1",  "7,2,1",  "18,18,1", "5,12,2",
                      "6,12,2", "7,12,2", "8,13,2", "8,14,2", "DONE"};
    EXPECT_EQ(RunFresh(Concat({"START 19"}, board)), (Lines{"OK", "8,12"}));
    EXPECT_EQ(RunFresh(Concat({"START 19", "INFO aggressiveness 16"}, board)),
              (Lines{"OK", "4,2"}));
    EXPECT_EQ(RunFresh(Concat({"INFO aggressiveness 16", "START 19", "RESTART"}, board)),
              (Lines{"OK", "OK", "4,2"}))
        << "the setting outlives a new game";
    EXPECT_EQ(RunFresh(Concat({"START 19", "INFO aggressiveness 99"}, board)), (Lines{"OK", "4,2"}))
        << "a value above the range counts as its top";
}

// --- the searching levels ---------------------------------------------------------------------

// The game the brain has been told of, as the search sees it.
Position PositionOf(const BrainSession& session, GameRules rules) {
    const auto moves = session.Engine().Moves();
    return {session.Engine().BoardSize(), std::vector<BoardCell>(moves.begin(), moves.end()),
            rules};
}

TEST(BrainSession, LevelsComeFromTheCommandLineOrInfoBroughtIntoRange) {
    EXPECT_EQ(BrainSession().Level(), 0);
    EXPECT_EQ(BrainSession(2).Level(), 2);
    EXPECT_EQ(BrainSession(7).Level(), 4);
    BrainSession session;
    const struct {
        const char* line;
        int level;
    } cases[] = {{"INFO level 2", 2},  {"INFO LEVEL 9", 4}, {"INFO level -4", 0},
                 {"INFO level 1", 1},  {"INFO level x", 1}, {"INFO level", 1},
                 {"INFO level 3 4", 1}};
    for (const auto& c : cases) {
        EXPECT_TRUE(session.Handle(c.line).empty()) << "INFO is never answered";
        EXPECT_EQ(session.Level(), c.level) << c.line;
    }
}

TEST(BrainSession, SearchingLevelsPlayTheSearchersMoveUnderTheRuleInForce) {
    const GameRules managersRules{FiveRule::kFiveOrMore, false};
    for (const int level : {1, 2, 3, 4}) {
        SCOPED_TRACE(level);
        BrainSession session(level >= 3 ? 0 : level);
        if (level >= 3) {
            Feed(session, {"INFO level " + std::to_string(level)});
        }
        Feed(session, {"START 15"});
        Searcher searcher;
        const BoardCell opponent[] = {{8, 8}, {9, 9}, {7, 7}, {10, 10}, {6, 6}, {8, 10}};
        for (int turn = 0; turn < 3; ++turn) {
            BoardCell cell = opponent[0];
            for (const BoardCell candidate : opponent) {
                if (session.Engine().Cells(candidate.column, candidate.row) == kNoSide) {
                    cell = candidate;
                    break;
                }
            }
            const Lines reply = session.Handle("TURN " + std::to_string(cell.column - 1) + "," +
                                               std::to_string(cell.row - 1));
            ASSERT_EQ(reply.size(), 1u);
            const BoardCell expected = searcher.Choose(
                [&] {
                    Position before = PositionOf(session, managersRules);
                    before.moves.pop_back();
                    return before;
                }(),
                level);
            EXPECT_EQ(reply[0],
                      std::to_string(expected.column - 1) + "," + std::to_string(expected.row - 1));
        }
    }

    // Five crosses on row 3 with a gap: the brain's six wins in free style; under the exact-five
    // rule it blocks the opponent's four instead.
    const Lines position{"START 9", "BOARD", "0,2,1", "1,2,1", "2,2,1", "3,2,1", "5,2,1", "0,6,1",
                         "1,6,2",   "2,6,2", "3,6,2", "4,6,2", "0,8,2", "8,8,2", "DONE"};
    BrainSession freeStyle(1);
    EXPECT_EQ(Feed(freeStyle, position), (Lines{"OK", "4,2"}));
    BrainSession exactFive(1);
    EXPECT_EQ(Feed(exactFive, Concat({"INFO rule 1"}, position)), (Lines{"OK", "5,6"}));
}

TEST(BrainSession, ASearchGetsTheTurnTimeLessAMarginAndTheDesignedMoveWhenItRunsOut) {
    using std::chrono::milliseconds;
    const struct {
        const char* line;
        std::optional<milliseconds> searchTime;
    } cases[] = {{nullptr, std::nullopt},
                 {"INFO timeout_turn 5000", milliseconds(4500)},
                 {"INFO timeout_turn 200", milliseconds(170)},
                 {"INFO timeout_turn -1", milliseconds(170)},
                 {"INFO timeout_turn 30", milliseconds(0)},
                 {"INFO timeout_turn 0", milliseconds(0)}};
    BrainSession session;
    for (const auto& c : cases) {
        if (c.line != nullptr) {
            session.Handle(c.line);
        }
        EXPECT_EQ(session.SearchTime(), c.searchTime) << (c.line ? c.line : "no INFO");
    }

    // No time at all ("as fast as possible"): the designed computer's move, the same as the
    // level 0 brain makes. Too little for the search to finish: the best move it found by then,
    // a free cell all the same.
    const Lines game{"START 15", "TURN 7,7", "TURN 9,9", "TURN 6,8"};
    const Lines designed = RunFresh(game);
    BrainSession immediate(3);
    EXPECT_EQ(Feed(immediate, Concat({"INFO timeout_turn 0"}, game)), designed);
    BrainSession hurried(3);
    const Lines replies = Feed(hurried, Concat({"INFO timeout_turn 31"}, game));
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[0], "OK");
    EXPECT_EQ(hurried.Engine().Moves().size(), 6u) << "each TURN answered with a free cell";
    BrainSession unhurried(3);
    EXPECT_NE(Feed(unhurried, Concat({"INFO timeout_turn 60000"}, game)), designed)
        << "with time enough the search plays its own moves";
}

}  // namespace
}  // namespace zeltrin
