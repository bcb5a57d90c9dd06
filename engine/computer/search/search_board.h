#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/game_engine.h"
#include "line_patterns.h"

namespace zeltrin::search {

// Cells are numbered over a square of kStride x kStride that leaves kLineReach cells of wall
// around the largest board, so that reading kLineReach cells along any line from any board cell
// stays inside the array and never wraps into another row.
inline constexpr int kPadding = kLineReach;
inline constexpr int kStride = kMaxBoardSize + 2 * kPadding;
inline constexpr int kCellCount = kStride * kStride;
inline constexpr int kNoCell = -1;

// Steps between neighbouring cells: horizontal, diagonal (down right), vertical, anti-diagonal.
inline constexpr std::array<int, 4> kDirectionStep{1, kStride + 1, kStride, kStride - 1};

constexpr int CellIndex(int column, int row) {
    return (row - 1 + kPadding) * kStride + column - 1 + kPadding;
}
constexpr BoardCell CellOf(int index) {
    return {index % kStride - kPadding + 1, index / kStride - kPadding + 1};
}

// A set of cells, iterated in index order.
class CellSet {
  public:
    void Insert(int cell) {
        words_[cell >> 6] |= Bit(cell);
        ++size_;
    }
    void Erase(int cell) {
        words_[cell >> 6] &= ~Bit(cell);
        --size_;
    }
    bool Contains(int cell) const { return (words_[cell >> 6] & Bit(cell)) != 0; }
    int Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    int First() const;

    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (int word = 0; word < kWords; ++word) {
            for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1) {
                visit(word * 64 + std::countr_zero(bits));
            }
        }
    }

  private:
    static constexpr int kWords = (kCellCount + 63) / 64;
    static constexpr std::uint64_t Bit(int cell) { return std::uint64_t{1} << (cell & 63); }

    std::array<std::uint64_t, kWords> words_{};
    int size_ = 0;
};

// The threat sets kept per side: the empty cells where a stone of the side makes ...
enum ThreatSet : std::uint8_t {
    kFiveCells,          // a five
    kFourCells,          // a four or better
    kFlexFourCells,      // a four the opponent cannot stop
    kThreeCells,         // an open three
    kDoubleThreatCells,  // a four and an open three, or two open threes
    kThreatSetCount,
};

// The board as the search sees it: the stones, and for every empty cell and each side what a
// stone there would make along each line (LinePattern) and over all four (CellThreat), kept up
// to date move by move. A stone changes the line keys of the cells up to five away along its
// four lines, so Play and Undo touch at most 40 cells; nothing else is ever recomputed.
class SearchBoard {
  public:
    void Reset(int boardSize, FiveRule rule,
               CombinationValues combinations = CombinationValues::kStandard);

    // Plays a stone of the side to move on an empty board cell; Undo takes the last one back.
    void Play(int cell);
    void Undo();
    // Gives the move to the other side without a stone: what a side threatens is what it could
    // do if it were its turn. Undo still takes the last stone back and gives its side the move.
    void PassTurn() { sideToMove_ = GameEngine::Protihrac(sideToMove_); }

    int Size() const { return size_; }
    Side SideToMove() const { return sideToMove_; }
    int StoneCount() const { return stoneCount_; }
    bool Full() const { return stoneCount_ == size_ * size_; }
    bool IsEmpty(int cell) const { return cells_[cell] == kNoSide; }
    bool OnBoard(int cell) const { return cell >= 0 && cell < kCellCount && cells_[cell] != kWall; }
    Side At(int cell) const { return cells_[cell]; }
    std::uint64_t Hash() const { return hash_; }

    const CellSet& Threats(Side side, ThreatSet set) const { return sets_[side - 1][set]; }
    const CellThreat& ThreatAt(Side side, int cell) const { return lines_[cell].threats[side - 1]; }
    // What a stone of the side on the empty `cell` would make if the other side had a stone on
    // the empty `blocker` as well: how much of the threat a stone there takes away. Only the
    // line through both cells changes, so this reads one pattern, not the board.
    CellThreat ThreatIfBlocked(Side side, int cell, int blocker) const;
    // The sum of the threat scores of every empty cell for the side: how much it can build (the
    // evaluation weighs it, evaluation.h).
    std::int32_t Potential(Side side) const { return potential_[side - 1]; }
    // Stones within two cells (a 5 x 5 square around the cell).
    int StonesNear(int cell) const { return near_[cell]; }
    // The empty board cells with a stone within two: where the search looks for moves.
    const CellSet& CellsNearStones() const { return nearCells_; }

    // The board cells in index order (row by row), for scans.
    int FirstCell() const { return CellIndex(1, 1); }
    int LastCell() const { return CellIndex(size_, size_); }

  private:
    static constexpr Side kWall = 3;

    void ChangeLineKeys(int cell, Side mover, int sign);
    // Inline (defined and called in search_board.cpp alone): a move runs them for each of up to
    // forty cells, and the calls cost a sixth of a search's time.
    inline void RefreshLine(int cell, int direction);
    void RefreshCell(int cell);
    inline void SetThreat(int sideIndex, int cell, CellThreat threat);

    int size_ = 0;
    const LinePatternTable* table_ = nullptr;
    const CellThreat* cellThreats_ = nullptr;
    // How far along a line the keys read: under five or more a stone five away never changes
    // what a cell makes (it can only lengthen a five), so those digits stay empty.
    int keyReach_ = kLineReach;
    Side sideToMove_ = kCross;
    int stoneCount_ = 0;
    std::uint64_t hash_ = 0;

    std::array<Side, kCellCount> cells_{};
    // Everything a cell knows of its lines, together, since a move reads and writes it all.
    struct CellLines {
        std::array<std::array<std::uint16_t, 2>, 4> keys;     // [direction][side]
        std::array<std::array<std::uint8_t, 4>, 2> patterns;  // [side][direction]
        std::array<std::uint16_t, 2> combined;                // the four patterns as one index
        std::array<CellThreat, 2> threats;                    // [side]
    };
    std::array<CellLines, kCellCount> lines_{};
    std::array<std::array<CellSet, kThreatSetCount>, 2> sets_{};
    std::array<std::int32_t, 2> potential_{};
    std::array<std::uint8_t, kCellCount> near_{};
    CellSet nearCells_;
    std::array<int, kMaxBoardSize * kMaxBoardSize> moves_{};
};

}  // namespace zeltrin::search
