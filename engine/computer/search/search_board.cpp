/*
 * Keeps the board the search plays on, along with each empty cell's threats for both sides,
 * updated move by move instead of rescanned. A stone changes the line keys of the cells around it;
 * a changed key gives a new pattern, the four patterns form one index, and that index gives the
 * cell's threat. SetThreat then carries the difference into each side's score total and threat
 * sets. Reset must come first, and Undo takes back the latest Play, so the two must pair up like a
 * stack.
 */
#include "search_board.h"

#include <algorithm>

namespace zeltrin::search {

namespace {

// Random 64-bit numbers for every (side, cell), the same in every run so that searches repeat.
using ZobristKeys = std::array<std::array<std::uint64_t, kCellCount>, 2>;

ZobristKeys BuildZobristKeys() {
    ZobristKeys keys{};
    std::uint64_t state = 0x5A17E1290C0FFEE5ULL;
    for (auto& side : keys) {
        for (std::uint64_t& key : side) {
            // splitmix64
            state += 0x9E3779B97F4A7C15ULL;
            std::uint64_t mixed = state;
            mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
            mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
            key = mixed ^ (mixed >> 31);
        }
    }
    return keys;
}

// Built on the first call and only read afterwards.
const ZobristKeys& Zobrist() {
    static const ZobristKeys keys = BuildZobristKeys();
    return keys;
}

constexpr std::array<ThreatSet, kThreatSetCount> kSets{kFiveCells, kFourCells, kFlexFourCells,
                                                       kThreeCells, kDoubleThreatCells};
// Indexed by the ThreatSet value itself, so each flag must stand at the position of its set.
constexpr std::array<std::uint8_t, kThreatSetCount> kSetFlags{
    kMakesFive, kMakesFour, kMakesFlexFour, kMakesThree, kMakesDoubleThreat};

}  // namespace

// The lowest cell in the set, or kNoCell when it is empty. Zero words are skipped because
// countr_zero would give 64 for them, a cell of the next word.
int CellSet::First() const {
    for (int word = 0; word < kWords; ++word) {
        if (words_[word] != 0) {
            return word * 64 + std::countr_zero(words_[word]);
        }
    }
    return kNoCell;
}

// Answers without touching the board what the side's stone on the cell would make if the opponent
// held the blocker. The blocker must be empty: its digit is taken to be 0, and adding to any other
// would spill into the next digit. A blocker off the cell's lines or out of reach leaves the
// stored threat as it is.
CellThreat SearchBoard::ThreatIfBlocked(Side side, int cell, int blocker) const {
    const int sideIndex = side - 1;
    const CellLines& lines = lines_[cell];
    const int difference = blocker - cell;
    for (int direction = 0; direction < 4; ++direction) {
        // The steps are 1, kStride + 1, kStride and kStride - 1, so at most one direction
        // reaches the blocker within the keys' reach.
        const int step = kDirectionStep[direction];
        const int offset = difference / step;
        if (difference % step != 0 || offset == 0 || offset > keyReach_ || offset < -keyReach_) {
            continue;
        }
        const auto key = static_cast<std::uint16_t>(
            lines.keys[direction][sideIndex] + kBlockedDigit * kLineSlotWeight[LineSlot(offset)]);
        const int pattern = (*table_)[key];
        const int combined =
            lines.combined[sideIndex] +
            (pattern - lines.patterns[sideIndex][direction]) * kDirectionWeight[direction];
        return cellThreats_[combined];
    }
    return lines.threats[sideIndex];
}

void SearchBoard::Reset(int boardSize, FiveRule rule, CombinationValues combinations) {
    size_ = kBoardSizeRange.Clamp(boardSize);
    table_ = &LinePatternTable::For(rule);
    cellThreats_ = CellThreats(combinations).data();
    keyReach_ = rule == FiveRule::kExactlyFive ? kLineReach : kLineReach - 1;
    sideToMove_ = kCross;
    stoneCount_ = 0;
    hash_ = 0;
    potential_ = {};
    sets_ = {};
    near_ = {};
    nearCells_ = {};
    cells_.fill(kWall);
    for (int row = 1; row <= size_; ++row) {
        for (int column = 1; column <= size_; ++column) {
            cells_[CellIndex(column, row)] = kNoSide;
        }
    }
    // SetThreat adds the difference from the stored threat, so scores left from an earlier game
    // would falsify the totals just set to zero.
    for (CellLines& lines : lines_) {
        lines.threats = {};
    }
    for (int cell = FirstCell(); cell <= LastCell(); ++cell) {
        if (cells_[cell] == kWall) {
            continue;
        }
        for (int direction = 0; direction < 4; ++direction) {
            std::uint16_t key = 0;
            // Without stones only walls block, and they block both sides alike, hence one key for
            // both. In the first column with a reach of four, the four cells to the left give 2 *
            // (1 + 3 + 9 + 27) = 80 along the row.
            for (int offset = -keyReach_; offset <= keyReach_; ++offset) {
                if (offset != 0 && cells_[cell + offset * kDirectionStep[direction]] == kWall) {
                    key += kBlockedDigit * kLineSlotWeight[LineSlot(offset)];
                }
            }
            lines_[cell].keys[direction] = {key, key};
        }
        RefreshCell(cell);
    }
}

void SearchBoard::Play(int cell) {
    const Side mover = sideToMove_;
    // XOR with the same key in Undo takes the stone out again. The side to move needs no key, as
    // cross begins and turns alternate, so the stones tell it.
    hash_ ^= Zobrist()[mover - 1][cell];
    cells_[cell] = mover;
    moves_[stoneCount_++] = cell;
    // An occupied cell offers no move, so it must leave the totals and sets of both sides.
    for (int sideIndex = 0; sideIndex < 2; ++sideIndex) {
        SetThreat(sideIndex, cell, {});
    }
    ChangeLineKeys(cell, mover, 1);
    if (near_[cell] > 0) {
        nearCells_.Erase(cell);
    }
    // near_ counts the stones within two cells, the cell's own included. Walls are counted too but
    // never enter nearCells_.
    for (int row = -2; row <= 2; ++row) {
        for (int column = -2; column <= 2; ++column) {
            const int neighbour = cell + row * kStride + column;
            if (near_[neighbour]++ == 0 && cells_[neighbour] == kNoSide) {
                nearCells_.Insert(neighbour);
            }
        }
    }
    sideToMove_ = GameEngine::Protihrac(mover);
}

void SearchBoard::Undo() {
    const int cell = moves_[--stoneCount_];
    const Side mover = cells_[cell];
    hash_ ^= Zobrist()[mover - 1][cell];
    cells_[cell] = kNoSide;
    ChangeLineKeys(cell, mover, -1);
    // Play cleared this cell's threats, and ChangeLineKeys passes over the cell itself, so they
    // are restored here.
    RefreshCell(cell);
    for (int row = -2; row <= 2; ++row) {
        for (int column = -2; column <= 2; ++column) {
            const int neighbour = cell + row * kStride + column;
            if (--near_[neighbour] == 0 && cells_[neighbour] == kNoSide && neighbour != cell) {
                nearCells_.Erase(neighbour);
            }
        }
    }
    // The loop left this cell out because an occupied cell is not in nearCells_; now empty, it
    // returns if another stone is still near.
    if (near_[cell] > 0) {
        nearCells_.Insert(cell);
    }
    sideToMove_ = mover;
}

// Adds (sign 1) or removes (sign -1) one stone in the keys of its neighbours. For a neighbour two
// steps ahead the stone is at offset -2, weight 9: the mover's key changes by 9, the other's by
// 18. Occupied neighbours get new keys but no refresh, so their keys are right once they are
// emptied.
void SearchBoard::ChangeLineKeys(int cell, Side mover, int sign) {
    const int moverIndex = mover - 1;
    const int otherIndex = 1 - moverIndex;
    for (int direction = 0; direction < 4; ++direction) {
        const int step = kDirectionStep[direction];
        for (int distance = -keyReach_; distance <= keyReach_; ++distance) {
            const int neighbour = cell + distance * step;
            if (distance == 0 || cells_[neighbour] == kWall) {
                continue;
            }
            // The stone lies at offset -distance as the neighbour reads its line.
            const int weight = kLineSlotWeight[LineSlot(-distance)];
            std::array<std::uint16_t, 2>& keys = lines_[neighbour].keys[direction];
            keys[moverIndex] += sign * kOwnDigit * weight;
            keys[otherIndex] += sign * kBlockedDigit * weight;
            if (cells_[neighbour] == kNoSide) {
                RefreshLine(neighbour, direction);
            }
        }
    }
}

// Only one direction changed, so the index is shifted, not rebuilt: from kFlexTwo (3) to
// kFlexThree (5) in direction 1 adds 2 * 9 = 18.
inline void SearchBoard::RefreshLine(int cell, int direction) {
    for (int sideIndex = 0; sideIndex < 2; ++sideIndex) {
        CellLines& lines = lines_[cell];
        const std::uint8_t pattern = (*table_)[lines.keys[direction][sideIndex]];
        std::uint8_t& stored = lines.patterns[sideIndex][direction];
        if (pattern == stored) {
            continue;
        }
        lines.combined[sideIndex] += (pattern - stored) * kDirectionWeight[direction];
        stored = pattern;
        SetThreat(sideIndex, cell, cellThreats_[lines.combined[sideIndex]]);
    }
}

// Rebuilds all four patterns from the keys without relying on stored ones, as Reset needs. The
// index is at most 8 * 820 = 6560, so it fits 16 bits.
void SearchBoard::RefreshCell(int cell) {
    for (int sideIndex = 0; sideIndex < 2; ++sideIndex) {
        int combined = 0;
        for (int direction = 0; direction < 4; ++direction) {
            const std::uint8_t pattern = (*table_)[lines_[cell].keys[direction][sideIndex]];
            lines_[cell].patterns[sideIndex][direction] = pattern;
            combined += pattern * kDirectionWeight[direction];
        }
        lines_[cell].combined[sideIndex] = static_cast<std::uint16_t>(combined);
        SetThreat(sideIndex, cell, cellThreats_[combined]);
    }
}

inline void SearchBoard::SetThreat(int sideIndex, int cell, CellThreat threat) {
    CellThreat& stored = lines_[cell].threats[sideIndex];
    potential_[sideIndex] += threat.score - stored.score;
    // The bits that differ: going from flags 2 to 10 leaves 8, so only the kMakesThree set is
    // touched.
    const std::uint8_t changed = stored.flags ^ threat.flags;
    stored = threat;
    if (changed == 0) {
        return;
    }
    for (const ThreatSet set : kSets) {
        if ((changed & kSetFlags[set]) == 0) {
            continue;
        }
        if ((threat.flags & kSetFlags[set]) != 0) {
            sets_[sideIndex][set].Insert(cell);
        } else {
            sets_[sideIndex][set].Erase(cell);
        }
    }
}

}  // namespace zeltrin::search
