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
// three the defender may take any cell that leaves the attacker no unstoppable four, or make a
// four of its own (which the attacker must then answer, and which may break the three): the
// answers of threat_answers.h, the same the main search tries. A three is sound only if every
// such answer still loses. A win proven here is a real win; a win missed (the limits below, or
// an attack left out) only costs strength.
//
// The attacker's fours are tried everywhere, since each costs the defender its move; its open
// threes only in line with a stone of the attack (one it played or was made to play in this
// line), four cells away at most, since a three elsewhere leaves the defender a free answer to
// what the attack built.
//
// What is proven is remembered for the rest of one search (until NewSearch), keyed by the
// position, the attacker and whether threes are allowed: a win with its first move, for any
// later search with as many moves and threes left at least, and a failure, for one with as few.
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

    // What a search found.
    enum class Outcome : std::uint8_t {
        kProvenWin,  // a win, proven
        kNoWin,      // none within the limits, every line searched to them
        kUnknown,    // gave up first (its nodes, the budget, too many answers): proves nothing
    };

    // Whether the side to move wins by threats within the limits; if so, the first move.
    bool FindWin(const Limits& limits, int* firstMove) {
        return Search(limits, firstMove) == Outcome::kProvenWin;
    }
    // The same, told apart: a win, none, or not known.
    Outcome Search(const Limits& limits, int* firstMove);
    // The same, first with fours alone, then with one open three more at a time up to the
    // limits' threes, all within the limits' nodes: a win with few threes is found at a
    // fraction of the cost of a search that allows many.
    Outcome SearchByThrees(const Limits& limits, int* firstMove);
    // After a search that proved a win: the attacker's moves in its proof, every answer's line
    // included, the first move first; where a defence against the win must lie, if anywhere
    // but a four of the defender's own.
    const std::vector<int>& ProofMoves() const { return proof_; }
    // Whether the side that has just moved (not to move now) wins by threats whatever the side
    // to move answers: whether its last move began a win. The limits count what is left after
    // that move.
    bool WinsAfterItsMove(const Limits& limits);

    std::size_t MemoryBytes() const {
        return cache_.capacity() * sizeof(CacheEntry) +
               (attack_.capacity() + proof_.capacity()) * sizeof(int);
    }

  private:
    struct CacheEntry {
        std::uint64_t key = 0;
        std::uint32_t generation = 0;
        std::int8_t movesLeft = 0;
        std::int8_t threesLeft = 0;
        bool win = false;
        std::int16_t move = kNoCell;  // a win's first move
    };
    static constexpr int kCacheBits = 16;
    static constexpr int kMaxCandidates = 128;

    void Begin(Side attacker, const Limits& limits);
    Outcome OutcomeOf(bool win) const;
    bool Attack(int movesLeft, int threesLeft, int* firstMove);
    bool Defend(int movesLeft, int threesLeft);
    bool Visit();
    // Plays a stone of the attack, or takes it back.
    void PlayAttack(int cell);
    void UndoAttack();
    bool NearTheAttack(int cell) const;
    std::uint64_t CacheKey(int threesLeft) const;
    CacheEntry& Slot(std::uint64_t key) {
        return cache_[key & ((std::size_t{1} << kCacheBits) - 1)];
    }
    void Remember(std::uint64_t key, int movesLeft, int threesLeft, bool win, int move);

    SearchBoard& board_;
    SearchBudget& budget_;
    Side attacker_ = kCross;
    bool strictThrees_ = false;
    int nodesLeft_ = 0;
    bool gaveUp_ = false;
    std::uint32_t generation_ = 0;
    std::vector<CacheEntry> cache_;
    std::vector<int> attack_;  // the attack's stones in the line searched now
    std::vector<int> proof_;   // the attacker's moves of the lines proven so far, last first
};

}  // namespace zeltrin::search
