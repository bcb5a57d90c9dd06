#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/game_types.h"

namespace zeltrin {

// How both sides of the protocol write what they say about the board.
//
// A cell on the wire is "x,y", both counted from zero: x the column (0 = "A"), y the row
// (0 = the top row). A BoardCell counts both from one. A BOARD set-up line is "x,y,field".

// "9,9" for the cell J10.
std::string CellOnWire(BoardCell cell);

// The cell that zero-based x and y name, which may lie anywhere, off every board too. The
// largest int stays as it is, so that no number read off the wire overflows.
constexpr BoardCell CellFromWire(int x, int y) {
    constexpr auto oneBased = [](int wire) {
        return wire < std::numeric_limits<int>::max() ? wire + 1 : wire;
    };
    return {oneBased(x), oneBased(y)};
}

// The field of a BOARD set-up line: whose stone stands there.
inline constexpr int kOwnStoneField = 1;
inline constexpr int kOpponentStoneField = 2;
// A continuous game's stone, whose owner the line does not say.
inline constexpr int kContinuousStoneField = 3;

// The bit of INFO rule that lets only exactly five win; the other bits name rules the game
// does not play (2 the continuous game, 4 renju, 8 caro).
inline constexpr int kExactFiveRuleBit = 1;

// The lines as bytes for a brain's input, each ended by CR LF as a manager writes them.
std::string WireText(const std::vector<std::string>& lines);

}  // namespace zeltrin
