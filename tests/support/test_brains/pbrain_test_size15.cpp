// A test brain with only a 15 x 15 board: START of any other size gets "ERROR unsupported
// size". On 15 x 15 it plays the first free cells.

#include "test_brain.h"

int main() {
    test_brain::FirstFreeBrain brain{"Size 15 test"};
    brain.playsOn = [](int boardSize) { return boardSize == 15; };
    return brain.Run();
}
