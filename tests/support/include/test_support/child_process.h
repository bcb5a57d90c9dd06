#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace zeltrin::test_support {

// A program running as a child process, spoken to through its standard input and output (its
// standard error stays the test's). The process is killed and reaped when this goes, so no test
// leaves one behind.
class ChildProcess {
  public:
    // The program at `path`, started with the given arguments.
    explicit ChildProcess(const char* path, std::vector<std::string> arguments = {}) {
        // Made before the fork: the child only calls what is safe there.
        std::vector<char*> argv{const_cast<char*>(path)};
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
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
            execv(path, argv.data());
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        input_ = toChild[1];
        output_ = fromChild[0];
        // A program that has died must fail the test, not end it.
        signal(SIGPIPE, SIG_IGN);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    ~ChildProcess() {
        CloseInput();
        if (status_ < 0 && pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) {
            close(output_);
        }
    }

    // What tests send is far smaller than a pipe's buffer, so this does not block.
    void Send(const std::string& bytes) {
        EXPECT_EQ(write(input_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    void CloseInput() {
        if (input_ >= 0) {
            close(input_);
            input_ = -1;
        }
    }

    // What the program writes within waitMs: some bytes, none if it stayed silent, nothing at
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

    // The wait status once the program has ended (its output closed).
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

}  // namespace zeltrin::test_support
