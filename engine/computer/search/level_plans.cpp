#include "level_plans.h"

#include <algorithm>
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
    // 3: a win by threes first, then as deep as the budget reaches, every threat searched and the
    // open threes beyond the horizon, and no move that leaves the opponent a win by threes while
    // another does not.
    {
        .rootFours = {.maxNodes = 40'000, .maxMoves = 40, .maxThrees = 0},
        .rootThrees = {.maxNodes = 60'000, .maxMoves = 16, .maxThrees = 3},
        .search = {.maxDepth = 40,
                   .iterationNodes = 120'000,
                   .rootWidth = 40,
                   .width = 8,
                   .searchEveryThreat = true,
                   .horizonThreats = kNotLookedFor,
                   .horizonThreePlies = 4},
        .nodeLimit = 400'000,
        .safetyTries = 5,
        .opponentThrees = {.maxNodes = 8'000, .maxMoves = 16, .maxThrees = 3},
        .safetyNodes = 100'000,
    },
    // 4: the same with a larger budget: longer wins by threats, a deeper main search, more
    // moves checked, and a stone's two threats at once valued as the near win they are.
    {
        .rootFours = {.maxNodes = 60'000, .maxMoves = 40, .maxThrees = 0},
        .rootThrees = {.maxNodes = 150'000, .maxMoves = 20, .maxThrees = 4},
        .search = {.maxDepth = 40,
                   .iterationNodes = 350'000,
                   .rootWidth = 40,
                   .width = 8,
                   .searchEveryThreat = true,
                   .horizonThreats = kNotLookedFor,
                   .horizonThreePlies = 4},
        .nodeLimit = 900'000,
        .safetyTries = 8,
        .opponentThrees = {.maxNodes = 16'000, .maxMoves = 20, .maxThrees = 4},
        .safetyNodes = 200'000,
        .combinations = CombinationValues::kDecisive,
    },
}};

static_assert(kLevelPlans.size() == kSearchLevelRange.max - kSearchLevelRange.min + 1,
              "one plan for every searching level");

}  // namespace

const LevelPlan& PlanOfLevel(int level) {
    return kLevelPlans[static_cast<std::size_t>(kSearchLevelRange.Clamp(level) -
                                                kSearchLevelRange.min)];
}

LevelPlan PlanForTime(const LevelPlan& plan, std::chrono::milliseconds moveTime) {
    // Below these a search finds too little to be worth its time.
    constexpr std::uint64_t kLeastNodes = 2'000;
    constexpr int kLeastThreatNodes = 200;
    const std::uint64_t allowed =
        static_cast<std::uint64_t>(std::max<std::int64_t>(moveTime.count(), 0)) *
        kNodesPerMillisecond;
    const std::uint64_t planned = static_cast<std::uint64_t>(plan.rootFours.maxNodes) +
                                  static_cast<std::uint64_t>(plan.rootThrees.maxNodes) +
                                  plan.nodeLimit + plan.safetyNodes;
    if (allowed >= planned) {
        return plan;  // the time allows the level's own budget: its own moves
    }
    LevelPlan timed = plan;
    timed.search.onlyIterationsThatFit = true;
    const auto cut = [&](std::uint64_t nodes, std::uint64_t least) {
        return nodes == 0 ? 0 : std::max(nodes * allowed / planned, least);
    };
    const auto cutThreats = [&](ThreatSearch::Limits& limits) {
        limits.maxNodes =
            static_cast<int>(cut(static_cast<std::uint64_t>(limits.maxNodes), kLeastThreatNodes));
    };
    cutThreats(timed.rootFours);
    cutThreats(timed.rootThrees);
    cutThreats(timed.opponentThrees);
    timed.search.horizonThreats.maxNodes =
        std::min(timed.search.horizonThreats.maxNodes, timed.rootFours.maxNodes);
    timed.nodeLimit = cut(plan.nodeLimit, kLeastNodes);
    timed.search.iterationNodes = cut(plan.search.iterationNodes, kLeastNodes);
    timed.safetyNodes = cut(plan.safetyNodes, kLeastThreatNodes);
    return timed;
}

}  // namespace zeltrin::search
