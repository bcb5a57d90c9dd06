#pragma once

#include <cstdint>
#include <vector>

#include "search_board.h"
#include "search_budget.h"

namespace zeltrin::search {

// Looks for a forced win of the side to move (the attacker) made of threats the defender must
// answer: fours only (VCF: victory by continuous fours), or fours and open threes (VCT).
//
// After a four the defender's answer is forced: the one cell that completes it. After an open
// three the defender may take any cell where a stone of the attacker would make a four (every
// defence of a three lies there) or make a four of its own (which the attacker must then
// answer, and which may break the three): the answers of threat_answers.h, the same the main
// search tries. A three is sound only if every such answer still loses. A win proven here is a real
// win; a win missed (the limits below, or a defence the defender does not need to play) only costs
// strength.
//
// Failed positions are remembered for the rest of one search (until NewSearch), keyed by the
// position, the attacker and the depth left, so that the same work is not repeated.
class ThreatSearch {
  public:
    ThreatSearch(SearchBoard& board, SearchBudget& budget);

    // Forgets every remembered position; the next search starts as if from a fresh object.
    void NewSearch();

    struct Limits {
        int maxNodes;   // positions this call may visit
        int maxMoves;   // attacker moves in one line of play
        int maxThrees;  // of them open threes (0 for VCF)
        // A block the attacker must play first goes on as an attack when it makes a four, or an
        // open three which the main search lets pass free; strict counts that three too, so that
        // with maxThrees 0 every move of a win is a four.
        bool strictThrees = false;
    };
    // Whether the side to move wins by threats within the limits; if so, the first move.
    bool FindWin(const Limits& limits, int* firstMove);
    // Whether the side that has just moved (not to move now) wins by threats whatever the side
    // to move answers: whether its last move began a win. The limits count what is left after
    // that move.
    bool WinsAfterItsMove(const Limits& limits);

    std::size_t MemoryBytes() const { return cache_.capacity() * sizeof(CacheEntry); }

  private:
    struct CacheEntry {
        std::uint64_t key = 0;
        std::uint32_t generation = 0;
        std::int8_t movesLeft = 0;
        std::int8_t threesLeft = 0;
    };
    static constexpr int kCacheBits = 16;
    static constexpr int kMaxCandidates = 128;

    bool Attack(int movesLeft, int threesLeft, int* firstMove);
    bool Defend(int movesLeft, int threesLeft);
    bool Visit();
    std::uint64_t CacheKey(int threesLeft) const;
    bool KnownFailure(std::uint64_t key, int movesLeft, int threesLeft) const;
    void RememberFailure(std::uint64_t key, int movesLeft, int threesLeft);

    SearchBoard& board_;
    SearchBudget& budget_;
    Side attacker_ = kCross;
    bool strictThrees_ = false;
    int nodesLeft_ = 0;
    bool gaveUp_ = false;
    std::uint32_t generation_ = 0;
    std::vector<CacheEntry> cache_;
};

}  // namespace zeltrin::search
