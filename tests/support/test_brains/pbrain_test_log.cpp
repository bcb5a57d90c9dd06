// A test engine that behaves and tells what it was told: every line the manager writes goes, as
// it came, to the file that ZELTRIN_TEST_BRAIN_LOG names (appended, so that the engine's
// processes in turn share one file). It plays the first free cells, says a MESSAGE and a DEBUG
// line before each move, and with ZELTRIN_TEST_BRAIN_NO_RESTART set knows no RESTART, as some
// engines do not.

#include <cstdlib>
#include <fstream>

#include "test_brain.h"

int main() {
    const char* const logName = std::getenv("ZELTRIN_TEST_BRAIN_LOG");
    std::ofstream log(logName != nullptr ? logName : "/dev/null", std::ios::app);
    test_engine::FirstFreeEngine engine{"Log test"};
    engine.heard = [&log](const std::string& line) { log << line << '\n' << std::flush; };
    engine.moving = [] {
        test_engine::Say("MESSAGE thinking hard");
        test_engine::Say("DEBUG 42 nodes");
    };
    engine.knowsRestart = std::getenv("ZELTRIN_TEST_BRAIN_NO_RESTART") == nullptr;
    return engine.Run();
}
