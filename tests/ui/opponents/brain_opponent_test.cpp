// Another program's brain as the opponent, through real processes: pbrain-zeltrin plays, a
// test brain writes down what the game told it, and the misbehaving ones each end in the
// failure they are made for, with no process left behind.

#include "ui/opponents/brain_opponent.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "test_support/child_processes.h"
#include "test_support/temp_folder.h"

namespace zeltrin {
namespace {

using Failure = BrainFailure::Kind;
using test_support::ChildProcesses;

constexpr int kWaitMs = 10000;

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The processes the overtime brain noted: "brain", "group", "helper" and "think", by their ids.
std::map<std::string, std::vector<pid_t>> NotedProcesses(const std::filesystem::path& file) {
    std::map<std::string, std::vector<pid_t>> noted;
    for (const std::string& line : LinesOf(file)) {
        std::istringstream words(line);
        std::string what;
        pid_t pid = 0;
        if (words >> what >> pid) {
            noted[what].push_back(pid);
        }
    }
    return noted;
}

// Those of them that still run.
std::vector<pid_t> StillRunning(const std::map<std::string, std::vector<pid_t>>& noted) {
    std::vector<pid_t> running;
    for (const auto& [what, pids] : noted) {
        for (const pid_t pid : pids) {
            if (what != "group" && test_support::ProcessRuns(pid)) {
                running.push_back(pid);
            }
        }
    }
    return running;
}

class BrainOpponentTest : public ::testing::Test {
  protected:
    ~BrainOpponentTest() override {
        brain.reset();
        EXPECT_EQ(ChildProcesses(), std::vector<std::string>()) << "after the opponent went";
    }

    void Make(const std::filesystem::path& program, int turnMs = 5000) {
        brain = std::make_unique<BrainOpponent>(
            program, turnMs, [this](const BrainFailure& failure) { failures.push_back(failure); },
            [this] { ++namesTold; });
    }

    // The brain's answer to the position, or nothing if it failed or gave none in time.
    std::optional<BoardCell> Answer(int boardSize, const std::vector<BoardCell>& moves) {
        std::optional<BoardCell> answer;
        brain->Ask(Position{boardSize, moves, GameRules{}},
                   [&answer](BoardCell cell) { answer = cell; });
        EXPECT_TRUE(brain->Thinking());
        static_cast<void>(
            QTest::qWaitFor([&] { return answer.has_value() || !failures.empty(); }, kWaitMs));
        return answer;
    }

    // The moves and the brain's answer after them, which must be a free cell on the board.
    void PlayAndAnswer(int boardSize, std::vector<BoardCell>& moves, BoardCell person) {
        moves.push_back(person);
        const std::optional<BoardCell> answer = Answer(boardSize, moves);
        ASSERT_TRUE(answer.has_value()) << "no answer to move " << moves.size();
        EXPECT_TRUE(answer->column >= 1 && answer->column <= boardSize && answer->row >= 1 &&
                    answer->row <= boardSize);
        for (const BoardCell taken : moves) {
            EXPECT_NE(*answer, taken) << "an answer onto a stone";
        }
        moves.push_back(*answer);
    }

    test_support::TempFolder folder;
    std::unique_ptr<BrainOpponent> brain;
    std::vector<BrainFailure> failures;
    int namesTold = 0;
};

TEST_F(BrainOpponentTest, PlaysAGameWithPbrainZeltrinThroughTakeBacksAndNewGames) {
    Make(PBRAIN_ZELTRIN_PATH);
    EXPECT_EQ(brain->Name(), QStringLiteral("pbrain-zeltrin")) << "its file until it says more";
    brain->Prepare(15);
    ASSERT_TRUE(QTest::qWaitFor([&] { return namesTold == 1; }, kWaitMs));
    EXPECT_EQ(brain->Name(), QStringLiteral("Zeltrin " ZELTRIN_PROJECT_VERSION));

    std::vector<BoardCell> moves;
    for (const BoardCell person : {BoardCell{8, 8}, BoardCell{9, 9}, BoardCell{7, 9}}) {
        PlayAndAnswer(15, moves, person);
    }
    moves.resize(3);  // the person's last move and the answer taken back
    PlayAndAnswer(15, moves, BoardCell{10, 10});
    brain->NewGame(15);
    moves.clear();
    PlayAndAnswer(15, moves, BoardCell{1, 1});
    brain->NewGame(19);  // another board: another process
    moves.clear();
    PlayAndAnswer(19, moves, BoardCell{19, 19});
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(ChildProcesses().size(), 1u) << "the process of the old board size has ended";
}

TEST_F(BrainOpponentTest, SpeaksTheManagersSideOfTheProtocol) {
    const std::filesystem::path log = folder.Path() / "commands";
    qputenv("ZELTRIN_TEST_BRAIN_LOG", QByteArray::fromStdString(log.string()));
    Make(ZELTRIN_TEST_BRAIN_LOG, 2000);
    brain->Prepare(19);
    std::vector<BoardCell> moves;
    PlayAndAnswer(19, moves, BoardCell{10, 10});  // the brain takes A1, the first free cell
    PlayAndAnswer(19, moves, BoardCell{11, 11});  // and B1
    moves.resize(2);                              // a take back: the brain is told the board
    PlayAndAnswer(19, moves, BoardCell{12, 12});
    brain->NewGame(19);
    brain->SetTurnTime(3000);  // told before the next move
    moves.clear();
    PlayAndAnswer(19, moves, BoardCell{3, 3});
    // An answer to a question given up lands nowhere; the next question gets its own.
    moves.push_back({4, 4});
    brain->Ask(Position{19, moves, GameRules{}}, [](BoardCell) { FAIL(); });
    brain->Stop();
    EXPECT_FALSE(brain->Thinking());
    moves.pop_back();
    PlayAndAnswer(19, moves, BoardCell{5, 5});
    brain.reset();
    qunsetenv("ZELTRIN_TEST_BRAIN_LOG");

    const std::vector<std::string> expected = {"START 19",
                                               "ABOUT",
                                               "INFO timeout_turn 2000",
                                               "INFO timeout_match 1000000000",
                                               "INFO max_memory 367001600",
                                               "INFO game_type 0",
                                               "INFO rule 0",
                                               "TURN 9,9",
                                               "TURN 10,10",
                                               "BOARD",
                                               "9,9,2",
                                               "0,0,1",
                                               "11,11,2",
                                               "DONE",
                                               "RESTART",
                                               "INFO timeout_turn 3000",
                                               "INFO timeout_match 1000000000",
                                               "INFO max_memory 367001600",
                                               "INFO game_type 0",
                                               "INFO rule 0",
                                               "TURN 2,2",
                                               "TURN 3,3",
                                               "BOARD",
                                               "2,2,2",
                                               "0,0,1",
                                               "4,4,2",
                                               "DONE",
                                               "END"};
    EXPECT_EQ(LinesOf(log), expected);
    EXPECT_TRUE(failures.empty());
}

TEST_F(BrainOpponentTest, ABrainWithoutRestartGetsANewProcessForANewGame) {
    qputenv("ZELTRIN_TEST_BRAIN_NO_RESTART", "1");
    Make(ZELTRIN_TEST_BRAIN_LOG);
    std::vector<BoardCell> moves;
    PlayAndAnswer(15, moves, BoardCell{8, 8});
    brain->NewGame(15);
    moves.clear();
    PlayAndAnswer(15, moves, BoardCell{8, 8});
    EXPECT_EQ(moves.back(), (BoardCell{1, 1})) << "a new brain with an empty board";
    qunsetenv("ZELTRIN_TEST_BRAIN_NO_RESTART");
    EXPECT_TRUE(failures.empty());
}

// A brain that uses its whole turn time and 300 ms more, reading nothing while it thinks, as a
// strong tournament brain does: it plays, in a process group of its own, and whatever it
// started ends with it, when it ends by itself and when it is killed in its thinking.
TEST_F(BrainOpponentTest, ABrainThatUsesItsWholeTimePlaysAndLeavesNothingBehind) {
    const std::filesystem::path pids = folder.Path() / "pids";
    qputenv("ZELTRIN_TEST_BRAIN_PIDS", QByteArray::fromStdString(pids.string()));
    Make(ZELTRIN_TEST_BRAIN_OVERTIME, 1000);
    std::vector<BoardCell> moves;
    for (const BoardCell person : {BoardCell{8, 8}, BoardCell{9, 9}, BoardCell{10, 10}}) {
        PlayAndAnswer(15, moves, person);
    }
    EXPECT_EQ(moves[1], (BoardCell{1, 1}));
    std::map<std::string, std::vector<pid_t>> noted = NotedProcesses(pids);
    ASSERT_EQ(noted["brain"].size(), 1u);
    EXPECT_EQ(noted["group"], noted["brain"]) << "a process group of its own";
    EXPECT_EQ(noted["think"].size(), 3u);
    EXPECT_EQ(StillRunning(noted), (std::vector<pid_t>{noted["brain"][0], noted["helper"][0]}))
        << "itself and its helper while it waits";
    brain.reset();  // END, which it obeys at once
    EXPECT_TRUE(QTest::qWaitFor([&] { return StillRunning(noted).empty(); }, kWaitMs))
        << ::testing::PrintToString(StillRunning(noted));
    EXPECT_TRUE(failures.empty());

    // Let go in its thinking: END goes unread, and after its grace the group is killed.
    std::filesystem::remove(pids);
    Make(ZELTRIN_TEST_BRAIN_OVERTIME, 5000);
    brain->Ask(Position{15, {{8, 8}}, GameRules{}}, [](BoardCell) { FAIL(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return NotedProcesses(pids).contains("think"); }, kWaitMs));
    noted = NotedProcesses(pids);
    EXPECT_EQ(StillRunning(noted).size(), 3u) << "the brain, its helper and its thinking";
    brain.reset();
    // Killed as the opponent goes; the signal takes a moment to arrive.
    EXPECT_TRUE(QTest::qWaitFor([&] { return StillRunning(noted).empty(); }, kWaitMs))
        << ::testing::PrintToString(StillRunning(noted));
    EXPECT_TRUE(test_support::RunningInGroup(noted["group"].front()).empty());
    qunsetenv("ZELTRIN_TEST_BRAIN_PIDS");
    EXPECT_TRUE(failures.empty());
}

// "Nová Hra" three times while the brain thinks, then a game: nothing is written to the brain
// while it owes its move (it would lose it), the answer owed is dropped, one RESTART follows,
// and the new game is played without a fault.
TEST_F(BrainOpponentTest, NewGamesWhileTheBrainThinksWaitForTheAnswerOwed) {
    const std::filesystem::path log = folder.Path() / "commands";
    qputenv("ZELTRIN_TEST_BRAIN_LOG", QByteArray::fromStdString(log.string()));
    Make(ZELTRIN_TEST_BRAIN_OVERTIME, 500);
    brain->Prepare(15);
    ASSERT_TRUE(QTest::qWaitFor([&] { return namesTold == 1; }, kWaitMs));
    for (int game = 0; game < 3; ++game) {
        brain->Ask(Position{15, {{8, 8}}, GameRules{}}, [](BoardCell) { FAIL(); });
        QTest::qWait(100);
        brain->Stop();  // as the window stops its opponent for a new game
        brain->NewGame(15);
    }
    std::vector<BoardCell> moves;
    PlayAndAnswer(15, moves, BoardCell{2, 2});
    EXPECT_EQ(moves.back(), (BoardCell{1, 1})) << "on the new game's board";
    PlayAndAnswer(15, moves, BoardCell{3, 3});
    brain.reset();
    qunsetenv("ZELTRIN_TEST_BRAIN_LOG");
    const std::vector<std::string> expected = {"START 15",
                                               "ABOUT",
                                               "INFO timeout_turn 500",
                                               "INFO timeout_match 1000000000",
                                               "INFO max_memory 367001600",
                                               "INFO game_type 0",
                                               "INFO rule 0",
                                               "TURN 7,7",
                                               "RESTART",
                                               "TURN 1,1",
                                               "TURN 2,2",
                                               "END"};
    EXPECT_EQ(LinesOf(log), expected);
    EXPECT_TRUE(failures.empty());
}

// A brain late with a move nobody waits for any more loses only its process: the next question
// goes to a new one, and only a move the game waits for counts against it.
TEST_F(BrainOpponentTest, ALateAnswerNobodyWaitsForCostsOnlyTheProcess) {
    Make(ZELTRIN_TEST_BRAIN_CHATTY, 200);
    brain->Ask(Position{15, {{8, 8}}, GameRules{}}, [](BoardCell) { FAIL(); });
    brain->Stop();
    QTest::qWait(200 + BrainOpponent::kToleranceMs + 300);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(brain->Running()) << "a new process";
    EXPECT_EQ(ChildProcesses().size(), 1u) << "the old one ended";
    EXPECT_EQ(Answer(15, {{8, 8}}), std::nullopt);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.front().kind, Failure::kTooSlow);
}

// Each misbehaving brain is asked for moves until it fails: the failure it is made for, told
// once, from the event loop, and its process gone (ended and reaped) while the game goes on.
TEST_F(BrainOpponentTest, EveryMisbehaviourEndsInItsFailureAndNoProcessIsLeft) {
    const std::filesystem::path notExecutable = folder.Path() / "pbrain-text";
    test_support::WriteBytes(notExecutable, "#!/bin/sh\necho OK\n");
    // A script brain that answers whatever it does not know, ABOUT too, with a cell far off.
    const std::filesystem::path offBoard = folder.Path() / "pbrain-off-board";
    test_support::WriteBytes(offBoard,
                             "#!/bin/sh\nwhile read line; do case \"$line\" in\n"
                             "START*) echo OK;; INFO*) ;; END*) exit 0;; *) echo 99,99;;\n"
                             "esac; done\n");
    const std::filesystem::path endsAtOnce = folder.Path() / "pbrain-gone";
    test_support::WriteBytes(endsAtOnce, "#!/bin/sh\nexit 0\n");
    for (const std::filesystem::path& script : {offBoard, endsAtOnce}) {
        std::filesystem::permissions(script, std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }
    const struct {
        const char* what;
        std::filesystem::path program;
        int boardSize;
        int turnMs;
        Failure kind;
    } cases[] = {
        {"silent", ZELTRIN_TEST_BRAIN_SILENT, 15, 300, Failure::kTooSlow},
        {"chatty", ZELTRIN_TEST_BRAIN_CHATTY, 15, 300, Failure::kTooSlow},
        {"crash", ZELTRIN_TEST_BRAIN_CRASH, 15, 5000, Failure::kEnded},
        {"ends at once", endsAtOnce, 15, 5000, Failure::kEnded},
        {"off board", offBoard, 15, 5000, Failure::kMoveOffBoard},
        {"stone", ZELTRIN_TEST_BRAIN_STONE, 15, 5000, Failure::kMoveOntoStone},
        {"junk", ZELTRIN_TEST_BRAIN_JUNK, 15, 5000, Failure::kJunk},
        {"size15", ZELTRIN_TEST_BRAIN_SIZE15, 19, 5000, Failure::kBoardRefused},
        {"not executable", notExecutable, 15, 5000, Failure::kNotStarted},
        {"missing", folder.Path() / "nothing", 15, 5000, Failure::kNotStarted},
        {"folder", folder.Path(), 15, 5000, Failure::kNotStarted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        failures.clear();
        Make(c.program, c.turnMs);
        std::vector<BoardCell> moves;
        int answered = 0;
        for (int column = 1; column <= 4 && failures.empty(); ++column) {
            moves.push_back({column, 10});
            if (const std::optional<BoardCell> answer = Answer(c.boardSize, moves)) {
                moves.push_back(*answer);
                ++answered;
            }
        }
        ASSERT_EQ(failures.size(), 1u);
        const BrainFailure& failure = failures.front();
        EXPECT_EQ(failure.kind, c.kind);
        EXPECT_TRUE(brain->Failed());
        EXPECT_FALSE(brain->Thinking());
        EXPECT_TRUE(QTest::qWaitFor([] { return ChildProcesses().empty(); }, kWaitMs))
            << ::testing::PrintToString(ChildProcesses());
        switch (c.kind) {
            case Failure::kTooSlow:
                EXPECT_EQ(failure.timeLimitMs, 300);
                break;
            case Failure::kEnded:
                EXPECT_EQ(failure.crashed, answered == 2);
                EXPECT_EQ(failure.beforeAnyMove, answered == 0);
                EXPECT_EQ(answered, std::string_view(c.what) == "crash" ? 2 : 0);
                break;
            case Failure::kMoveOffBoard:
                EXPECT_EQ(failure.said, "99,99");
                break;
            case Failure::kMoveOntoStone:
                EXPECT_EQ(failure.cell, (BoardCell{1, 10})) << "the person's own stone";
                break;
            case Failure::kJunk:
                EXPECT_TRUE(failure.said.starts_with("junk ?")) << failure.said;
                break;
            case Failure::kBoardRefused:
                EXPECT_EQ(failure.boardSize, 19);
                EXPECT_EQ(failure.said, "ERROR unsupported size");
                break;
            default:
                break;
        }
        // Nothing more is asked of it: a question now stays unanswered and tells nothing new.
        brain->Ask(Position{c.boardSize, {{5, 5}}, GameRules{}}, [](BoardCell) { FAIL(); });
        QTest::qWait(50);
        EXPECT_EQ(failures.size(), 1u);
    }
    const auto problemOf = [&](const std::filesystem::path& program) {
        failures.clear();
        Make(program);
        brain->Prepare(15);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !failures.empty(); }, kWaitMs));
        return failures.empty() ? BrainFailure::StartProblem::kOther
                                : failures.front().startProblem;
    };
    EXPECT_EQ(problemOf(notExecutable), BrainFailure::StartProblem::kNotExecutable);
    EXPECT_EQ(problemOf(folder.Path() / "nothing"), BrainFailure::StartProblem::kMissing);
    EXPECT_EQ(problemOf(folder.Path()), BrainFailure::StartProblem::kFolder);
}

}  // namespace
}  // namespace zeltrin
