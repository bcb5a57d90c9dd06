#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "computer/forced_win.h"
#include "computer/position.h"
#include "engine/game_types.h"

namespace zeltrin {

namespace search {
struct SearchTables;
}

// The analysis of one position: what the computer thinks of it, as deep as it has come.
//
// It first looks for a forced win of the side to move (which settles everything, and is shown
// with its whole line) and for the win the opponent would have if it were given the move (what
// it threatens); then it searches deeper and deeper, one ply an iteration, and tells each
// finished iteration as it comes: the score, the line it expects, the best few moves with
// their own scores and lines. What each iteration finds is the same in every run (the search
// counts positions, never time); how far it gets before it is stopped is not.
//
// Scores are from the point of view of the side to move: positive is good for it. A score
// beyond ±kWinScore - 1000 is a win the search saw in its tree, kWinScore - n plies from here;
// only `forcedWin` proves one.

// One move the analysis considered, with what it expects after it.
struct CandidateMove {
    BoardCell move;
    int score = 0;
    std::vector<BoardCell> line;  // the move first
};

struct AnalysisReport {
    static constexpr int kWinScore = 30000;

    // Which analysis it belongs to: the number AnalysisThread::Start returned (0 for Run).
    std::uint64_t run = 0;
    Side sideToMove = kNoSide;
    int score = 0;
    // A proven forced win of the side to move: when found, the score is a win, the line is the
    // win's and the analysis ends.
    ForcedWin forcedWin;
    // What the opponent threatens: the forced win it would have if it were given the move now.
    ForcedWin threat;
    // The line the analysis expects: the best move first.
    std::vector<BoardCell> line;
    // The best moves, best first, with exact scores: as many as asked for, fewer when the
    // position has fewer to consider (one, when a five must be blocked).
    std::vector<CandidateMove> candidates;
    int depth = 0;            // plies of the last finished iteration (0 before the first)
    std::uint64_t nodes = 0;  // positions searched so far, the forced-win searches' included
    std::chrono::nanoseconds elapsed{0};
    // The analysis has run its course (its depth or its nodes) and will tell nothing more; a
    // stopped analysis ends without such a report.
    bool finished = false;

    bool HasWinScore() const { return score > kWinScore - 1000 || score < -(kWinScore - 1000); }
    // Positions a second so far.
    double NodesPerSecond() const;
};

struct AnalysisSettings {
    int candidates = 3;
    int maxDepth = 40;
    // The analysis ends after this many positions (no iteration starts past it, and the one
    // under way is cut off there): about half a minute.
    std::uint64_t maxNodes = 50'000'000;
    // What each of the two forced-win searches may spend first.
    ForcedWinBudget forcedWin{.nodes = 200'000, .maxMoves = 20, .maxThrees = 3};
};

// Analyses positions on the calling thread. One object serves one thread at a time and keeps
// its tables from one position to the next (about 17 MiB, allocated at the first position).
class Analysis {
  public:
    using Listener = std::function<void(const AnalysisReport&)>;

    Analysis();
    ~Analysis();
    Analysis(const Analysis&) = delete;
    Analysis& operator=(const Analysis&) = delete;

    // Analyses the position and tells `listener` (when given) every better result, on this
    // thread, each report complete in itself; returns the last one. `stop`, raised from another
    // thread, ends the analysis at once (within a few thousand positions): Run then returns the
    // last report told, not finished. A position with a five standing, or a full board, gets
    // one finished report with no move.
    AnalysisReport Run(const Position& position, const AnalysisSettings& settings = {},
                       const std::atomic<bool>* stop = nullptr, const Listener& listener = {});

  private:
    std::unique_ptr<search::SearchTables> tables_;
    ForcedWinSolver solver_;
};

}  // namespace zeltrin
