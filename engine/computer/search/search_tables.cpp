/*
 * Rebuilds the board from a position by resetting it and replaying the moves in order; a skipped
 * move does not pass the turn, so the next one takes its side.
 */
#include "search_tables.h"

namespace zeltrin::search {

void SearchTables::SetUp(const Position& position, CombinationValues combinations) {
    board.Reset(position.boardSize, position.rules.five, combinations);
    for (const BoardCell move : position.moves) {
        if (move.column >= 1 && move.column <= board.Size() && move.row >= 1 &&
            move.row <= board.Size() && board.IsEmpty(CellIndex(move.column, move.row))) {
            board.Play(CellIndex(move.column, move.row));
        }
    }
}

}  // namespace zeltrin::search
