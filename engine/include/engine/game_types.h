#pragma once

#include <cstdint>

namespace zeltrin {

// The few words every part of the game speaks: sides, cells, the board's size, the rules and how
// a game stands. The engine, the computer, the settings and the protocol all use these without
// needing the engine's tables.

using Side = std::uint8_t;
inline constexpr Side kNoSide = 0;
inline constexpr Side kCross = 1;
inline constexpr Side kCircle = 2;

// An inclusive range of whole numbers.
struct IntRange {
    int min;
    int max;

    constexpr int Clamp(int value) const { return value < min ? min : (value > max ? max : value); }
    constexpr bool Contains(int value) const { return value >= min && value <= max; }
};

// Cells along each side of the square board: below 5 no five fits, and 26 is one column letter
// "A".."Z" each. The tables are sized for the largest board.
inline constexpr IntRange kBoardSizeRange{5, 26};
inline constexpr int kMaxBoardSize = kBoardSizeRange.max;

// How much the computer values its own chances against its opponent's (see NajdiTah).
inline constexpr IntRange kAggressivenessRange{1, 16};

struct BoardCell {
    int column = 0;  // 1 = leftmost, shown as "A"
    int row = 0;     // 1 = top row, shown as "1"
    friend constexpr bool operator==(BoardCell, BoardCell) = default;
};

// Which fives win and when a game without one ends.
enum class FiveRule : std::uint8_t {
    kFiveOrMore,   // five or more in a row win
    kExactlyFive,  // only exactly five win; six or more are no win, and the game goes on
};

struct GameRules {
    FiveRule five = FiveRule::kFiveOrMore;
    // On, the game is drawn as soon as no window can be completed by anybody; off, it goes on
    // until a five stands or the board is full, as tournament managers expect.
    bool drawWhenNoFiveIsLeft = true;
};

// How a game stands.
enum class GameResult : std::uint8_t { kOpen, kCrossWon, kCircleWon, kDrawn };

}  // namespace zeltrin
