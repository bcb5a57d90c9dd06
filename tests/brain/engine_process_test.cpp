// The session against real engine processes over pipes: pbrain-zeltrin, so that the two sides
// of the protocol are proven to speak to each other, and the test engines that misbehave on
// purpose, each recognised for what it does.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "brain/engine_session.h"
#include "engine/game_engine.h"

namespace zeltrin {
namespace {

using Kind = EngineReply::Kind;
using Lines = std::vector<std::string>;

// An engine running as a child process, spoken to through its standard input and output.
class EngineProcess {
  public:
    explicit EngineProcess(const char* path) {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            ADD_FAILURE() << "pipe failed";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
                close(fd);
            }
            execl(path, path, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        input_ = toChild[1];
        output_ = fromChild[0];
        // An engine that has died must fail the test, not end it.
        signal(SIGPIPE, SIG_IGN);
    }
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    ~EngineProcess() {
        CloseInput();
        if (status_ < 0 && pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) {
            close(output_);
        }
    }

    // The commands are far smaller than a pipe's buffer, so this does not block.
    void Send(const std::string& bytes) {
        EXPECT_EQ(write(input_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    void CloseInput() {
        if (input_ >= 0) {
            close(input_);
            input_ = -1;
        }
    }

    // What the engine writes within waitMs: some bytes, none if it stayed silent, nothing at
    // all once its output has closed.
    std::optional<std::string> Read(int waitMs) {
        pollfd readable{output_, POLLIN, 0};
        if (poll(&readable, 1, waitMs) <= 0) {
            return std::string();
        }
        char buffer[65536];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got <= 0) {
            return std::nullopt;
        }
        bytesRead_ += static_cast<std::size_t>(got);
        return std::string(buffer, static_cast<std::size_t>(got));
    }

    std::size_t BytesRead() const { return bytesRead_; }

    // The wait status once the engine has ended (its output closed).
    int Wait() {
        if (status_ < 0) {
            waitpid(pid_, &status_, 0);
        }
        return status_;
    }

  private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int status_ = -1;
    std::size_t bytesRead_ = 0;
};

// Sends the commands and reads the engine's output until the session hands out a reply that is
// not ignored: nothing if the engine ended first, or said nothing for waitMs.
std::optional<EngineReply> Exchange(EngineProcess& engine, EngineSession& session,
                                    const Lines& commands, int waitMs = 10000) {
    EXPECT_FALSE(commands.empty());
    engine.Send(WireText(commands));
    for (;;) {
        while (std::optional<EngineReply> reply = session.NextReply()) {
            if (reply->kind != Kind::kIgnored) {
                return reply;
            }
        }
        const std::optional<std::string> bytes = engine.Read(waitMs);
        if (!bytes) {
            session.OutputEnded();
            const std::optional<EngineReply> last = session.NextReply();
            return last && last->kind != Kind::kIgnored ? last : std::nullopt;
        }
        if (bytes->empty()) {
            return std::nullopt;
        }
        session.Receive(*bytes);
    }
}

Kind KindOf(const std::optional<EngineReply>& reply) {
    return reply ? reply->kind : Kind::kIgnored;
}

// A short game against pbrain-zeltrin as the window would hold it: the player's crosses are
// chosen by the game's own computer on a referee engine, which also checks every answer.
TEST(EngineProcess, HoldsAGameWithPbrainZeltrin) {
    constexpr int kSize = 15;
    SilentListener listener;
    GameEngine referee(listener);
    referee.ResetTables(kSize, {FiveRule::kFiveOrMore, false});
    std::vector<BoardCell> moves;
    const auto playerMoves = [&](BoardCell cell) {
        ASSERT_TRUE(referee.Tahni(cell.column, cell.row));
        moves.push_back(cell);
    };

    EngineProcess brain(PBRAIN_ZELTRIN_PATH);
    EngineSession session;
    ASSERT_EQ(KindOf(Exchange(brain, session, session.Start(kSize))), Kind::kOk);
    const std::optional<EngineReply> about = Exchange(brain, session, session.AskAbout());
    ASSERT_EQ(KindOf(about), Kind::kAbout);
    EXPECT_EQ(about->text, "Zeltrin");

    const auto engineAnswers = [&](const Lines& sent) {
        const std::optional<EngineReply> reply = Exchange(brain, session, sent);
        ASSERT_EQ(KindOf(reply), Kind::kMove) << sent.back();
        ASSERT_TRUE(referee.Tahni(reply->cell.column, reply->cell.row));
        moves.push_back(reply->cell);
        EXPECT_EQ(session.StoneAt(reply->cell), EngineSession::Stone::kEngine);
    };
    for (int turn = 0; turn < 4; ++turn) {
        playerMoves(referee.NajdiTah(4));
        const Lines sent = session.AskMove(moves);
        EXPECT_EQ(sent.back(), "TURN " + std::to_string(moves.back().column - 1) + "," +
                                   std::to_string(moves.back().row - 1));
        engineAnswers(sent);
    }

    // The player takes back his last move with the engine's answer and plays another cell.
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
    engineAnswers(board);

    // A new game, the engine opening it.
    ASSERT_EQ(KindOf(Exchange(brain, session, session.Restart())), Kind::kOk);
    referee.ResetTables(kSize, {FiveRule::kFiveOrMore, false});
    moves.clear();
    EXPECT_EQ(session.AskMove(moves), Lines{"BEGIN"});
    engineAnswers({"BEGIN"});
    EXPECT_EQ(moves.front(), (BoardCell{8, 8})) << "the computer opens on the centre";

    brain.Send(WireText(session.End()));
    EXPECT_EQ(brain.Read(10000), std::nullopt) << "END ends the brain without a word";
    const int status = brain.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(EngineProcess, TellsAnEngineThatRefusesTheBoardSize) {
    EngineProcess engine(ZELTRIN_TEST_ENGINE_SIZE15);
    EngineSession session;
    const std::optional<EngineReply> refusal = Exchange(engine, session, session.Start(19));
    ASSERT_EQ(KindOf(refusal), Kind::kRefused);
    EXPECT_EQ(refusal->request, EngineRequest::kStart);
    EXPECT_EQ(refusal->text, "ERROR unsupported size");
    EXPECT_EQ(session.AskMove({}), Lines{}) << "no game after a refused START";
    ASSERT_EQ(KindOf(Exchange(engine, session, session.Start(15))), Kind::kOk);
    EXPECT_EQ(KindOf(Exchange(engine, session, session.AskMove(std::vector<BoardCell>{{8, 8}}))),
              Kind::kMove);
}

TEST(EngineProcess, TellsAMoveOntoAStone) {
    EngineProcess engine(ZELTRIN_TEST_ENGINE_STONE);
    EngineSession session;
    ASSERT_EQ(KindOf(Exchange(engine, session, session.Start(15))), Kind::kOk);
    const std::optional<EngineReply> reply =
        Exchange(engine, session, session.AskMove(std::vector<BoardCell>{{3, 12}}));
    ASSERT_EQ(KindOf(reply), Kind::kMoveOntoStone);
    EXPECT_EQ(reply->cell, (BoardCell{3, 12}));
}

TEST(EngineProcess, NoticesAnEngineThatDiesWhileThinking) {
    EngineProcess engine(ZELTRIN_TEST_ENGINE_CRASH);
    EngineSession session;
    ASSERT_EQ(KindOf(Exchange(engine, session, session.Start(15))), Kind::kOk);
    std::vector<BoardCell> moves;
    for (const BoardCell player : {BoardCell{8, 8}, BoardCell{9, 9}}) {
        moves.push_back(player);
        const std::optional<EngineReply> reply = Exchange(engine, session, session.AskMove(moves));
        ASSERT_EQ(KindOf(reply), Kind::kMove);
        moves.push_back(reply->cell);
    }
    moves.push_back({10, 10});
    EXPECT_EQ(Exchange(engine, session, session.AskMove(moves)), std::nullopt);
    EXPECT_TRUE(session.AwaitingReply()) << "the move is still owed when the output closes";
    const int status = engine.Wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
}

TEST(EngineProcess, KnowsAMegabyteOfJunkAtOnceAndKeepsLittleOfIt) {
    EngineProcess engine(ZELTRIN_TEST_ENGINE_JUNK);
    EngineSession session;
    const std::optional<EngineReply> reply = Exchange(engine, session, session.Start(15));
    ASSERT_EQ(KindOf(reply), Kind::kJunk);
    EXPECT_EQ(reply->request, EngineRequest::kStart);
    EXPECT_TRUE(reply->text.starts_with("junk ?")) << reply->text;
    // The rest of the megabyte comes to nothing, and nothing of it is kept.
    while (engine.BytesRead() < 1024 * 1024) {
        const std::optional<std::string> bytes = engine.Read(10000);
        ASSERT_TRUE(bytes.has_value() && !bytes->empty()) << "after " << engine.BytesRead();
        session.Receive(*bytes);
        ASSERT_EQ(session.NextReply(), std::nullopt);
        ASSERT_EQ(session.HeldBytes(), 0u);
    }
}

TEST(EngineProcess, WaitsOnASilentEngineWithoutAnswer) {
    EngineProcess engine(ZELTRIN_TEST_ENGINE_SILENT);
    EngineSession session;
    EXPECT_EQ(Exchange(engine, session, session.Start(15), 300), std::nullopt);
    EXPECT_TRUE(session.AwaitingReply());
    EXPECT_EQ(session.Awaited(), EngineRequest::kStart);
    engine.Send(WireText(session.End()));
    EXPECT_EQ(engine.Read(300), std::string()) << "it does not even end at END";
}

}  // namespace
}  // namespace zeltrin
