#pragma once

#include <string_view>
#include <vector>

namespace zeltrin::known_boards {

// Boards several suites search, drawn row by row from the top: 'x' a cross, 'o' a circle; the
// cross to move.
// clang-format off

// Cross: a four on G8 (closed by the circle on C8) that also makes G8-G10 an open three.
inline const std::vector<std::string_view> kFourThree{
    "o.............o",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "..oxxx.........",
    "......x........",
    "......x........",
    "...............",
    "...............",
    "...............",
    "...............",
    "o.............o",
};

// The cross's first (H9, closed by M9) is a four whose forced answer (I9) changes nothing, but
// only with H9 standing does H8 make a four (E8-H8, closed by D8) and an open three (H8-H10).
inline const std::vector<std::string_view> kFourFirst{
    "o..............",
    "...............",
    "o..............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...oxxx........",
    ".........xxxo..",
    ".......x.......",
    "...............",
    "...............",
    "..............o",
    "...............",
    "o.............o",
};

// clang-format on

}  // namespace zeltrin::known_boards
