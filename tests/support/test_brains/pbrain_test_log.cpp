// A test brain that behaves and tells what it was told: every line the manager writes goes, as
// it came, to the file that ZELTRIN_TEST_BRAIN_LOG names (appended, so that the brain's
// processes in turn share one file). It plays the first free cells, says a MESSAGE and a DEBUG
// line before each move, and with ZELTRIN_TEST_BRAIN_NO_RESTART set knows no RESTART, as some
// brains do not.

#include <cstdlib>
#include <fstream>

#include "test_brain.h"

int main() {
    const char* const logName = std::getenv("ZELTRIN_TEST_BRAIN_LOG");
    std::ofstream log(logName != nullptr ? logName : "/dev/null", std::ios::app);
    test_brain::FirstFreeBrain brain{"Log test"};
    brain.heard = [&log](const std::string& line) { log << line << '\n' << std::flush; };
    brain.moving = [] {
        test_brain::Say("MESSAGE thinking hard");
        test_brain::Say("DEBUG 42 nodes");
    };
    brain.knowsRestart = std::getenv("ZELTRIN_TEST_BRAIN_NO_RESTART") == nullptr;
    return brain.Run();
}
