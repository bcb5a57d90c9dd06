// A test brain that talks instead of moving: it starts, names itself, and then answers every
// other command with MESSAGE lines, one every 50 ms, for ever, as a brain reporting its
// thinking that never ends would.

#include <chrono>
#include <thread>

#include "test_brain.h"

int main() {
    std::string line;
    while (test_brain::ReadCommand(line)) {
        const test_brain::Command command = test_brain::Parse(line);
        if (command.word == "START") {
            test_brain::Say("OK");
        } else if (command.word == "ABOUT") {
            test_brain::SayAbout("Chatty test");
        } else if (command.word == "END") {
            return 0;
        } else if (command.word != "INFO") {
            for (;;) {
                test_brain::Say("MESSAGE still thinking");
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }
    return 0;
}
