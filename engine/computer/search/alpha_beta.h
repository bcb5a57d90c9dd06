#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "search_board.h"
#include "search_budget.h"
#include "threat_search.h"
#include "transposition_table.h"

namespace zeltrin::search {

// Scores are from the point of view of the side to move. A win found n plies from the root
// scores kWin - n, so that the search prefers the quickest win and the slowest loss.
inline constexpr int kWin = 30000;
inline constexpr int kWinFound = kWin - 1000;  // anything above is a forced win
inline constexpr int kMaxPly = 96;

// Negamax alpha-beta with principal variation search, iterative deepening, a transposition
// table, killer moves and a history table. Where the position forces a move (a five to block,
// an open three to answer) only the forcing answers are searched, and a forced block costs no
// depth; elsewhere only the most promising cells near the stones are. At the horizon the side
// to move first looks for a win by fours, then the position is judged by Evaluate.
class AlphaBeta {
  public:
    struct Settings {
        int maxDepth;                  // plies of the deepest iteration
        std::uint64_t iterationNodes;  // no new iteration starts past this many nodes
        int rootWidth;                 // moves searched at the root, best first
        int width;                     // moves searched below the root, best first
        bool searchEveryThreat;        // and besides them every four and open three
        ThreatSearch::Limits horizonThreats;
    };
    struct Result {
        int move = kNoCell;
        int score = 0;
        int depth = 0;  // of the last iteration that finished
    };

    AlphaBeta(SearchBoard& board, SearchBudget& budget, ThreatSearch& threats,
              TranspositionTable& table);

    // Searches the board's position; the move is kNoCell only when no empty cell is left.
    Result Run(const Settings& settings);

    // After Run: the first of `preferred` and the next best root moves, `tries` in all, after
    // which the opponent has no win by threats within the limits; `preferred` when each of them
    // allows one. A win by threes lies beyond the horizon of most searches, and one the
    // opponent finds is one the search would only see when it is too late.
    int AvoidThreatWins(int preferred, int tries, const ThreatSearch::Limits& limits);

    // How good the position is for the side to move, without looking ahead.
    int Evaluate() const;

    std::size_t MemoryBytes() const {
        return (candidates_.capacity() + rootMoves_.capacity()) * sizeof(Move) +
               nodeMoves_.capacity() * sizeof(nodeMoves_[0]);
    }

  private:
    struct Move {
        int cell;
        int order;
    };
    // Moves kept for one node below the root; a node that would need more searches only
    // these, best first.
    static constexpr int kMaxNodeMoves = 96;

    int Search(int depth, int alpha, int beta, int ply);
    // The moves worth searching at this node, best first (the hash move and the killers
    // first of all); returns how many, at most kMaxNodeMoves.
    int GenerateMoves(int ply, int hashMove, Move* moves);
    // Every candidate with its order into candidates_; returns how many.
    int CollectCandidates(int ply, int hashMove);
    int HorizonScore(int ply);
    void RememberCutoff(int ply, int move, int depth);

    SearchBoard& board_;
    SearchBudget& budget_;
    ThreatSearch& threats_;
    TranspositionTable& table_;
    Settings settings_{};
    std::array<std::array<int, 2>, kMaxPly + 1> killers_{};
    std::array<std::array<std::int32_t, kCellCount>, 2> history_{};
    std::vector<Move> candidates_;
    std::vector<Move> rootMoves_;
    std::vector<std::array<Move, kMaxNodeMoves>> nodeMoves_;
};

}  // namespace zeltrin::search
