// Plays two opponents against each other from the same random openings, each opening twice with
// the colours swapped, and reports the first one's score with its 95 % margin and how long each
// took per move. Level 0 is the designed computer, 1..3 the searching opponents.
//
//   zeltrin_match --ladder                      every level against the one below, and the
//                                               strongest against the designed computer,
//                                               on 15 x 15 and 19 x 19
//   zeltrin_match --a 3 --b 2 --size 19         one pairing
//   options: --openings N (200)  --threads N (2)  --seed N  --exact (only exactly five wins)
//
// Every game is the same in every run (the searchers count nodes, not time); only the times
// differ. The exit status is 1 if a player ever chose a cell the game refused.

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "match_play.h"
#include "match_stats.h"

namespace zeltrin::match {
namespace {

struct Options {
    std::vector<std::pair<int, int>> pairings;  // (a, b)
    std::vector<int> sizes;
    int openings = 200;
    int threads = 2;
    std::uint64_t seed = 20240611;
    GameRules rules{};
};

struct PairingResult {
    int a = 0;
    int b = 0;
    int size = 0;
    MatchScore score;
    TimeSummary aTimes;
    TimeSummary bTimes;
    int illegalMoves = 0;
    double averageMoves = 0;
};

void PrintUsage() {
    std::fputs(
        "usage: zeltrin_match [--ladder | --a LEVEL --b LEVEL] [--size N]... [--openings N]\n"
        "                     [--threads N] [--seed N] [--exact]\n"
        "LEVEL 0 is the designed computer, 1..3 the searching opponents; sizes 15 and 19 when\n"
        "no --size is given.\n",
        stderr);
}

bool ParseInt(const char* text, int low, int high, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < low || parsed > high) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    int a = -1;
    int b = -1;
    bool ladder = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        int number = 0;
        if (option == "--ladder") {
            ladder = true;
        } else if (option == "--exact") {
            options.rules.five = FiveRule::kExactlyFive;
        } else if (value == nullptr) {
            return false;
        } else if (option == "--a" && ParseInt(value, 0, 3, a)) {
            ++i;
        } else if (option == "--b" && ParseInt(value, 0, 3, b)) {
            ++i;
        } else if (option == "--size" &&
                   ParseInt(value, kBoardSizeRange.min, kBoardSizeRange.max, number)) {
            options.sizes.push_back(number);
            ++i;
        } else if (option == "--openings" && ParseInt(value, 1, 100000, options.openings)) {
            ++i;
        } else if (option == "--threads" && ParseInt(value, 1, 64, options.threads)) {
            ++i;
        } else if (option == "--seed" && ParseInt(value, 0, 2147483647, number)) {
            options.seed = static_cast<std::uint64_t>(number);
            ++i;
        } else {
            return false;
        }
    }
    if (ladder) {
        options.pairings = {{1, 0}, {2, 1}, {3, 2}, {3, 0}};
    } else if (a >= 0 && b >= 0) {
        options.pairings = {{a, b}};
    } else {
        return false;
    }
    if (options.sizes.empty()) {
        options.sizes = {15, 19};
    }
    return true;
}

PairingResult PlayPairing(const Options& options, int a, int b, int size) {
    const std::vector<Opening> openings =
        RandomOpenings(size, options.openings, options.seed + static_cast<std::uint64_t>(size));
    // Game 2k: a plays the crosses from opening k; game 2k + 1: a plays the circles.
    std::vector<GameOutcome> outcomes(openings.size() * 2);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        Computer aComputer;
        Computer bComputer;
        const Player aPlayer{a, &aComputer};
        const Player bPlayer{b, &bComputer};
        for (std::size_t game = next++; game < outcomes.size(); game = next++) {
            const Opening& opening = openings[game / 2];
            const bool aCrosses = game % 2 == 0;
            outcomes[game] = PlayGame(size, options.rules, opening, aCrosses ? aPlayer : bPlayer,
                                      aCrosses ? bPlayer : aPlayer);
        }
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < options.threads; ++i) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& worker : workers) {
        worker.join();
    }

    PairingResult result{a, b, size, {}, {}, {}, 0, 0};
    std::vector<std::pair<double, double>> pairPoints;
    std::vector<TimedMove> aMoves;
    std::vector<TimedMove> bMoves;
    double totalMoves = 0;
    for (std::size_t game = 0; game < outcomes.size(); ++game) {
        const GameOutcome& outcome = outcomes[game];
        const bool aCrosses = game % 2 == 0;
        const GameResult aWon = aCrosses ? GameResult::kCrossWon : GameResult::kCircleWon;
        const double points = outcome.result == aWon                 ? 1.0
                              : outcome.result == GameResult::kDrawn ? 0.5
                                                                     : 0.0;
        if (aCrosses) {
            pairPoints.emplace_back(points, 0.0);
        } else {
            pairPoints.back().second = points;
        }
        const auto& aTimings = outcome.timings[aCrosses ? 0 : 1];
        const auto& bTimings = outcome.timings[aCrosses ? 1 : 0];
        aMoves.insert(aMoves.end(), aTimings.begin(), aTimings.end());
        bMoves.insert(bMoves.end(), bTimings.begin(), bTimings.end());
        result.illegalMoves += outcome.illegalMove ? 1 : 0;
        totalMoves += outcome.moves;
    }
    result.score = ScorePairs(pairPoints);
    result.aTimes = SummariseTimes(std::move(aMoves));
    result.bTimes = SummariseTimes(std::move(bMoves));
    result.averageMoves = totalMoves / static_cast<double>(outcomes.size());
    return result;
}

void PrintTimes(int level, const TimeSummary& times) {
    std::printf(
        "  level %d: %6d moves, per move median %8.3f ms, 90th percentile %8.3f ms, "
        "worst %8.3f ms",
        level, times.moves, times.median, times.p90, times.worst);
    if (level > 0) {
        std::printf(", %5.2f M nodes/s, mean depth %.1f", times.nodesPerSecond / 1e6,
                    times.meanDepth);
    }
    std::printf("\n");
}

void PrintPairing(const PairingResult& r, const Options& options) {
    const MatchScore& s = r.score;
    std::printf(
        "level %d against level %d on %d x %d (%s), %zu openings, %d games, %.1f moves "
        "a game\n",
        r.a, r.b, r.size, r.size,
        options.rules.five == FiveRule::kExactlyFive ? "exactly five" : "five or more",
        static_cast<std::size_t>(options.openings), (s.wins + s.draws + s.losses), r.averageMoves);
    std::printf("  level %d: %d wins, %d draws, %d losses: %.1f %% +- %.1f %% (from %.1f %%)\n",
                r.a, s.wins, s.draws, s.losses, s.score, s.margin, s.score - s.margin);
    PrintTimes(r.a, r.aTimes);
    PrintTimes(r.b, r.bTimes);
    if (r.illegalMoves > 0) {
        std::printf("  FAULT: %d games ended by a cell the game refused\n", r.illegalMoves);
    }
    std::fflush(stdout);
}

void PrintSummary(const std::vector<PairingResult>& results) {
    std::printf(
        "\n| pairing | board | games | W / D / L | score | per move (median / 90 %% / "
        "worst) of the first |\n|---|---|---|---|---|---|\n");
    for (const PairingResult& r : results) {
        const MatchScore& s = r.score;
        std::printf(
            "| %d vs %d | %d x %d | %d | %d / %d / %d | %.1f %% +- %.1f %% | %.2f / %.2f "
            "/ %.1f ms |\n",
            r.a, r.b, r.size, r.size, s.wins + s.draws + s.losses, s.wins, s.draws, s.losses,
            s.score, s.margin, r.aTimes.median, r.aTimes.p90, r.aTimes.worst);
    }
}

}  // namespace
}  // namespace zeltrin::match

int main(int argc, char** argv) {
    using namespace zeltrin::match;
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    std::vector<PairingResult> results;
    int illegalMoves = 0;
    for (const int size : options.sizes) {
        for (const auto& [a, b] : options.pairings) {
            results.push_back(PlayPairing(options, a, b, size));
            PrintPairing(results.back(), options);
            illegalMoves += results.back().illegalMoves;
        }
    }
    PrintSummary(results);
    return illegalMoves > 0 ? 1 : 0;
}
