#pragma once

#include <vector>

#include "search_board.h"
#include "search_budget.h"
#include "threat_search.h"

namespace zeltrin::search {

// A win by threats, proven and written out whole.
struct WinningLine {
    // From the winner's first move: its moves and the answers, ending with its five. After a
    // four the answer is the forced block; after an open three (which only a win by threes
    // plays) it is the answer that builds and blocks most, the others losing as well.
    std::vector<int> cells;
    // Open threes among the winner's moves: 0 for a win by fours alone.
    int threes = 0;
};

// What a proof may use: at most maxMoves moves of the winner in a line (its five not counted)
// and maxThrees open threes among them; the budget's node limit and stop flag end it.
struct WinLimits {
    int maxMoves;
    int maxThrees;
};

// Proves a win of the side to move by threats, as short as it can: wins by fours alone first,
// then with one open three, two and so on up to maxThrees, each by one winner's move more at a
// time, so that the first win proven is the shortest of the fewest threes. Leaves the board as
// it found it. Returns false when no win was proven before the budget ran out or the limits
// were reached, which proves nothing about the position.
bool ProveWinningLine(SearchBoard& board, ThreatSearch& threats, const SearchBudget& budget,
                      const WinLimits& limits, WinningLine& line);

}  // namespace zeltrin::search
