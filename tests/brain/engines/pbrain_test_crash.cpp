// A test engine that plays two moves (the first free cells) and then dies by abort() when it is
// asked for a third, as an engine crashing in its thinking would.

#include <sys/resource.h>

#include <cstdlib>

#include "test_engine.h"

namespace {

[[noreturn]] void Crash() {
    // No core file for a crash the test asks for.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::abort();
}

}  // namespace

int main() {
    test_engine::Board board;
    int movesMade = 0;
    const auto move = [&] {
        if (movesMade == 2) {
            Crash();
        }
        ++movesMade;
        test_engine::Say(board.PlayFirstFree());
    };
    std::string line;
    while (test_engine::ReadCommand(line)) {
        const test_engine::Command command = test_engine::Parse(line);
        if (command.word == "START") {
            board.Reset(command.numbers[0]);
            test_engine::Say("OK");
        } else if (command.word == "RESTART") {
            board.Reset(board.Size());
            test_engine::Say("OK");
        } else if (command.word == "BEGIN") {
            move();
        } else if (command.word == "TURN") {
            board.Take(command.numbers[0], command.numbers[1]);
            move();
        } else if (command.word == "BOARD") {
            board.Reset(board.Size());
            for (const test_engine::Command& stone : test_engine::ReadSetUp()) {
                board.Take(stone.numbers[0], stone.numbers[1]);
            }
            move();
        } else if (command.word == "ABOUT") {
            test_engine::SayAbout("Crash test");
        } else if (command.word == "END") {
            return 0;
        } else if (command.word != "INFO") {
            test_engine::Say("UNKNOWN " + line);
        }
    }
    return 0;
}
