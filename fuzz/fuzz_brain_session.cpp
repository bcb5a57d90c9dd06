// Feeds arbitrary bytes to the brain as a manager's lines, split the way pbrain-zeltrin splits
// its input: it must never crash, every reply must be one short line of printable text, a move
// must name a cell the brain has just taken, and nothing may come after END.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_check.h"
#include "gomocup/brain_session.h"
#include "gomocup/command_text.h"
#include "gomocup/line_reader.h"

namespace {

bool IsPrintable(const std::string& text) {
    for (const char c : text) {
        if (c < ' ' || c > '~') {
            return false;
        }
    }
    return true;
}

// A reply of two numbers and a comma is a move: it must lie on the board, holding a stone.
void CheckMove(const std::string& reply, const zeltrin::GameEngine& engine) {
    int cell[2] = {};
    if (!zeltrin::ParseNumbers(reply, cell)) {
        return;
    }
    const int n = engine.BoardSize();
    Check(cell[0] >= 0 && cell[0] < n && cell[1] >= 0 && cell[1] < n);
    Check(engine.Cells(cell[0] + 1, cell[1] + 1) != zeltrin::kNoSide);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zeltrin;
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    LineReader reader(input, BrainSession::kMaxLineLength);
    BrainSession session;
    while (const auto line = reader.Next()) {
        const bool wasFinished = session.Finished();
        for (const std::string& reply : session.Handle(*line)) {
            Check(!wasFinished);
            Check(IsPrintable(reply));
            // The longest fixed text with the longest quote of the manager's input.
            Check(reply.size() <= 200);
            CheckMove(reply, session.Engine());
        }
        Check(kBoardSizeRange.Contains(session.Engine().BoardSize()));
    }
    return 0;
}
