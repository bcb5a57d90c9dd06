// A test engine that never answers: it reads every command, END included, and says nothing, as
// an engine hung in its thinking would. Only closing its input (or a kill) ends it.

#include "test_brain.h"

int main() {
    std::string line;
    while (test_engine::ReadCommand(line)) {
    }
    return 0;
}
