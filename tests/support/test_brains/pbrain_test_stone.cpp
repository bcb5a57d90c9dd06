// A test brain that plays onto a stone: it answers every TURN with the opponent's cell, a BOARD
// set-up with the last stone in it, and BEGIN with the centre.

#include "test_brain.h"

int main() {
    int size = 0;
    std::string line;
    while (test_brain::ReadCommand(line)) {
        const test_brain::Command command = test_brain::Parse(line);
        const std::string centre = std::to_string(size / 2) + "," + std::to_string(size / 2);
        if (command.word == "START") {
            size = command.numbers[0];
            test_brain::Say("OK");
        } else if (command.word == "RESTART") {
            test_brain::Say("OK");
        } else if (command.word == "BEGIN") {
            test_brain::Say(centre);
        } else if (command.word == "TURN") {
            test_brain::Say(std::to_string(command.numbers[0]) + "," +
                            std::to_string(command.numbers[1]));
        } else if (command.word == "BOARD") {
            const std::vector<test_brain::Command> stones = test_brain::ReadSetUp();
            test_brain::Say(stones.empty() ? centre
                                           : std::to_string(stones.back().numbers[0]) + "," +
                                                 std::to_string(stones.back().numbers[1]));
        } else if (command.word == "ABOUT") {
            test_brain::SayAbout("Stone test");
        } else if (command.word == "END") {
            return 0;
        } else if (command.word != "INFO") {
            test_brain::Say("UNKNOWN " + line);
        }
    }
    return 0;
}
