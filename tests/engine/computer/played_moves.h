#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "computer/position.h"

namespace zeltrin {

// A game written as its moves, "h8 a1 ...": column letter, row number counted from the top,
// crosses first.
inline Position PlayedMoves(int boardSize, std::string_view moves) {
    Position position{boardSize, {}, {}};
    std::istringstream words{std::string(moves)};
    for (std::string word; words >> word;) {
        position.moves.push_back({word[0] - 'a' + 1, std::stoi(word.substr(1))});
    }
    return position;
}

}  // namespace zeltrin
