#pragma once

#include <chrono>
#include <cstdint>

#include "alpha_beta.h"
#include "threat_search.h"

namespace zeltrin::search {

// What a searching level may spend, and on what. The node limits, not the clock, decide how far
// a level looks, so that the same position always gets the same move.
struct LevelPlan {
    // First a win by fours for the side to move, then one by fours and threes (maxNodes 0: not
    // looked for).
    ThreatSearch::Limits rootFours;
    ThreatSearch::Limits rootThrees;
    // Then the main search, which stops for good at nodeLimit.
    AlphaBeta::Settings search;
    std::uint64_t nodeLimit;
    // Last, the best moves, as many as safetyTries, are checked for a win by threes they would
    // leave the opponent, within opponentThrees each and safetyNodes in all; the first not
    // proven to leave one is played (AlphaBeta::AvoidThreatWins).
    int safetyTries;
    ThreatSearch::Limits opponentThrees;
    std::uint64_t safetyNodes;
    // How the board values a stone's two threats at once, for the evaluation and the moves'
    // order alike.
    CombinationValues combinations = CombinationValues::kStandard;
};

// The plan of the searching level (kSearchLevelRange, a level outside it brought into it).
const LevelPlan& PlanOfLevel(int level);

// The most positions a move of the plan visits, every phase counted: the root's threat searches
// and the main search share nodeLimit, and the final check has safetyNodes of its own, its runs
// again with more nodes included. What bounds a move's time.
constexpr std::uint64_t MoveNodeBound(const LevelPlan& plan) {
    return plan.nodeLimit + plan.safetyNodes;
}

// Positions a move may count on per millisecond of another program's time, a few times fewer
// than a slow machine searches, so that the budget fits the time there too.
inline constexpr std::uint64_t kNodesPerMillisecond = 300;

// The plan for a move in `moveTime`: the level's own when the time allows it all; otherwise
// every budget of it cut in the same proportion to what the time allows, and no iteration
// started that the budget is not expected to finish. The same time always gives the same plan.
LevelPlan PlanForTime(const LevelPlan& plan, std::chrono::milliseconds moveTime);

}  // namespace zeltrin::search
