#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "computer/analysis.h"
#include "computer/forced_win.h"
#include "computer/position.h"
#include "engine/game_types.h"

namespace zeltrin {

// What the analysis window shows of a position and of the analysis of it, as texts and
// numbers, without a widget: the window only puts them in place.
struct AnalysisView {
    // A side standing better by this much is "better"; by ReviewedMove::kClearlyBetter
    // "clearly better", as the review judges a move.
    static constexpr int kBetter = 300;
    // A candidate's row shows this many moves of what follows it, the rest as "…".
    static constexpr std::size_t kCandidateFollowUp = 5;

    std::string title;       // "Rozbor – po tahu X J10"
    std::string state;       // who is to move, or how the game ended
    std::string evaluation;  // how the position stands; empty until the analysis tells
    std::string threat;      // the opponent's proven threat; empty when none is proven
    // The crosses' part of the evaluation bar, 0 (the circles win) to 1 (the crosses win).
    double crossesShare = 0.5;
    // The line the analysis expects, from the side to move on, and its moves as the move list
    // writes them ("X J10"), one a move.
    std::vector<BoardCell> line;
    std::vector<std::string> lineMoves;
    Side lineFirst = kNoSide;
    struct Candidate {
        std::string text;             // "1. X J10   +0,35   (0 K11, X L12)"
        std::vector<BoardCell> line;  // the move first
    };
    std::vector<Candidate> candidates;
    std::string stats;  // "Hloubka 8 · 1 234 567 pozic · 850 000 pozic/s"
};

// The side to move in a position: the crosses move first, the sides alternate.
Side SideToMoveIn(const Position& position);

// The position alone, before the analysis has told anything.
AnalysisView ViewOf(const Position& position);
// The position with what the analysis of it told last.
AnalysisView ViewOf(const Position& position, const AnalysisReport& report);

// What the forced-win search proved for `side` in the position (a win from here for the side to
// move, else its threat), in words.
std::string ForcedWinSearchText(const Position& position, Side side, const ForcedWin& win);

}  // namespace zeltrin
