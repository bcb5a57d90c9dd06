// The session against real brain processes over pipes: pbrain-zeltrin, so that the two sides
// of the protocol are proven to speak to each other, and the test brains that misbehave on
// purpose, each recognised for what it does.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "gomocup/manager_session.h"
#include "test_support/brain_process.h"

namespace zeltrin {
namespace {

using Kind = BrainReply::Kind;
using Lines = std::vector<std::string>;
using test_support::BrainProcess;
using test_support::Exchange;
using test_support::KindOf;

// A short game against pbrain-zeltrin as the window would hold it: the player's crosses are
// chosen by the game's own computer on a referee GameEngine, which also checks every answer.
TEST(BrainProcess, HoldsAGameWithPbrainZeltrin) {
    constexpr int kSize = 15;
    SilentListener listener;
    GameEngine referee(listener);
    referee.ResetTables(kSize, {FiveRule::kFiveOrMore, false});
    std::vector<BoardCell> moves;
    const auto playerMoves = [&](BoardCell cell) {
        ASSERT_TRUE(referee.Tahni(cell.column, cell.row));
        moves.push_back(cell);
    };

    BrainProcess brain(PBRAIN_ZELTRIN_PATH);
    ManagerSession session;
    ASSERT_EQ(KindOf(Exchange(brain, session, session.Start(kSize))), Kind::kOk);
    const std::optional<BrainReply> about = Exchange(brain, session, session.AskAbout());
    ASSERT_EQ(KindOf(about), Kind::kAbout);
    EXPECT_EQ(about->text, "Zeltrin");

    const auto brainAnswers = [&](const Lines& sent) {
        const std::optional<BrainReply> reply = Exchange(brain, session, sent);
        ASSERT_EQ(KindOf(reply), Kind::kMove) << sent.back();
        ASSERT_TRUE(referee.Tahni(reply->cell.column, reply->cell.row));
        moves.push_back(reply->cell);
        EXPECT_EQ(session.StoneAt(reply->cell), ManagerSession::Stone::kBrain);
    };
    for (int turn = 0; turn < 4; ++turn) {
        playerMoves(referee.NajdiTah(4));
        const Lines sent = session.AskMove(moves);
        EXPECT_EQ(sent.back(), "TURN " + std::to_string(moves.back().column - 1) + "," +
                                   std::to_string(moves.back().row - 1));
        brainAnswers(sent);
    }

    // The player takes back his last move with the brain's answer and plays another cell.
    const BoardCell takenBack = moves[moves.size() - 2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(referee.TakeBack());
        moves.pop_back();
    }
    BoardCell other{1, 1};
    while (referee.Cells(other.column, other.row) != kNoSide || other == takenBack) {
        ++other.column;
    }
    playerMoves(other);
    const Lines board = session.AskMove(moves);
    ASSERT_EQ(board.front(), "BOARD");
    EXPECT_EQ(board.size(), moves.size() + 2);
    brainAnswers(board);

    // A new game, the brain opening it.
    ASSERT_EQ(KindOf(Exchange(brain, session, session.Restart())), Kind::kOk);
    referee.ResetTables(kSize, {FiveRule::kFiveOrMore, false});
    moves.clear();
    EXPECT_EQ(session.AskMove(moves), Lines{"BEGIN"});
    brainAnswers({"BEGIN"});
    EXPECT_EQ(moves.front(), (BoardCell{8, 8})) << "the computer opens on the centre";

    brain.Send(WireText(session.End()));
    EXPECT_EQ(brain.Read(10000), std::nullopt) << "END ends the brain without a word";
    const int status = brain.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(BrainProcess, TellsABrainThatRefusesTheBoardSize) {
    BrainProcess brain(ZELTRIN_TEST_BRAIN_SIZE15);
    ManagerSession session;
    const std::optional<BrainReply> refusal = Exchange(brain, session, session.Start(19));
    ASSERT_EQ(KindOf(refusal), Kind::kRefused);
    EXPECT_EQ(refusal->request, BrainRequest::kStart);
    EXPECT_EQ(refusal->text, "ERROR unsupported size");
    EXPECT_EQ(session.AskMove({}), Lines{}) << "no game after a refused START";
    ASSERT_EQ(KindOf(Exchange(brain, session, session.Start(15))), Kind::kOk);
    EXPECT_EQ(KindOf(Exchange(brain, session, session.AskMove(std::vector<BoardCell>{{8, 8}}))),
              Kind::kMove);
}

TEST(BrainProcess, TellsAMoveOntoAStone) {
    BrainProcess brain(ZELTRIN_TEST_BRAIN_STONE);
    ManagerSession session;
    ASSERT_EQ(KindOf(Exchange(brain, session, session.Start(15))), Kind::kOk);
    const std::optional<BrainReply> reply =
        Exchange(brain, session, session.AskMove(std::vector<BoardCell>{{3, 12}}));
    ASSERT_EQ(KindOf(reply), Kind::kMoveOntoStone);
    EXPECT_EQ(reply->cell, (BoardCell{3, 12}));
}

TEST(BrainProcess, NoticesABrainThatDiesWhileThinking) {
    BrainProcess brain(ZELTRIN_TEST_BRAIN_CRASH);
    ManagerSession session;
    ASSERT_EQ(KindOf(Exchange(brain, session, session.Start(15))), Kind::kOk);
    std::vector<BoardCell> moves;
    for (const BoardCell player : {BoardCell{8, 8}, BoardCell{9, 9}}) {
        moves.push_back(player);
        const std::optional<BrainReply> reply = Exchange(brain, session, session.AskMove(moves));
        ASSERT_EQ(KindOf(reply), Kind::kMove);
        moves.push_back(reply->cell);
    }
    moves.push_back({10, 10});
    EXPECT_EQ(Exchange(brain, session, session.AskMove(moves)), std::nullopt);
    EXPECT_TRUE(session.AwaitingReply()) << "the move is still owed when the output closes";
    const int status = brain.Wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
}

TEST(BrainProcess, KnowsAMegabyteOfJunkAtOnceAndKeepsLittleOfIt) {
    BrainProcess brain(ZELTRIN_TEST_BRAIN_JUNK);
    ManagerSession session;
    const std::optional<BrainReply> reply = Exchange(brain, session, session.Start(15));
    ASSERT_EQ(KindOf(reply), Kind::kJunk);
    EXPECT_EQ(reply->request, BrainRequest::kStart);
    EXPECT_TRUE(reply->text.starts_with("junk ?")) << reply->text;
    // The rest of the megabyte comes to nothing, and nothing of it is kept.
    while (brain.BytesRead() < 1024 * 1024) {
        const std::optional<std::string> bytes = brain.Read(10000);
        ASSERT_TRUE(bytes.has_value() && !bytes->empty()) << "after " << brain.BytesRead();
        session.Receive(*bytes);
        ASSERT_EQ(session.NextReply(), std::nullopt);
        ASSERT_EQ(session.HeldBytes(), 0u);
    }
}

TEST(BrainProcess, WaitsOnASilentBrainWithoutAnswer) {
    BrainProcess brain(ZELTRIN_TEST_BRAIN_SILENT);
    ManagerSession session;
    EXPECT_EQ(Exchange(brain, session, session.Start(15), 300), std::nullopt);
    EXPECT_TRUE(session.AwaitingReply());
    EXPECT_EQ(session.Awaited(), BrainRequest::kStart);
    brain.Send(WireText(session.End()));
    EXPECT_EQ(brain.Read(300), std::string()) << "it does not even end at END";
}

}  // namespace
}  // namespace zeltrin
