/*
 * Works out where the keyboard cursor starts and where a step takes it, in cells counted from 1,
 * without keeping any state.
 */
#include "ui/drawing/board_cursor.h"

#include <algorithm>

namespace zeltrin {

BoardCell OnBoard(BoardCell cell, int boardSize) {
    // Needs a board size of at least 1, as std::clamp requires ordered bounds.
    return {std::clamp(cell.column, 1, boardSize), std::clamp(cell.row, 1, boardSize)};
}

BoardCell Stepped(BoardCell cell, CursorStep step, int boardSize) {
    switch (step) {
        case CursorStep::kLeft:
            --cell.column;
            break;
        case CursorStep::kRight:
            ++cell.column;
            break;
        case CursorStep::kUp:
            --cell.row;
            break;
        case CursorStep::kDown:
            ++cell.row;
            break;
        case CursorStep::kRowStart:
            cell.column = 1;
            break;
        case CursorStep::kRowEnd:
            cell.column = boardSize;
            break;
        case CursorStep::kTop:
            cell.row = 1;
            break;
        case CursorStep::kBottom:
            cell.row = boardSize;
            break;
    }
    // A step over the edge stays put: right from column 15 of 15 gives 16, then 15 again.
    return OnBoard(cell, boardSize);
}

BoardCell CursorStart(const GameEngine& engine) {
    if (!engine.Moves().empty()) {
        return engine.Moves().back();
    }
    // Size 15 gives 8; an even size such as 20 gives 10, the cell before the middle.
    const int centre = (engine.BoardSize() + 1) / 2;
    return {centre, centre};
}

}  // namespace zeltrin
