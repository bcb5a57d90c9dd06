#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "computer/analysis.h"
#include "computer/forced_win.h"
#include "computer/position.h"
#include "engine/game_types.h"

namespace zeltrin {

// The review of a whole game: every position of it analysed with the same budget, and every
// move judged by what it changed. The judgements that rest on proof:
//   - a forced win found: the mover had no proven win on its turn before, and its move begins
//     one (the quick win of a five the opponent left is not counted);
//   - a forced win missed: the mover had a proven win and its move keeps none;
//   - a won position given away: as missed, and the opponent now has a proven win;
//   - a loss walked into: after the move the opponent has a proven win, and another move
//     (the better move given) leaves it none the review can prove.
// A move that proves nothing either way is only doubtful, where the evaluation turned from the
// mover not standing clearly worse to its opponent standing clearly better, by a wide margin.
// A move after which the search still sees the mover winning, or after which its win is proven
// again on its next turn, has missed nothing (an answer that let the win back in may have); a
// better move is one after which the opponent has no proven win and the search sees it none.
// The same game gives the same review in every run: every budget counts positions, never time.

enum class MoveVerdict : std::uint8_t {
    kNone,
    kWinFound,
    kWinMissed,
    kWinGivenAway,
    kLossWalkedInto,
    kDoubtful,
};

// Whether the verdict is a fault of the move (every one but kNone and kWinFound).
constexpr bool IsMistake(MoveVerdict verdict) {
    return verdict != MoveVerdict::kNone && verdict != MoveVerdict::kWinFound;
}

struct ReviewedMove {
    // A side whose evaluation is beyond this stands clearly better; a win scores beyond
    // kWinScore - 1000.
    static constexpr int kClearlyBetter = 700;
    static constexpr int kWinScore = AnalysisReport::kWinScore - 1000;

    int number = 0;  // 1 for the game's first move
    Side side = kNoSide;
    BoardCell move;
    MoveVerdict verdict = MoveVerdict::kNone;
    // The evaluation of the position after the move, positive good for the crosses; beyond
    // ±kWinScore for a win (proven when winAfter says so, or by a five, or as kept by a move
    // that kept a proven win; else as the search saw it).
    int scoreForCrosses = 0;
    // A proven forced win in the position after the move, for either side: its line starts
    // with the next move. For kWinFound it is the mover's; for kWinGivenAway and
    // kLossWalkedInto the opponent's.
    ForcedWin winAfter;
    // For a mistake: the move that was better, and the line it begins (`line`): the proven win
    // the mover missed (kWinMissed, kWinGivenAway), else the line the analysis expected. For a
    // win found: the win the move began, from the move on, when the review has it whole.
    BoardCell better;
    std::vector<BoardCell> line;
    bool lineIsForcedWin = false;
};

struct GameReview {
    Position game;
    std::vector<ReviewedMove> moves;  // one for every move of the game, in order

    // The moves with a verdict, in order.
    std::vector<const ReviewedMove*> Judged() const;
};

struct ReviewSettings {
    // What the analysis of each position may spend: the main search ...
    std::uint64_t nodesPerPosition = 150'000;
    // ... and each of its two searches for forced wins, as does every check of a move.
    ForcedWinBudget forcedWin{.nodes = 60'000, .maxMoves = 20, .maxThrees = 3};
    // Moves tried, at most, in search of one that does not walk into the loss (each analysed).
    int defenceTries = 8;
    // Positions analysed at once (each thread keeps an analysis of its own, about 17 MiB);
    // the review is the same with any number.
    int threads = 2;
};

// How far the review has come: `done` of `total` steps (positions analysed, then moves judged).
using ReviewProgress = std::function<void(int done, int total)>;

// Reviews the game: its board size, rules and moves (a game decided before its last move is
// reviewed up to the move that decided it). `progress`, when given, is told after every step,
// from the review's threads, one call at a time. `stop`, raised from another thread, ends the
// review at once: it then returns nothing, and nothing of it remains (its threads have ended).
std::optional<GameReview> ReviewGame(const Position& game, const ReviewSettings& settings = {},
                                     const ReviewProgress& progress = {},
                                     const std::atomic<bool>* stop = nullptr);

}  // namespace zeltrin
