// A test brain that uses its whole turn time and then some, as a strong tournament brain does:
// it answers every move 300 ms after the time INFO timeout_turn gives it, counted from the
// moment it read the command, and reads nothing meanwhile; what the manager wrote while it
// thought is lost, as with a brain that reads its input only between searches. It thinks the
// way a script brain does, by running `sleep`, and it starts a helper process that it never
// ends, so that a test sees whether the manager ends whatever a brain leaves behind. It plays
// the first free cells.
//
// With ZELTRIN_TEST_BRAIN_PIDS set, it writes its process id, its process group and the id of
// every process it starts to that file, one "what id" a line: "brain", "group", "helper",
// "think". With ZELTRIN_TEST_BRAIN_LOG set, every line it reads goes to that file, as the log
// brain's do, and every line it lost as "lost: " and the line.

#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "test_brain.h"

namespace {

constexpr int kOvertimeMs = 300;

std::ofstream PidFile() {
    const char* const name = std::getenv("ZELTRIN_TEST_BRAIN_PIDS");
    return std::ofstream(name != nullptr ? name : "/dev/null", std::ios::app);
}

void NoteProcess(const char* what, pid_t pid) {
    PidFile() << what << ' ' << pid << '\n' << std::flush;
}

// Runs `sleep` for the given time in a child of its own; waits for it to end unless `leave`.
void Sleep(const char* what, const std::string& seconds, bool leave) {
    const pid_t child = fork();
    if (child == 0) {
        execlp("sleep", "sleep", seconds.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    NoteProcess(what, child);
    if (!leave && child > 0) {
        waitpid(child, nullptr, 0);
    }
}

std::ofstream LogFile() {
    const char* const name = std::getenv("ZELTRIN_TEST_BRAIN_LOG");
    return std::ofstream(name != nullptr ? name : "/dev/null", std::ios::app);
}

// Whatever came while it thought, unread: gone.
void LoseInputWrittenMeanwhile() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    char bytes[4096];
    while (poll(&input, 1, 0) > 0 && (input.revents & POLLIN) != 0) {
        const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
        if (got <= 0) {
            return;
        }
        std::string lost(bytes, static_cast<std::size_t>(got));
        for (std::size_t end; (end = lost.find('\n')) != std::string::npos;
             lost.erase(0, end + 1)) {
            std::string line = lost.substr(0, end);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            LogFile() << "lost: " << line << '\n';
        }
    }
}

std::string Seconds(int ms) {
    std::string fraction = std::to_string(ms % 1000 + 1000).substr(1);
    return std::to_string(ms / 1000) + "." + fraction;
}

}  // namespace

int main() {
    NoteProcess("brain", getpid());
    NoteProcess("group", getpgrp());
    Sleep("helper", "600", true);
    int turnMs = 1000;
    test_brain::FirstFreeBrain brain{"Overtime test"};
    brain.heard = [&turnMs](const std::string& line) {
        LogFile() << line << '\n';
        const std::string key = "INFO timeout_turn ";
        if (line.rfind(key, 0) == 0) {
            turnMs = std::atoi(line.c_str() + key.size());
        }
    };
    brain.moving = [&turnMs] {
        Sleep("think", Seconds(turnMs + kOvertimeMs), false);
        LoseInputWrittenMeanwhile();
    };
    return brain.Run();
}
