/*
 * Gives short lower-case Czech phrases for cells, moves, take-backs and results. The longer
 * phrases are built from CellName and SideWord, so a cell is named alike in each of them, and
 * JoinedSayings strings two phrases together with a comma.
 */
#include "ui/words/board_words.h"

#include "ui/words/move_lines.h"

namespace zeltrin {

namespace {

// Any value other than the two players is worded as an empty cell.
std::string_view SideWord(Side side) {
    switch (side) {
        case kCross:
            return "křížek";
        case kCircle:
            return "kolečko";
        default:
            return "prázdné";
    }
}

}  // namespace

std::string CellName(BoardCell cell) {
    // The move line less its side's symbol and blank: the cell as the move list writes it.
    return std::string(MoveLine(kCross, cell).Text().substr(2));
}

std::string CellText(BoardCell cell, Side side) {
    return CellName(cell) + ", " + std::string(SideWord(side));
}

std::string MoveSaying(Side side, BoardCell cell) {
    return std::string(SideWord(side)) + " " + CellName(cell);
}

std::string TakeBackSaying(Side side, BoardCell cell) {
    return "vrácen tah " + MoveSaying(side, cell);
}

std::string_view ResultSaying(GameResult result) {
    switch (result) {
        case GameResult::kCrossWon:
            return "křížek vyhrál";
        case GameResult::kCircleWon:
            return "kolečko vyhrálo";
        case GameResult::kDrawn:
            return "remíza";
        case GameResult::kOpen:
            break;
    }
    // An open game has no result to say, which the caller sees as an empty text.
    return {};
}

std::string JoinedSayings(std::string_view first, std::string_view next) {
    // An empty first phrase leaves no stray comma, so a running text can start out empty.
    if (first.empty()) {
        return std::string(next);
    }
    return std::string(first) + ", " + std::string(next);
}

}  // namespace zeltrin
