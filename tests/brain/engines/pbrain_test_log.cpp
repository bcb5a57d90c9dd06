// A test engine that behaves and tells what it was told: every command line goes, as it came,
// to the file that ZELTRIN_TEST_ENGINE_LOG names (appended, so that the engine's processes in
// turn share one file), with "END" once its input ends without END. It plays the first free
// cells, says a MESSAGE and a DEBUG line before each move, and with ZELTRIN_TEST_ENGINE_NO_RESTART
// set knows no RESTART, as some engines do not.

#include <cstdlib>
#include <fstream>

#include "test_engine.h"

int main() {
    const char* const logName = std::getenv("ZELTRIN_TEST_ENGINE_LOG");
    std::ofstream log(logName != nullptr ? logName : "/dev/null", std::ios::app);
    const bool knowsRestart = std::getenv("ZELTRIN_TEST_ENGINE_NO_RESTART") == nullptr;
    test_engine::Board board;
    const auto move = [&] {
        test_engine::Say("MESSAGE thinking hard");
        test_engine::Say("DEBUG 42 nodes");
        test_engine::Say(board.PlayFirstFree());
    };
    std::string line;
    while (test_engine::ReadCommand(line)) {
        log << line << '\n' << std::flush;
        const test_engine::Command command = test_engine::Parse(line);
        if (command.word == "START") {
            board.Reset(command.numbers[0]);
            test_engine::Say("OK");
        } else if (command.word == "RESTART" && knowsRestart) {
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
                log << stone.numbers[0] << ',' << stone.numbers[1] << ',' << stone.numbers[2]
                    << '\n';
                board.Take(stone.numbers[0], stone.numbers[1]);
            }
            log << "DONE\n" << std::flush;
            move();
        } else if (command.word == "ABOUT") {
            test_engine::SayAbout("Log test");
        } else if (command.word == "END") {
            return 0;
        } else if (command.word != "INFO") {
            test_engine::Say("UNKNOWN " + line);
        }
    }
    log << "(input closed)\n";
    return 0;
}
