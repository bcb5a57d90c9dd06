#pragma once

#include "engine/game_engine.h"
#include "search_board.h"

namespace zeltrin::search {

// What answers an open three, for the main search and the threat search alike.
//
// A side whose opponent could make a four nobody can stop with its next stone (behind an open
// three, or where one stone would make two fours) must answer at once. Every defence lies on a
// cell where the opponent's stone would make a four: those are the cells that take the three's
// room away. Beside them only a four of the side's own can help: the opponent must answer it
// first, and the stone may break the threat or lead to a win of its own. Nothing else needs to
// be tried.

// Whether the side must answer such a threat of its opponent now.
inline bool MustAnswerOpenThree(const SearchBoard& board, Side side) {
    return !board.Threats(GameEngine::Protihrac(side), kFlexFourCells).Empty();
}

// Visits every answer once: the side's own fours first, then the cells where the opponent would
// make a four, each group in cell order.
template <typename Visit>
void ForEachAnswerToOpenThree(const SearchBoard& board, Side side, Visit&& visit) {
    const CellSet& ownFours = board.Threats(side, kFourCells);
    ownFours.ForEach(visit);
    board.Threats(GameEngine::Protihrac(side), kFourCells).ForEach([&](int cell) {
        if (!ownFours.Contains(cell)) {
            visit(cell);
        }
    });
}

}  // namespace zeltrin::search
