#pragma once

#include "engine/game_engine.h"

namespace zeltrin {

// How the keys move the keyboard cursor over the board.
enum class CursorStep {
    kLeft,
    kRight,
    kUp,
    kDown,
    kRowStart,  // the first column of the cursor's row
    kRowEnd,    // its last column
    kTop,       // the top row, in the cursor's column
    kBottom,    // the bottom row
};

// The cell a step takes the cursor to on a board of boardSize cells a side; it stops at the
// edges.
BoardCell Stepped(BoardCell cell, CursorStep step, int boardSize);

// The cell brought onto a board of boardSize cells a side (a smaller board's new game leaves
// the cursor where it was, or on its nearest edge).
BoardCell OnBoard(BoardCell cell, int boardSize);

// Where the cursor shows first: on the last move played, or on the centre cell of an empty board
// (column and row (n + 1) / 2, J10 on 19 x 19).
BoardCell CursorStart(const GameEngine& engine);

}  // namespace zeltrin
