/*
 * Writes a move as symbol, blank, column letter and row number, and the result of a game as one
 * short line, empty while the game is open.
 */
#include "ui/words/move_lines.h"

namespace zeltrin {

MoveLine::MoveLine(Side side, BoardCell cell) {
    // A side that is neither player falls back to entry 0, so the table is not read outside its
    // range.
    chars_[length_++] = GameEngine::PlayerSymbols[side == kCross || side == kCircle ? side : 0];
    chars_[length_++] = ' ';
    // Columns count from 1: '@' stands just before 'A', so column 8 gives "H". Rows below 10 get
    // no tens digit.
    chars_[length_++] = static_cast<char>('@' + cell.column);
    if (cell.row >= 10) {
        chars_[length_++] = static_cast<char>('0' + cell.row / 10);
    }
    chars_[length_++] = static_cast<char>('0' + cell.row % 10);
}

std::string_view ResultLine(GameResult result) {
    switch (result) {
        case GameResult::kCrossWon:
            return "X vyhrál!";
        case GameResult::kCircleWon:
            return "0 vyhrál!";
        case GameResult::kDrawn:
            return "remíza";
        case GameResult::kOpen:
            break;
    }
    return {};
}

}  // namespace zeltrin
