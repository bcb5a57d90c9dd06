#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "computer/position.h"
#include "engine/game_types.h"

namespace zeltrin {

namespace search {
struct SearchTables;
}

// What a forced win may be made of.
enum class ThreatKind : std::uint8_t {
    kFours,           // every move of the winner a four: each answer forced (VCF)
    kFoursAndThrees,  // fours and open threes: every answer to a three must lose too (VCT)
};

// A forced win as the solver proved it, or the word that it found none.
struct ForcedWin {
    // Who wins; kNoSide when no win was proven within the budget, which says nothing about the
    // position: there may be a win the budget did not reach, or one of quiet moves.
    Side winner = kNoSide;
    // The win's moves from the winner's first: its moves and the answers, ending with its five.
    // After a four the answer is the forced block; after an open three it is the answer that
    // builds and blocks most (every other answer loses too, as the proof showed). The shortest
    // win found with the fewest threes.
    std::vector<BoardCell> line;
    // Open threes among the winner's moves: 0 for a win by fours alone.
    int threes = 0;
    std::uint64_t nodes = 0;  // positions the solver visited

    bool Found() const { return winner != kNoSide; }
    // The winner's moves, its five included: "a forced win in N".
    int WinnerMoves() const { return static_cast<int>(line.size() + 1) / 2; }
};

// What the solver may spend.
struct ForcedWinBudget {
    std::uint64_t nodes = 100'000;
    int maxMoves = 20;  // of the winner, its five not counted
    int maxThrees = 3;  // for kFoursAndThrees
};

// Proves forced wins by threats, for either side, and writes them out whole. Deterministic: the
// budget counts positions, never time, so the same question gets the same answer in every run.
// One object serves one thread at a time, and allocates its tables once, at its first call.
class ForcedWinSolver {
  public:
    ForcedWinSolver();
    ~ForcedWinSolver();
    ForcedWinSolver(const ForcedWinSolver&) = delete;
    ForcedWinSolver& operator=(const ForcedWinSolver&) = delete;

    // Whether `side` has a forced win of the kind in the position, which should be open (no
    // five standing). For the side to move that is a win from here. For the side not to move
    // it is what it threatens: the win it would have if it were given the move now (as if its
    // opponent passed), which its opponent, to move, must take away. A win by fours and threes
    // is looked for among the wins by fours first. `stop`, raised from another thread, ends the
    // search at once with nothing found.
    ForcedWin Solve(const Position& position, Side side, ThreatKind kind,
                    const ForcedWinBudget& budget = {}, const std::atomic<bool>* stop = nullptr);

    // Whether the side that made the position's last move wins by threats of the kind whatever
    // its opponent, to move, answers: whether that move began (or kept) a forced win. False
    // also when the budget ran out first, which again proves nothing.
    bool WinsWhateverTheAnswer(const Position& position, ThreatKind kind,
                               const ForcedWinBudget& budget = {},
                               const std::atomic<bool>* stop = nullptr);

  private:
    search::SearchTables& TablesFor(const Position& position, const ForcedWinBudget& budget,
                                    const std::atomic<bool>* stop);

    std::unique_ptr<search::SearchTables> tables_;
};

}  // namespace zeltrin
