#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "evaluation.h"
#include "move_ordering.h"
#include "search_board.h"
#include "search_budget.h"
#include "threat_search.h"
#include "transposition_table.h"

namespace zeltrin::search {

// Negamax alpha-beta with principal variation search, iterative deepening and a transposition
// table; MoveOrdering says which moves a node tries and in what order. Where the position forces
// a move (a five to block, an open three to answer) only the forcing answers are searched, and a
// forced block costs no depth; elsewhere only the most promising cells near the stones are. At
// the horizon the side to move first looks for a win by fours, or plays on its open threes and
// the answers to them for a few plies, then the position is judged by Evaluate (evaluation.h).
//
// Scores are from the point of view of the side to move. A win found n plies from the root
// scores kWin - n, so that the search prefers the quickest win and the slowest loss.
class AlphaBeta {
  public:
    struct Settings {
        int maxDepth;                  // plies of the deepest iteration
        std::uint64_t iterationNodes;  // no new iteration starts past this many nodes
        int rootWidth;                 // moves searched at the root, best first
        int width;                     // moves searched below the root, best first
        bool searchEveryThreat;        // and besides them every four and open three
        ThreatSearch::Limits horizonThreats;
        // Root moves whose scores are exact, the best this many: one is all a choice needs;
        // the others' scores are only bounds.
        int exactRootMoves = 1;
        // No iteration starts that the nodes left are not expected to finish (each costs a few
        // times the one before): what a budget set from the clock spends on an iteration cut
        // half-way is better spent on the final check.
        bool onlyIterationsThatFit = false;
        // Plies past the horizon in which the side to move may still make an open three (the
        // opponent then answers it) or stand on the position as it is; 0: the position is judged
        // as it stands. A three made just beyond the horizon is a threat the evaluation only
        // half sees, and searching it costs far less than another ply everywhere.
        int horizonThreePlies = 0;
    };
    struct Result {
        int move = kNoCell;
        int score = 0;
        int depth = 0;  // of the last iteration that finished
    };

    AlphaBeta(SearchBoard& board, SearchBudget& budget, ThreatSearch& threats,
              TranspositionTable& table);

    // Called after every iteration that finished, with the result so far; the board then
    // stands at the root and RootMoves() holds the iteration's scores.
    using IterationListener = std::function<void(const Result&)>;

    // Searches the board's position; the move is kNoCell only when no empty cell is left. A
    // position with a single move to consider (a five to block) is not searched at all.
    Result Run(const Settings& settings, const IterationListener& onIteration = {});

    // The root moves of the last finished iteration, best first, with their scores (exact for
    // the best exactRootMoves, upper bounds for the rest); in the moves' first order before.
    const std::vector<ScoredMove>& RootMoves() const { return rootMoves_; }

    // After Run: the line the search expects from the move on, as the table remembers it (its
    // blocks of fives included), at most maxMoves long and ending with a five if it comes to one.
    // The board is left as it was.
    std::vector<int> ExpectedLine(int first, int maxMoves);

    // After Run: the first of `preferred` and the next best root moves, `tries` in all, that
    // the opponent's wins by threats within the limits, looked for with one open three more at
    // a time, are not proven to beat. Where a move allows one, the cells of the opponent's
    // moves in its proof are tried as well, its first move first (up to kDefenceTries of them
    // in all), since a defence lies there if anywhere. A check that gave up proves nothing either
    // way: it is run again with kUnknownCheckGrowth times the nodes, and a move still unknown then
    // is played in the search's order, as unknown, never as safe (LastSafety). `preferred` when
    // each of them allows a win. A win by threes lies beyond the horizon of most searches, and one
    // the opponent finds is one the search would only see when it is too late.
    int AvoidThreatWins(int preferred, int tries, const ThreatSearch::Limits& limits);
    // The cells of the opponent's wins tried as defences besides the root moves.
    static constexpr int kDefenceTries = 6;
    static constexpr int kUnknownCheckGrowth = 4;
    // What the last AvoidThreatWins found of the move it returned: no win for the opponent
    // (safe), a check that gave up twice (unknown), or a win (every move tried allows one).
    ThreatSearch::Outcome LastSafety() const { return lastSafety_; }

    std::size_t MemoryBytes() const {
        return ordering_.MemoryBytes() + rootMoves_.capacity() * sizeof(ScoredMove) +
               nodeMoves_.capacity() * sizeof(nodeMoves_[0]);
    }

  private:
    int Search(int depth, int alpha, int beta, int ply);
    int HorizonScore(int ply);
    // A node's best score and the window it was searched with, which say what kind of bound
    // the score is.
    struct WindowedScore {
        int score;
        int alpha;
        int beta;
    };
    // The table's score for the position when it settles the node at this depth and window;
    // the table's move for it, if any, goes to hashMove either way.
    std::optional<int> KnownScore(std::uint64_t key, int depth, int alpha, int beta, int ply,
                                  int* hashMove) const;
    // What the node found, for the table.
    void Remember(std::uint64_t key, int depth, int ply, const WindowedScore& result, int bestMove);
    // The search past the horizon, depth 0 and below: the open threes of the side to move, or
    // the answers to the opponent's.
    int SearchThrees(int depth, int alpha, int beta, int ply);

    SearchBoard& board_;
    SearchBudget& budget_;
    ThreatSearch& threats_;
    TranspositionTable& table_;
    Settings settings_{};
    ThreatSearch::Outcome lastSafety_ = ThreatSearch::Outcome::kUnknown;
    MoveOrdering ordering_;
    std::vector<ScoredMove> rootMoves_;
    std::vector<int> exactScores_;
    std::vector<std::array<ScoredMove, MoveOrdering::kMaxNodeMoves>> nodeMoves_;
};

}  // namespace zeltrin::search
