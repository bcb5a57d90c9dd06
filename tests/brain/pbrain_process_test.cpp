#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "brain/brain_session.h"

namespace zeltrin {
namespace {

struct ProcessResult {
    bool exited = false;  // on its own, before the deadline
    int status = -1;
    std::string output;
};

// Runs pbrain-zeltrin with the whole script on its stdin, then closes stdin and collects
// stdout until the program ends or ten seconds pass, whichever comes first.
ProcessResult RunBrain(const std::string& script) {
    ProcessResult result;
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
        ADD_FAILURE() << "pipe failed";
        return result;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
            close(fd);
        }
        execl(PBRAIN_ZELTRIN_PATH, PBRAIN_ZELTRIN_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    // The program may end before it has read everything; that must not end the test.
    signal(SIGPIPE, SIG_IGN);
    // The scripts are far smaller than a pipe's buffer, so this cannot block.
    const ssize_t written = write(toChild[1], script.data(), script.size());
    EXPECT_EQ(written, static_cast<ssize_t>(script.size()));
    close(toChild[1]);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{fromChild[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char buffer[4096];
        const ssize_t got = read(fromChild[0], buffer, sizeof buffer);
        if (got <= 0) {
            result.exited = true;
            break;
        }
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(fromChild[0]);
    if (!result.exited) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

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

    const ProcessResult result = RunBrain(script);
    ASSERT_TRUE(result.exited) << "still running; output so far:\n" << result.output;
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, expected);
}

TEST(PbrainProcess, EndAloneExitsQuietly) {
    const ProcessResult result = RunBrain("END\r\n");
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "");
}

}  // namespace
}  // namespace zeltrin
