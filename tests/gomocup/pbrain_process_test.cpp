#include <gtest/gtest.h>
#include <sys/wait.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_engine.h"
#include "gomocup/brain_session.h"
#include "settings/settings.h"
#include "test_support/child_process.h"

namespace zeltrin {
namespace {

// pbrain-zeltrin running as a child process, read line by line. Every wait for output ends
// after ten seconds at the latest, so a brain that hangs fails the test instead of stalling it.
class BrainProcess {
  public:
    BrainProcess() : process_(PBRAIN_ZELTRIN_PATH) {}

    void Send(const std::string& text) { process_.Send(text); }
    void CloseInput() { process_.CloseInput(); }

    // The next line of output without its line end; nothing if the program ended or hung.
    std::optional<std::string> ReadLine() {
        for (;;) {
            if (const std::size_t end = buffered_.find('\n'); end != std::string::npos) {
                std::string line = buffered_.substr(0, end);
                buffered_.erase(0, end + 1);
                return line;
            }
            if (!ReadMore()) {
                return std::nullopt;
            }
        }
    }

    // Everything the program still writes until it ends (or hangs).
    std::string ReadToEnd() {
        while (ReadMore()) {
        }
        return std::exchange(buffered_, {});
    }

    bool exited() const { return exited_; }

    // The exit status once the program has ended on its own, -1 otherwise.
    int ExitStatus() {
        if (!exited_) {
            return -1;
        }
        const int status = process_.Wait();
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }

  private:
    bool ReadMore() {
        if (exited_) {
            return false;
        }
        const std::optional<std::string> bytes = process_.Read(10000);
        if (!bytes) {
            exited_ = true;
            return false;
        }
        buffered_ += *bytes;
        return !bytes->empty();
    }

    test_support::ChildProcess process_;
    bool exited_ = false;
    std::string buffered_;
};

TEST(PbrainProcess, AnswersLikeTheSessionAndStopsAtEnd) {
    const std::vector<std::string> lines{"START 19", "BEGIN",
                                         "TURN 0,0", std::string(3000, '9'),
                                         "",         "INFO aggressiveness 16",
                                         "TURN 1,0", "TURN 2,0",
                                         "ABOUT",    "END",
                                         "ABOUT"};
    // CR LF as a manager sends it, with one LF-only and one CR-only line end in between.
    std::string script;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        script += lines[i] + (i == 4 ? "\n" : i == 6 ? "\r" : "\r\n");
    }
    std::string expected;
    BrainSession session;
    for (const std::string& line : lines) {
        for (const std::string& reply : session.Handle(line)) {
            expected += reply + "\n";
        }
    }
    ASSERT_TRUE(expected.starts_with("OK\n9,9\n"));

    BrainProcess brain;
    brain.Send(script);
    brain.CloseInput();
    const std::string output = brain.ReadToEnd();
    ASSERT_TRUE(brain.exited()) << "still running; output so far:\n" << output;
    EXPECT_EQ(brain.ExitStatus(), 0);
    EXPECT_EQ(output, expected);
}

// Reads "X,Y" as the brain writes a move; false for anything else.
bool ParseWireCell(const std::string& text, BoardCell& cell) {
    int x = 0;
    int y = 0;
    char comma = 0;
    std::istringstream in(text);
    if (!(in >> x >> comma >> y) || comma != ',' || !in.eof()) {
        return false;
    }
    cell = {x + 1, y + 1};
    return true;
}

// A whole game as a manager runs it: every move answered until a five or a full board. The
// opponent is the game's own computer player on a second engine, which also referees; on this
// small board the game passes the window game's early draw and runs on to the full board.
TEST(PbrainProcess, PlaysAWholeGameToTheEnd) {
    constexpr int kSize = 7;
    SilentListener listener;
    GameEngine referee(listener);
    referee.ResetTables(kSize, {FiveRule::kFiveOrMore, false});
    bool passedEarlyDraw = false;

    BrainProcess brain;
    brain.Send("START " + std::to_string(kSize) + "\r\n");
    ASSERT_EQ(brain.ReadLine(), "OK");
    brain.Send("BEGIN\r\n");
    while (!referee.GameOver()) {
        const std::optional<std::string> reply = brain.ReadLine();
        ASSERT_TRUE(reply.has_value()) << "the brain fell silent";
        BoardCell cell;
        ASSERT_TRUE(ParseWireCell(*reply, cell)) << *reply;
        ASSERT_TRUE(referee.Tahni(cell.column, cell.row)) << "not a free cell: " << *reply;
        if (referee.GameOver()) {
            break;
        }
        passedEarlyDraw = passedEarlyDraw || referee.LiveLineCount() == 0;
        const BoardCell answer = referee.NajdiTah(Settings{}.Aggressiveness);
        ASSERT_TRUE(referee.Tahni(answer.column, answer.row));
        if (!referee.GameOver()) {
            brain.Send("TURN " + std::to_string(answer.column - 1) + "," +
                       std::to_string(answer.row - 1) + "\r\n");
        }
    }
    EXPECT_TRUE(passedEarlyDraw);
    brain.Send("END\r\n");
    EXPECT_EQ(brain.ReadToEnd(), "") << "nothing after the last move";
    EXPECT_TRUE(brain.exited());
}

TEST(PbrainProcess, EndAloneExitsQuietly) {
    BrainProcess brain;
    brain.Send("END\r\n");
    EXPECT_EQ(brain.ReadToEnd(), "");
    ASSERT_TRUE(brain.exited());
    EXPECT_EQ(brain.ExitStatus(), 0);
}

}  // namespace
}  // namespace zeltrin
