// Plays two opponents against each other from the same random openings, each opening twice with
// the colours swapped, and reports the first one's score with its 95 % margin, how long each
// took per move, and where a searching level's positions went. Level 0 is the designed
// computer, 1..4 the searching opponents; either side may instead be another program's brain
// over the Gomocup protocol (pbrain-zeltrin of an older build, for one).
//
//   zeltrin_match --ladder                      every level against the one below, and the
//                                               strongest against the designed computer,
//                                               on 15 x 15 and 19 x 19
//   zeltrin_match --a 3 --b 2 --size 19         one pairing
//   zeltrin_match --a 3 --b-brain OLD/pbrain-zeltrin --b-level 3
//                                               our level 3 against another build's level 3
//   options: --openings N (200)  --threads N (2)  --seed N  --exact (only exactly five wins)
//            --games FILE (every game's moves appended, one game a line)
//            --slowest N (the first player's N slowest moves, with where their positions went)
//            --a-brain PATH, --a-level N, --a-time MS, and the same for b: a brain, the level
//            it is told with INFO level, and its time per move (INFO timeout_turn; untimed
//            without it, so that our own brain searches by its node budget alone)
//
// Every game is the same in every run (the searchers count nodes, not time, and so does an
// untimed pbrain-zeltrin); only the times differ. The exit status is 1 if a player ever chose a
// cell the game refused or a brain failed to answer.

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "computer/computer_level.h"
#include "match_play.h"
#include "match_players.h"
#include "match_stats.h"

namespace zeltrin::match {
namespace {

struct Options {
    std::vector<std::pair<MatchEntrant, MatchEntrant>> pairings;  // (a, b)
    std::vector<int> sizes;
    int openings = 200;
    int threads = 2;
    std::uint64_t seed = 20240611;
    GameRules rules{};
    std::string gamesFile;  // where every game's moves go, one game a line; none if empty
    int slowest = 0;        // the first player's slowest moves shown, this many
};

struct PairingResult {
    MatchEntrant a;
    MatchEntrant b;
    int size = 0;
    MatchScore score;
    TimeSummary aTimes;
    TimeSummary bTimes;
    std::vector<TimedMove> aSlowest;
    int illegalMoves = 0;
    int forfeits = 0;
    std::string firstForfeit;
    double averageMoves = 0;
};

void PrintUsage() {
    std::fputs(
        "usage: zeltrin_match [--ladder | --a LEVEL --b LEVEL] [--size N]... [--openings N]\n"
        "                     [--threads N] [--seed N] [--exact] [--games FILE] [--slowest N]\n"
        "                     [--a-brain PATH] [--a-level N] [--a-time MS]\n"
        "                     [--b-brain PATH] [--b-level N] [--b-time MS]\n"
        "LEVEL 0 is the designed computer, 1..4 the searching opponents; a brain (another\n"
        "program over the Gomocup protocol) is told its level with INFO level, and is untimed\n"
        "without --a-time or --b-time. Sizes 15 and 19 when no --size is given.\n",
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

// The options of one side ("--a", "--a-brain", ...); false if `option` is none of them or its
// value is wrong.
bool ParseSideOption(const std::string& option, const char* value, const std::string& side,
                     MatchEntrant& entrant, bool& given) {
    int number = 0;
    if (option == side || option == side + "-level") {
        given = true;
        return ParseInt(value, kComputerLevelRange.min, kComputerLevelRange.max, entrant.level);
    }
    if (option == side + "-brain") {
        given = true;
        if (*value == '\0') {
            return false;
        }
        // The brain runs in its own folder, where a relative path would name nothing.
        entrant.brain = std::filesystem::absolute(value);
        return true;
    }
    if (option == side + "-time" && ParseInt(value, 1, 600'000, number)) {
        entrant.brainTimeMs = number;
        return true;
    }
    return false;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    MatchEntrant a;
    MatchEntrant b;
    bool aGiven = false;
    bool bGiven = false;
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
        } else if (option.starts_with("--a") && ParseSideOption(option, value, "--a", a, aGiven)) {
            ++i;
        } else if (option.starts_with("--b") && ParseSideOption(option, value, "--b", b, bGiven)) {
            ++i;
        } else if (option == "--size" &&
                   ParseInt(value, kBoardSizeRange.min, kBoardSizeRange.max, number)) {
            options.sizes.push_back(number);
            ++i;
        } else if (option == "--openings" && ParseInt(value, 1, 100000, options.openings)) {
            ++i;
        } else if (option == "--threads" && ParseInt(value, 1, 64, options.threads)) {
            ++i;
        } else if (option == "--slowest" && ParseInt(value, 0, 1000, options.slowest)) {
            ++i;
        } else if (option == "--games") {
            options.gamesFile = value;
            ++i;
        } else if (option == "--seed" && ParseInt(value, 0, 2147483647, number)) {
            options.seed = static_cast<std::uint64_t>(number);
            ++i;
        } else {
            return false;
        }
    }
    if (ladder) {
        // Each searching level against the one below, and the strongest against the designed
        // computer.
        const auto levelOf = [](int level) {
            MatchEntrant entrant;
            entrant.level = level;
            return entrant;
        };
        for (int level = kSearchLevelRange.min; level <= kSearchLevelRange.max; ++level) {
            options.pairings.emplace_back(levelOf(level), levelOf(level - 1));
        }
        options.pairings.emplace_back(levelOf(kSearchLevelRange.max), levelOf(kDesignedLevel));
    } else if (aGiven && bGiven) {
        options.pairings = {{a, b}};
    } else {
        return false;
    }
    if (options.sizes.empty()) {
        options.sizes = {15, 19};
    }
    return true;
}

// Appends the games, one a line: the pairing, the board size, the result for the crosses (1,
// 0.5, 0) and the moves as column letter and row ("h8 i9 ..."), game 2k with a's crosses.
void WriteGames(const std::string& path, const MatchEntrant& a, const MatchEntrant& b, int size,
                const std::vector<GameOutcome>& outcomes) {
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return;
    }
    for (std::size_t game = 0; game < outcomes.size(); ++game) {
        const GameOutcome& outcome = outcomes[game];
        const bool aCrosses = game % 2 == 0;
        const double crosses = outcome.result == GameResult::kCrossWon    ? 1.0
                               : outcome.result == GameResult::kDrawn     ? 0.5
                               : outcome.result == GameResult::kCircleWon ? 0.0
                                                                          : -1.0;
        std::fprintf(file, "%s | %s | %d | %g |", (aCrosses ? a : b).Name().c_str(),
                     (aCrosses ? b : a).Name().c_str(), size, crosses);
        for (const BoardCell move : outcome.record) {
            std::fprintf(file, " %c%d", 'a' + move.column - 1, move.row);
        }
        std::fprintf(file, "\n");
    }
    std::fclose(file);
}

PairingResult PlayPairing(const Options& options, const MatchEntrant& a, const MatchEntrant& b,
                          int size) {
    const std::vector<Opening> openings =
        RandomOpenings(size, options.openings, options.seed + static_cast<std::uint64_t>(size));
    // Game 2k: a plays the crosses from opening k; game 2k + 1: a plays the circles.
    std::vector<GameOutcome> outcomes(openings.size() * 2);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        const std::unique_ptr<MatchPlayer> aPlayer = MakePlayer(a);
        const std::unique_ptr<MatchPlayer> bPlayer = MakePlayer(b);
        for (std::size_t game = next++; game < outcomes.size(); game = next++) {
            const Opening& opening = openings[game / 2];
            const bool aCrosses = game % 2 == 0;
            outcomes[game] = PlayGame(size, options.rules, opening, aCrosses ? *aPlayer : *bPlayer,
                                      aCrosses ? *bPlayer : *aPlayer);
        }
    };
    // Threads of Qt's own, so that a brain's pipes have an event loop on each.
    std::vector<std::unique_ptr<QThread>> workers;
    for (int i = 1; i < options.threads; ++i) {
        workers.emplace_back(QThread::create(work));
        workers.back()->start();
    }
    work();
    for (const std::unique_ptr<QThread>& worker : workers) {
        worker->wait();
    }

    if (!options.gamesFile.empty()) {
        WriteGames(options.gamesFile, a, b, size, outcomes);
    }
    PairingResult result;
    result.a = a;
    result.b = b;
    result.size = size;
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
        if (!outcome.forfeit.empty() && result.forfeits++ == 0) {
            result.firstForfeit = outcome.forfeit;
        }
        totalMoves += outcome.moves;
    }
    result.score = ScorePairs(pairPoints);
    result.aSlowest = SlowestMoves(aMoves, options.slowest);
    result.aTimes = SummariseTimes(std::move(aMoves));
    result.bTimes = SummariseTimes(std::move(bMoves));
    result.averageMoves = totalMoves / static_cast<double>(outcomes.size());
    return result;
}

void PrintTimes(const MatchEntrant& player, const TimeSummary& times) {
    std::printf(
        "  %s: %6d moves, per move median %8.3f ms, 90th percentile %8.3f ms, worst %8.3f ms",
        player.Name().c_str(), times.moves, times.median, times.p90, times.worst);
    if (Searches(player.level) && !player.IsBrain()) {
        std::printf(", %5.2f M nodes/s, mean depth %.1f", times.nodesPerSecond / 1e6,
                    times.meanDepth);
    }
    std::printf("\n");
    const NodeProfile& p = times.profile;
    const double total =
        static_cast<double>(p.mainSearch + p.leafThreats + p.rootThreats + p.safetyCheck);
    if (total > 0) {
        const auto share = [&](std::uint64_t nodes) {
            return 100 * static_cast<double>(nodes) / total;
        };
        std::printf(
            "    nodes a move %.0f: main search %.1f %%, leaf threat searches %.1f %%, root "
            "threat searches %.1f %%, safety check %.1f %%\n",
            times.meanNodes, share(p.mainSearch), share(p.leafThreats), share(p.rootThreats),
            share(p.safetyCheck));
    }
}

void PrintPairing(const PairingResult& r, const Options& options) {
    const MatchScore& s = r.score;
    std::printf("%s against %s on %d x %d (%s), %zu openings, %d games, %.1f moves a game\n",
                r.a.Name().c_str(), r.b.Name().c_str(), r.size, r.size,
                options.rules.five == FiveRule::kExactlyFive ? "exactly five" : "five or more",
                static_cast<std::size_t>(options.openings), (s.wins + s.draws + s.losses),
                r.averageMoves);
    std::printf("  %s: %d wins, %d draws, %d losses: %.1f %% +- %.1f %% (from %.1f %%)\n",
                r.a.Name().c_str(), s.wins, s.draws, s.losses, s.score, s.margin,
                s.score - s.margin);
    PrintTimes(r.a, r.aTimes);
    for (const TimedMove& move : r.aSlowest) {
        const NodeProfile& p = move.profile;
        std::printf(
            "    slow move %8.1f ms: %8llu positions, depth %2d; main search %llu, leaf threat "
            "searches %llu, root threat searches %llu, safety check %llu\n",
            move.milliseconds, static_cast<unsigned long long>(move.nodes), move.depth,
            static_cast<unsigned long long>(p.mainSearch),
            static_cast<unsigned long long>(p.leafThreats),
            static_cast<unsigned long long>(p.rootThreats),
            static_cast<unsigned long long>(p.safetyCheck));
    }
    PrintTimes(r.b, r.bTimes);
    if (r.illegalMoves > 0) {
        std::printf("  FAULT: %d games ended by a cell the game refused\n", r.illegalMoves);
    }
    if (r.forfeits > 0) {
        std::printf("  FAULT: %d games lost by a player that gave no move (first: %s)\n",
                    r.forfeits, r.firstForfeit.c_str());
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
            "| %s vs %s | %d x %d | %d | %d / %d / %d | %.1f %% +- %.1f %% | %.2f / %.2f "
            "/ %.1f ms |\n",
            r.a.Name().c_str(), r.b.Name().c_str(), r.size, r.size, s.wins + s.draws + s.losses,
            s.wins, s.draws, s.losses, s.score, s.margin, r.aTimes.median, r.aTimes.p90,
            r.aTimes.worst);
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
    // The event loops a brain's pipes need; nothing else of Qt.
    QCoreApplication application(argc, argv);
    std::vector<PairingResult> results;
    int faults = 0;
    for (const int size : options.sizes) {
        for (const auto& [a, b] : options.pairings) {
            results.push_back(PlayPairing(options, a, b, size));
            PrintPairing(results.back(), options);
            faults += results.back().illegalMoves + results.back().forfeits;
        }
    }
    PrintSummary(results);
    return faults > 0 ? 1 : 0;
}
