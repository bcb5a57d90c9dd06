#pragma once

#include <array>
#include <cstdint>

#include "engine/game_engine.h"

namespace zeltrin::search {

// What one more stone of a side on an empty cell makes along one line through it, judged only
// from the five cells either side of it. From the strongest down:
//   kFive       a five (under the exact-five rule exactly five; a six or more is nothing)
//   kFlexFour   a four with two cells that complete it: the opponent cannot stop both
//   kBlockFour  a four with one cell that completes it: the opponent must take that cell
//   kFlexThree  a three that one more stone turns into a flex four (an open three)
//   kBlockThree a three that one more stone turns into a block four
//   kFlexTwo    a two that one more stone turns into a flex three
//   kBlockTwo   a two that one more stone turns into a block three
//   kOne        a five is still possible through the cell, nothing more
//   kDead       no five of the side can ever pass through the cell along this line
// Each is defined by the one above it ("one more stone makes ..."), so the table is built from
// the fullest lines down and is exact for every arrangement of stones, gaps and edges.
enum LinePattern : std::uint8_t {
    kDead,
    kOne,
    kBlockTwo,
    kFlexTwo,
    kBlockThree,
    kFlexThree,
    kBlockFour,
    kFlexFour,
    kFive,
};
inline constexpr int kLinePatternCount = 9;

// How far either side of a cell a line is read. Four cells hold every five through the cell;
// the fifth tells, under the exact-five rule, whether the run would grow into a six.
inline constexpr int kLineReach = 5;

// A line key describes the ten cells around a cell from one side's point of view, one base-3
// digit each: 0 empty, 1 the side's own stone, 2 blocked (an opponent's stone or off the board).
// The eight cells within four come first (offsets -4..-1, then 1..4), the two five away last:
// under five or more they never matter, are left empty, and the keys stay below 3^8, so the part
// of the table the search reads is small enough to stay in the fastest cache.
inline constexpr int kLineKeyCount = 59049;     // 3^10
inline constexpr int kNearLineKeyCount = 6561;  // 3^8
inline constexpr int kOwnDigit = 1;
inline constexpr int kBlockedDigit = 2;

constexpr int LineSlot(int offset) {
    return offset == -kLineReach  ? 8
           : offset == kLineReach ? 9
           : offset < 0           ? offset + 4
                                  : offset + 3;
}

inline constexpr std::array<std::uint16_t, 2 * kLineReach> kLineSlotWeight{
    1, 3, 9, 27, 81, 243, 729, 2187, 6561, 19683};

// The pattern of every line key under one five rule, built once and shared read-only.
class LinePatternTable {
  public:
    LinePattern operator[](std::uint16_t key) const {
        return static_cast<LinePattern>(patterns_[key]);
    }

    static const LinePatternTable& For(FiveRule rule);

  private:
    explicit LinePatternTable(FiveRule rule);
    // The pattern of the key, building first the keys with one more own stone it depends on.
    LinePattern Build(int key);
    bool MakesFive(const std::array<int, 2 * kLineReach>& digits) const;

    static constexpr std::uint8_t kNotBuilt = 0xFF;
    FiveRule rule_;
    std::array<std::uint8_t, kLineKeyCount> patterns_;
};

// What a stone of a side on an empty cell makes over all four lines through it.
enum CellThreatFlag : std::uint8_t {
    kMakesFive = 1,      // wins at once
    kMakesFour = 2,      // a block four, a flex four or better in some line
    kMakesFlexFour = 4,  // a four the opponent cannot stop: a flex four, or two fours
    kMakesThree = 8,     // a flex three in some line
    // Two threats at once that a single answer cannot stop: a four with an open three, or two
    // open threes (the opponent can still fight back with fours of its own).
    kMakesDoubleThreat = 16,
};

struct CellThreat {
    std::int16_t score = 0;  // how much the stone builds (StoneValue), for evaluation and order
    std::uint8_t flags = 0;  // CellThreatFlag bits
};

// How much a stone's two threats at once are worth beyond its lines' values (StoneValue). The
// levels up to Mistr value them as they always have; Velmistr values them higher, as the
// threats that decide a game: it judges positions and orders its moves by them, and wins more
// against Mistr that way.
enum class CombinationValues : std::uint8_t {
    kStandard,
    kDecisive,
};

// A cell's four line patterns as one index: pattern of direction d times 9^d.
inline constexpr int kCellPatternCount = 6561;  // 9^4
inline constexpr std::array<int, 4> kDirectionWeight{1, 9, 81, 729};

// The threat of every combination of four line patterns, built once for each way of valuing
// them and shared read-only.
const std::array<CellThreat, kCellPatternCount>& CellThreats(
    CombinationValues combinations = CombinationValues::kStandard);

}  // namespace zeltrin::search
