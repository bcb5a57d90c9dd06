#include "level_plans.h"

#include <array>

#include "computer/computer_level.h"

namespace zeltrin::search {

namespace {

constexpr ThreatSearch::Limits kNotLookedFor{.maxNodes = 0, .maxMoves = 0, .maxThrees = 0};

constexpr std::array<LevelPlan, 4> kLevelPlans{{
    // 1: two plies, every move near the stones at the root, the best six in reply.
    {
        .rootFours = {.maxNodes = 20'000, .maxMoves = 40, .maxThrees = 0},
        .rootThrees = kNotLookedFor,
        .search = {.maxDepth = 2,
                   .iterationNodes = 100'000,
                   .rootWidth = 1000,
                   .width = 6,
                   .searchEveryThreat = false,
                   .horizonThreats = {.maxNodes = 200, .maxMoves = 16, .maxThrees = 0}},
        .nodeLimit = 100'000,
        .safetyTries = 0,
        .opponentThrees = kNotLookedFor,
        .safetyNodes = 0,
    },
    // 2: four plies, the best ten moves at every node.
    {
        .rootFours = {.maxNodes = 20'000, .maxMoves = 40, .maxThrees = 0},
        .rootThrees = kNotLookedFor,
        .search = {.maxDepth = 4,
                   .iterationNodes = 15'000,
                   .rootWidth = 30,
                   .width = 10,
                   .searchEveryThreat = false,
                   .horizonThreats = {.maxNodes = 200, .maxMoves = 16, .maxThrees = 0}},
        .nodeLimit = 60'000,
        .safetyTries = 0,
        .opponentThrees = kNotLookedFor,
        .safetyNodes = 0,
    },
    // 3: a win by threes first, then as deep as the budget reaches, every threat searched, and
    // no move that leaves the opponent a win by threes while another does not.
    {
        .rootFours = {.maxNodes = 40'000, .maxMoves = 40, .maxThrees = 0},
        .rootThrees = {.maxNodes = 60'000, .maxMoves = 16, .maxThrees = 3},
        .search = {.maxDepth = 40,
                   .iterationNodes = 120'000,
                   .rootWidth = 40,
                   .width = 8,
                   .searchEveryThreat = true,
                   .horizonThreats = kNotLookedFor},
        .nodeLimit = 400'000,
        .safetyTries = 5,
        .opponentThrees = {.maxNodes = 8'000, .maxMoves = 16, .maxThrees = 3},
        .safetyNodes = 100'000,
    },
    // 4: the same with a larger budget: longer wins by threats, a deeper main search, more
    // moves checked.
    {
        .rootFours = {.maxNodes = 60'000, .maxMoves = 40, .maxThrees = 0},
        .rootThrees = {.maxNodes = 150'000, .maxMoves = 20, .maxThrees = 4},
        .search = {.maxDepth = 40,
                   .iterationNodes = 350'000,
                   .rootWidth = 40,
                   .width = 8,
                   .searchEveryThreat = true,
                   .horizonThreats = kNotLookedFor},
        .nodeLimit = 900'000,
        .safetyTries = 8,
        .opponentThrees = {.maxNodes = 16'000, .maxMoves = 20, .maxThrees = 4},
        .safetyNodes = 200'000,
    },
}};

static_assert(kLevelPlans.size() == kSearchLevelRange.max - kSearchLevelRange.min + 1,
              "one plan for every searching level");

}  // namespace

const LevelPlan& PlanOfLevel(int level) {
    return kLevelPlans[static_cast<std::size_t>(kSearchLevelRange.Clamp(level) -
                                                kSearchLevelRange.min)];
}

}  // namespace zeltrin::search
