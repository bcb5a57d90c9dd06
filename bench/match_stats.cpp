/*
 * Condenses the raw results of a match into figures: points per pair of games become counts, a
 * score and its margin, and timed moves become a summary or a list of the slowest. The functions
 * share no state and leave the caller's data unchanged. Empty input gives zeros or an empty list.
 */
#include "match_stats.h"

#include <algorithm>
#include <cmath>

namespace zeltrin::match {

namespace {

// Standard errors on either side of the mean that cover 95 % of a normal distribution.
constexpr double kNormal95 = 1.959964;

// The limits lie halfway between 0, 0.5 and 1, so no exact comparison of doubles is needed.
void CountGame(double points, MatchScore& score) {
    if (points > 0.75) {
        ++score.wins;
    } else if (points > 0.25) {
        ++score.draws;
    } else {
        ++score.losses;
    }
}

// The value below which the fraction of the sorted values lies (nearest rank).
double Percentile(const std::vector<double>& sorted, double fraction) {
    // The clamp below needs an upper bound of at least 1.
    if (sorted.empty()) {
        return 0;
    }
    // Of five values the median has rank ceil(2.5) = 3, index 2; of four it has rank 2, the lower
    // of the middle two.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * sorted.size()));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

MatchScore ScorePairs(const std::vector<std::pair<double, double>>& pairPoints) {
    MatchScore score;
    if (pairPoints.empty()) {
        return score;
    }
    std::vector<double> pairScores;
    for (const auto& [first, second] : pairPoints) {
        CountGame(first, score);
        CountGame(second, score);
        pairScores.push_back((first + second) / 2);
    }
    const double n = static_cast<double>(pairScores.size());
    double mean = 0;
    for (const double s : pairScores) {
        mean += s;
    }
    mean /= n;
    double squares = 0;
    for (const double s : pairScores) {
        squares += (s - mean) * (s - mean);
    }
    // A single pair shows no spread, and n - 1 would be zero, so its margin is 0. Pair scores 0.75
    // and 0.5 give a deviation of about 0.177, a score of 62.5 and a margin of about 24.5.
    const double deviation = pairScores.size() > 1 ? std::sqrt(squares / (n - 1)) : 0;
    score.score = 100 * mean;
    score.margin = 100 * kNormal95 * deviation / std::sqrt(n);
    return score;
}

TimeSummary SummariseTimes(std::vector<TimedMove> moves) {
    TimeSummary summary;
    summary.moves = static_cast<int>(moves.size());
    if (moves.empty()) {
        return summary;
    }
    std::vector<double> times;
    double totalMs = 0;
    double totalNodes = 0;
    double totalDepth = 0;
    for (const TimedMove& move : moves) {
        times.push_back(move.milliseconds);
        totalMs += move.milliseconds;
        totalNodes += static_cast<double>(move.nodes);
        totalDepth += move.depth;
        summary.profile.mainSearch += move.profile.mainSearch;
        summary.profile.leafThreats += move.profile.leafThreats;
        summary.profile.rootThreats += move.profile.rootThreats;
        summary.profile.safetyCheck += move.profile.safetyCheck;
    }
    std::sort(times.begin(), times.end());
    summary.median = Percentile(times, 0.5);
    summary.p90 = Percentile(times, 0.9);
    summary.worst = times.back();
    // Total nodes over total time, so long moves weigh more than they would in a mean of each
    // move's speed.
    summary.nodesPerSecond = totalMs > 0 ? totalNodes / (totalMs / 1000) : 0;
    summary.meanDepth = totalDepth / static_cast<double>(moves.size());
    summary.meanNodes = totalNodes / static_cast<double>(moves.size());
    return summary;
}

std::vector<TimedMove> SlowestMoves(std::vector<TimedMove> moves, int count) {
    // A negative count keeps nothing and one beyond the list keeps it all, so the sort's middle
    // iterator stays in range.
    const auto kept = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(count, 0, static_cast<std::ptrdiff_t>(moves.size())));
    std::partial_sort(
        moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(kept), moves.end(),
        [](const TimedMove& a, const TimedMove& b) { return a.milliseconds > b.milliseconds; });
    moves.resize(kept);
    return moves;
}

}  // namespace zeltrin::match
