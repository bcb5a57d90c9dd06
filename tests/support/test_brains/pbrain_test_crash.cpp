// A test brain that plays two moves (the first free cells) and then dies by abort() when it is
// asked for a third, as a brain crashing in its thinking would.

#include <sys/resource.h>

#include <cstdlib>

#include "test_brain.h"

int main() {
    int movesMade = 0;
    test_brain::FirstFreeBrain brain{"Crash test"};
    brain.moving = [&movesMade] {
        if (movesMade++ == 2) {
            // No core file for a crash the test asks for.
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            std::abort();
        }
    };
    return brain.Run();
}
