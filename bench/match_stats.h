#pragma once

#include <cstdint>
#include <vector>

#include "computer/searcher.h"

namespace zeltrin::match {

// A player's result over pairs of games, each pair one opening played with either colour.
struct MatchScore {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    double score = 0;   // points in percent of the games' points (a draw is half a point)
    double margin = 0;  // the 95 % margin of `score`, in percentage points
};

// Points are 0, 0.5 or 1 per game, two games to a pair. The margin comes from the spread of the
// pairs' scores, not of the single games: the two games of a pair share their opening, so they
// are not independent, and an opening that favours one colour cancels out within its pair.
MatchScore ScorePairs(const std::vector<std::pair<double, double>>& pairPoints);

// How long a player took per move.
struct TimeSummary {
    int moves = 0;
    double median = 0;  // milliseconds
    double p90 = 0;
    double worst = 0;
    double nodesPerSecond = 0;  // over all its moves
    double meanDepth = 0;
    double meanNodes = 0;
    NodeProfile profile;  // the nodes of all its moves, by what they were spent on
};

struct TimedMove {
    double milliseconds;
    std::uint64_t nodes;
    int depth;
    NodeProfile profile;
};
TimeSummary SummariseTimes(std::vector<TimedMove> moves);
// The `count` slowest moves, slowest first: where a level's worst times come from.
std::vector<TimedMove> SlowestMoves(std::vector<TimedMove> moves, int count);

}  // namespace zeltrin::match
