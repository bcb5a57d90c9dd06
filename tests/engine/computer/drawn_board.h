#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "search_board.h"

namespace zeltrin::search {

// "E7": column E, row 7 (counted from the top), as a search cell.
inline int Cell(std::string_view name) {
    return CellIndex(name[0] - 'A' + 1, std::stoi(std::string(name.substr(1))));
}

inline std::string NameOf(int cell) {
    if (cell == kNoCell) {
        return "none";
    }
    const BoardCell board = CellOf(cell);
    std::string name(1, static_cast<char>('A' + board.column - 1));
    name += std::to_string(board.row);
    return name;
}

using Rows = std::vector<std::string_view>;

// A square board drawn row by row from the top: 'x' a cross, 'o' a circle. The stones are
// played crosses and circles alternating, so there are as many crosses as circles (the cross to
// move) or one more (the circle to move).
inline void SetUpDrawn(SearchBoard& board, const Rows& rows,
                       FiveRule rule = FiveRule::kFiveOrMore) {
    std::vector<int> crosses;
    std::vector<int> circles;
    int row = 0;
    for (const std::string_view line : rows) {
        ++row;
        for (int column = 1; column <= static_cast<int>(line.size()); ++column) {
            if (line[column - 1] == 'x') {
                crosses.push_back(CellIndex(column, row));
            } else if (line[column - 1] == 'o') {
                circles.push_back(CellIndex(column, row));
            }
        }
    }
    ASSERT_TRUE(crosses.size() == circles.size() || crosses.size() == circles.size() + 1);
    board.Reset(row, rule);
    for (std::size_t i = 0; i < crosses.size(); ++i) {
        board.Play(crosses[i]);
        if (i < circles.size()) {
            board.Play(circles[i]);
        }
    }
}

}  // namespace zeltrin::search
