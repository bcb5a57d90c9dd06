// A test engine with only a 15 x 15 board: START of any other size gets "ERROR unsupported
// size". On 15 x 15 it plays the first free cells.

#include "test_engine.h"

int main() {
    test_engine::Board board;
    std::string line;
    while (test_engine::ReadCommand(line)) {
        const test_engine::Command command = test_engine::Parse(line);
        if (command.word == "START") {
            if (command.numbers[0] == 15) {
                board.Reset(15);
                test_engine::Say("OK");
            } else {
                test_engine::Say("ERROR unsupported size");
            }
        } else if (command.word == "RESTART") {
            board.Reset(board.Size());
            test_engine::Say("OK");
        } else if (command.word == "BEGIN") {
            test_engine::Say(board.PlayFirstFree());
        } else if (command.word == "TURN") {
            board.Take(command.numbers[0], command.numbers[1]);
            test_engine::Say(board.PlayFirstFree());
        } else if (command.word == "BOARD") {
            board.Reset(board.Size());
            for (const test_engine::Command& stone : test_engine::ReadSetUp()) {
                board.Take(stone.numbers[0], stone.numbers[1]);
            }
            test_engine::Say(board.PlayFirstFree());
        } else if (command.word == "ABOUT") {
            test_engine::SayAbout("Size 15 test");
        } else if (command.word == "END") {
            return 0;
        } else if (command.word != "INFO") {
            test_engine::Say("UNKNOWN " + line);
        }
    }
    return 0;
}
