// What the game makes of what its brain does: each reply the manager's session hands out, the
// process ending or failing to start, and its time running out.

#include "gomocup/brain_referee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeltrin {
namespace {

using Failure = BrainFailure::Kind;

BrainReply OnlyReply(ManagerSession& session, const std::string& line) {
    session.Receive(line + "\r\n");
    std::optional<BrainReply> reply = session.NextReply();
    EXPECT_TRUE(reply.has_value()) << line;
    return reply.value_or(BrainReply{});
}

BrainFailure FailureOf(Failure kind, std::string said = {}) {
    BrainFailure failure;
    failure.kind = kind;
    failure.said = std::move(said);
    return failure;
}

BrainVerdict Failed(BrainFailure failure) {
    BrainVerdict verdict;
    verdict.failure = std::move(failure);
    return verdict;
}

// A game on 15 x 15 with the brain thinking about its answer to the cross on H8.
void AskAboutH8(ManagerSession& session) {
    session.Start(15);
    OnlyReply(session, "OK");
    session.AskMove(std::vector<BoardCell>{{8, 8}});
}

TEST(BrainReferee, JudgesEachReplyToAMove) {
    BrainFailure onto = FailureOf(Failure::kMoveOntoStone);
    onto.cell = {8, 8};
    BrainVerdict move;
    move.move = BoardCell{1, 1};
    const struct {
        const char* line;
        BrainVerdict verdict;
    } cases[] = {
        {"0,0", move},
        {"MESSAGE thinking", {}},
        {"DEBUG depth 3", {}},
        {"ERROR no move", Failed(FailureOf(Failure::kMoveRefused, "ERROR no move"))},
        {"7,7", Failed(onto)},
        {"99,99", Failed(FailureOf(Failure::kMoveOffBoard, "99,99"))},
        {"-1,3", Failed(FailureOf(Failure::kMoveOffBoard, "-1,3"))},
        {"hello", Failed(FailureOf(Failure::kJunk, "hello"))},
        {"OK", Failed(FailureOf(Failure::kJunk, "OK"))},
    };
    for (const auto& c : cases) {
        ManagerSession session;
        AskAboutH8(session);
        BrainReferee referee;
        EXPECT_EQ(referee.Judge(OnlyReply(session, c.line), session), c.verdict) << c.line;
    }
}

TEST(BrainReferee, NeedsANewProcessWhereRestartIsRefusedAndDropsWhatWasGivenUp) {
    ManagerSession session;
    AskAboutH8(session);
    BrainReferee referee;
    session.Restart();
    EXPECT_EQ(referee.Judge(OnlyReply(session, "8,8"), session), BrainVerdict{})
        << "the answer to the old game";
    BrainVerdict newProcess;
    newProcess.newProcess = true;
    EXPECT_EQ(referee.Judge(OnlyReply(session, "UNKNOWN RESTART"), session), newProcess);
    session.AskAbout();
    BrainVerdict named;
    named.named = true;
    EXPECT_EQ(referee.Judge(OnlyReply(session, R"(name="Pela")"), session), named);
    EXPECT_EQ(referee.Judge(OnlyReply(session, "name=\"Pela\""), session),
              Failed(FailureOf(Failure::kJunk, "name=\"Pela\"")))
        << "an ABOUT reply nobody asked for";
}

// A refused START is told once the brain has named itself, whatever else comes first.
TEST(BrainReferee, TellsARefusedStartOnceTheBrainHasSaidItsName) {
    BrainFailure refused = FailureOf(Failure::kBoardRefused, "ERROR unsupported size");
    refused.boardSize = 19;
    // START's answer, then ABOUT, as the manager asks them.
    const auto refusing = [](ManagerSession& session, BrainReferee& referee) {
        session.Start(19);
        EXPECT_EQ(referee.Judge(OnlyReply(session, "ERROR unsupported size"), session),
                  BrainVerdict{})
            << "not before its name";
        session.AskAbout();
    };

    ManagerSession named;
    BrainReferee namedReferee;
    refusing(named, namedReferee);
    BrainVerdict namedAndFailed = Failed(refused);
    namedAndFailed.named = true;
    EXPECT_EQ(namedReferee.Judge(OnlyReply(named, R"(name="Pela")"), named), namedAndFailed);

    ManagerSession unnamed;
    BrainReferee unnamedReferee;
    refusing(unnamed, unnamedReferee);
    EXPECT_EQ(unnamedReferee.Judge(OnlyReply(unnamed, "UNKNOWN ABOUT"), unnamed), Failed(refused));

    ManagerSession junk;
    BrainReferee junkReferee;
    refusing(junk, junkReferee);
    EXPECT_EQ(junkReferee.Judge(junk.Handle(BrainLine{"junk without end", true}), junk),
              Failed(refused));
    EXPECT_EQ(junkReferee.ProcessEnded(true), refused);
    EXPECT_EQ(junkReferee.OutOfTime(junk, false), refused);
    junkReferee.NewProcess();
    EXPECT_EQ(junkReferee.ProcessEnded(true).kind, Failure::kEnded) << "a new process";
}

TEST(BrainReferee, TellsTheEndOfTheProcessAndAProgramThatDidNotStart) {
    BrainReferee referee;
    EXPECT_EQ(referee.ProcessEnded(false).kind, Failure::kEnded);
    EXPECT_FALSE(referee.ProcessEnded(false).crashed);
    EXPECT_TRUE(referee.ProcessEnded(true).crashed);
    EXPECT_TRUE(referee.ProcessEnded(false).beforeAnyMove);
    ManagerSession session;
    AskAboutH8(session);
    ASSERT_TRUE(referee.Judge(OnlyReply(session, "0,0"), session).move.has_value());
    EXPECT_FALSE(referee.ProcessEnded(false).beforeAnyMove) << "in the middle of the game";
    referee.NewProcess();
    EXPECT_TRUE(referee.ProcessEnded(false).beforeAnyMove) << "a new process";
    const BrainFailure notStarted = referee.NotStarted(BrainFailure::StartProblem::kFolder);
    EXPECT_EQ(notStarted.kind, Failure::kNotStarted);
    EXPECT_EQ(notStarted.startProblem, BrainFailure::StartProblem::kFolder);
}

TEST(BrainReferee, IsLateOnlyWhereBeingLateCosts) {
    MatchInfo info;
    info.turnTimeMs = 1500;
    BrainFailure late = FailureOf(Failure::kTooSlow);
    late.timeLimitMs = 1500;
    const BrainReferee referee;

    ManagerSession starting(info);
    starting.Start(15);
    EXPECT_EQ(referee.OutOfTime(starting, false), late) << "START";
    ManagerSession restarting(info);
    restarting.Start(15);
    OnlyReply(restarting, "OK");
    restarting.Restart();
    EXPECT_EQ(referee.OutOfTime(restarting, false), late) << "RESTART";
    ManagerSession naming(info);
    naming.AskAbout();
    EXPECT_EQ(referee.OutOfTime(naming, false), late) << "ABOUT";
    ManagerSession thinking(info);
    AskAboutH8(thinking);
    EXPECT_EQ(referee.OutOfTime(thinking, true), late) << "a move the game waits for";
    EXPECT_EQ(referee.OutOfTime(thinking, false), std::nullopt) << "a move given up";
}

}  // namespace
}  // namespace zeltrin
