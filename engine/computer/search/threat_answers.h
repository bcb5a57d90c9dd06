#pragma once

#include "engine/game_engine.h"
#include "search_board.h"

namespace zeltrin::search {

// What answers an open three (or a four-three once its four is blocked), for the main search
// and the threat search alike.
//
// A side whose opponent could make a four nobody can stop with its next stone (behind an open
// three, or where one stone would make two fours) must answer at once. The defences are exactly
// the cells where its stone leaves the opponent no such four: every one of them lies where the
// opponent's own stone would make a four (those are the cells that take a three's room away),
// and each is checked against every unstoppable four the opponent has, one line each. Beside
// them only a four of the side's own can help: the opponent must answer it first, and the stone
// may break the threat or lead to a win of its own. Nothing else needs to be tried, and when
// there is nothing at all (two open threes in different places, no four of its own), the side
// has lost.

// Whether the side must answer such a threat of its opponent now.
inline bool MustAnswerOpenThree(const SearchBoard& board, Side side) {
    return !board.Threats(GameEngine::Protihrac(side), kFlexFourCells).Empty();
}

// Whether the side's stone on the cell leaves the opponent no unstoppable four.
inline bool StopsEveryFlexFour(const SearchBoard& board, Side side, int cell) {
    const Side other = GameEngine::Protihrac(side);
    bool stops = true;
    board.Threats(other, kFlexFourCells).ForEach([&](int threat) {
        stops = stops && (threat == cell ||
                          (board.ThreatIfBlocked(other, threat, cell).flags & kMakesFlexFour) == 0);
    });
    return stops;
}

// The cells that look like answers whether or not they hold: the side's own fours first, then
// every other cell where the opponent would make a four, each group in cell order. For a side
// that has lost already, the moves that make it hardest for the opponent to show it.
template <typename Visit>
void ForEachBlockOfOpenThree(const SearchBoard& board, Side side, Visit&& visit) {
    const CellSet& ownFours = board.Threats(side, kFourCells);
    ownFours.ForEach(visit);
    board.Threats(GameEngine::Protihrac(side), kFourCells).ForEach([&](int cell) {
        if (!ownFours.Contains(cell)) {
            visit(cell);
        }
    });
}

// Visits every answer once, in the same order: the side's own fours, then the defences.
template <typename Visit>
void ForEachAnswerToOpenThree(const SearchBoard& board, Side side, Visit&& visit) {
    const CellSet& ownFours = board.Threats(side, kFourCells);
    ForEachBlockOfOpenThree(board, side, [&](int cell) {
        if (ownFours.Contains(cell) || StopsEveryFlexFour(board, side, cell)) {
            visit(cell);
        }
    });
}

}  // namespace zeltrin::search
