#pragma once

#include <array>

#include "line_patterns.h"

namespace zeltrin::search {

class SearchBoard;

// Every weight the search judges a position by, in one place.
//
// A stone's value on an empty cell is what it would build along its four lines (StoneValue,
// from the cell's four line patterns); the board keeps each side's sum over its empty cells, its
// potential: how much the side can still build. A position is judged from the side to move as
// its potential against the opponent's, the mover's counting a little more since it gets there
// first, and a large bonus when the mover has a double threat (a four and an open three, or two
// open threes) that the opponent has no four to fight back against.
//
// Scores of forced wins lie far above anything Evaluate returns, so that a proven win always
// beats a good-looking position.

// A stone's value from the four line patterns through its cell (LinePattern values, one a
// direction), its two threats at once valued as `combinations` says.
int StoneValue(const std::array<int, 4>& linePatterns,
               CombinationValues combinations = CombinationValues::kStandard);

// How good the board's position is for the side to move, without looking ahead; always within
// -kEvaluationLimit..kEvaluationLimit.
int Evaluate(const SearchBoard& board);

inline constexpr int kWin = 30000;
inline constexpr int kWinFound = kWin - 1000;  // anything above is a forced win
inline constexpr int kEvaluationLimit = kWinFound - 1000;

}  // namespace zeltrin::search
