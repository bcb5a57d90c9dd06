#pragma once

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
};

// The plan of the searching level (kSearchLevelRange, a level outside it brought into it).
const LevelPlan& PlanOfLevel(int level);

}  // namespace zeltrin::search
