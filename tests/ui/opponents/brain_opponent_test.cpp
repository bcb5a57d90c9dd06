// Another program's brain as the opponent, through real processes: pbrain-zeltrin plays, a
// test brain writes down what the game told it, and the misbehaving ones each end in the
// failure they are made for, with no process left behind.

#include "ui/opponents/brain_opponent.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "test_support/child_processes.h"
#include "test_support/temp_folder.h"

namespace zeltrin {
namespace {

using Failure = BrainFailure::Kind;
using test_support::ChildProcesses;

constexpr int kWaitMs = 10000;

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

    std::ifstream file(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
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
                                               "TURN 2,2",
                                               "TURN 3,3",
                                               "BOARD",
                                               "2,2,2",
                                               "0,0,1",
                                               "4,4,2",
                                               "DONE",
                                               "END"};
    EXPECT_EQ(lines, expected);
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

// Each misbehaving brain is asked for moves until it fails: the failure it is made for, told
// once, from the event loop, and its process gone (ended and reaped) while the game goes on.
TEST_F(BrainOpponentTest, EveryMisbehaviourEndsInItsFailureAndNoProcessIsLeft) {
    const std::filesystem::path notExecutable = folder.Path() / "pbrain-text";
    test_support::WriteBytes(notExecutable, "#!/bin/sh\necho OK\n");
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
                EXPECT_TRUE(failure.crashed);
                EXPECT_EQ(answered, 2);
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
