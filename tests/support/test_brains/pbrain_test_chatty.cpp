// A test engine that talks instead of moving: it starts, names itself, and then answers every
// other command with MESSAGE lines, one every 50 ms, for ever, as an engine reporting its
// thinking that never ends would.

#include <chrono>
#include <thread>

#include "test_brain.h"

int main() {
    std::string line;
    while (test_engine::ReadCommand(line)) {
        const test_engine::Command command = test_engine::Parse(line);
        if (command.word == "START") {
            test_engine::Say("OK");
        } else if (command.word == "ABOUT") {
            test_engine::SayAbout("Chatty test");
        } else if (command.word == "END") {
            return 0;
        } else if (command.word != "INFO") {
            for (;;) {
                test_engine::Say("MESSAGE still thinking");
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }
    return 0;
}
