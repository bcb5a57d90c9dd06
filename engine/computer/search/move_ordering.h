#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "search_board.h"

namespace zeltrin::search {

// A cell and how good it looks: its order while the moves are sorted, its score once searched.
struct ScoredMove {
    int cell;
    int order;
};

inline constexpr int kMaxPly = 96;

// Which moves the main search tries at a node, and in what order. The best move comes first
// more often than not, and alpha-beta cuts off the more the sooner it meets it:
//   - the move the transposition table remembers for the position (the hash move);
//   - the killers: the last two moves that cut off at the same ply, often good again in a
//     sibling position;
//   - the rest by what a stone there builds for the mover and blocks of the opponent, with the
//     history (how often and how deep the cell has cut off for the side in this search) only
//     to break near ties.
// Facing an open three only its answers are moves (threat_answers.h); otherwise every empty
// cell within two of a stone is.
class MoveOrdering {
  public:
    // Moves kept for one node below the root; a node that would need more searches only these,
    // best first.
    static constexpr int kMaxNodeMoves = 96;

    explicit MoveOrdering(const SearchBoard& board);

    // Forgets the killers and the history, so that no search depends on the one before it.
    void NewSearch();

    // The moves at the root, best first by how they look (equal ones in cell order), the best
    // `width` of them (at least one); none only when the board has no empty cell.
    void RootMoves(int width, std::vector<ScoredMove>& moves);

    // The moves worth searching at a node below the root, best first: the best `width` (all the
    // answers when an open three must be answered), and with `everyThreat` every four and open
    // three of the mover besides; at most kMaxNodeMoves. Returns how many.
    int NodeMoves(int ply, int hashMove, int width, bool everyThreat, ScoredMove* moves);

    // Every cell where the side to move makes an open three (a four-three included), the hash
    // move first, then by what the stone builds and blocks; at most kMaxNodeMoves. Returns how
    // many.
    int OpenThreeMoves(int hashMove, ScoredMove* moves) const;

    // The move cut the search off at the ply: a killer there, and history for the side to move.
    void RememberCutoff(int ply, int move, int depth);

    std::size_t MemoryBytes() const { return candidates_.capacity() * sizeof(ScoredMove); }

  private:
    // Every candidate with its order into candidates_; returns how many.
    int CollectCandidates(int ply, int hashMove);

    const SearchBoard& board_;
    std::array<std::array<int, 2>, kMaxPly + 1> killers_{};
    std::array<std::array<std::int32_t, kCellCount>, 2> history_{};
    std::vector<ScoredMove> candidates_;
};

}  // namespace zeltrin::search
