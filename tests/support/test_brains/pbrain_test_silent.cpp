// A test brain that never answers: it reads every command, END included, and says nothing, as
// a brain hung in its thinking would. Only closing its input (or a kill) ends it.

#include "test_brain.h"

int main() {
    std::string line;
    while (test_brain::ReadCommand(line)) {
    }
    return 0;
}
