// The computer as a coach: the review of whole games at the default budget, and the forced-win
// solver's speed and results on known positions.

#include <benchmark/benchmark.h>

#include <array>
#include <sstream>
#include <string>
#include <string_view>

#include "computer/forced_win.h"
#include "computer/game_review.h"

namespace zeltrin {
namespace {

Position PositionOf(int boardSize, std::string_view moves, GameRules rules = {}) {
    Position position{boardSize, {}, rules};
    std::istringstream words{std::string(moves)};
    for (std::string word; words >> word;) {
        position.moves.push_back({word[0] - 'a' + 1, std::stoi(word.substr(1))});
    }
    return position;
}

// The first 60 moves of a game of the strongest level against itself on 15 x 15 (five or more
// win, played on when nobody can make five).
constexpr std::string_view kGame15 =
    "f9 i8 j6 h8 f7 h9 h7 g7 f8 f6 i9 e7 g10 e8 e5 e10 "
    "e9 f11 g5 h11 i5 d9 g12 g11 e11 h5 k7 l8 j8 h10 h12 j7 "
    "k6 i6 g4 g3 k5 k8 l9 m5 f12 i12 d5 e6 d12 e12 h6 i7 "
    "e3 f4 l6 m7 c5 f5 k3 k4 j4 l2 i3 h2";

// The first 200 moves of a game of the designed computer against itself on 19 x 19 (only
// exactly five wins; it ended full after 361 moves).
constexpr std::string_view kGame19 =
    "i10 m9 j11 h9 j9 h11 j10 j12 j7 j8 h10 g10 l10 k10 i12 i11 "
    "k8 l7 l9 m10 i6 h5 l11 l12 m11 k11 k12 l13 i8 i7 h6 g6 "
    "k6 j6 l5 m4 k5 k7 l8 m5 l6 m7 m6 n7 o7 o6 k4 k2 "
    "j3 i2 l3 j5 l2 l4 k3 m3 i5 j4 h3 i3 m2 g9 g7 h8 "
    "f10 e9 f9 f11 g11 e12 d13 e10 e11 d9 g12 e8 f7 e7 e6 c8 "
    "b7 f8 d8 d6 c5 d5 f12 e13 g13 d10 g14 g15 h14 i15 f15 h13 "
    "f14 e14 j14 i14 i13 h12 f16 f13 f17 f18 e16 c11 b12 c10 c9 b10 "
    "a10 d11 b9 d12 a9 a12 b11 d17 d16 c16 e15 c17 c13 d14 d15 c14 "
    "c15 b15 e18 a14 b14 e17 g16 h16 h15 d19 g18 h19 e19 a17 b17 b13 "
    "c12 a15 a16 a11 a13 i16 i18 h17 j15 l16 j16 j17 l14 i17 k17 j18 "
    "k19 m13 n14 m14 n13 n12 m12 o14 n15 n16 k15 k16 m15 l15 m16 d3 "
    "d4 f5 e4 e5 g5 f4 g3 b8 c7 f2 f3 g2 h2 o11 q9 o13 "
    "o12 o15 o16 p14 q13 q15 r16 l18";

struct Game {
    int boardSize;
    std::string_view moves;
    GameRules rules;
};
const std::array<Game, 2> kGames{{
    {15, kGame15, {FiveRule::kFiveOrMore, false}},
    {19, kGame19, {FiveRule::kExactlyFive, false}},
}};

// The review at its default budget; the second argument is the number of threads (the
// default is 2).
void BM_ReviewGame(benchmark::State& state) {
    const Game& game = kGames[static_cast<std::size_t>(state.range(0))];
    const Position position = PositionOf(game.boardSize, game.moves, game.rules);
    ReviewSettings settings;
    settings.threads = static_cast<int>(state.range(1));
    std::size_t judged = 0;
    for (auto _ : state) {
        const std::optional<GameReview> review = ReviewGame(position, settings);
        judged = review ? review->Judged().size() : 0;
        benchmark::DoNotOptimize(judged);
    }
    state.SetLabel(std::to_string(position.moves.size()) + " moves on " +
                   std::to_string(game.boardSize) + "x" + std::to_string(game.boardSize));
    state.counters["judged"] = static_cast<double>(judged);
    state.counters["nodes_per_position"] = static_cast<double>(settings.nodesPerPosition);
    state.counters["forced_win_nodes"] = static_cast<double>(settings.forcedWin.nodes);
}
BENCHMARK(BM_ReviewGame)
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->ArgNames({"game", "threads"})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// Known positions: wins by fours of 5, 9 and 15 moves and one by threes, each with the side to
// move to win, and a double three that the defender's counter-four refutes.
struct Known {
    std::string_view moves;
    ThreatKind kind;
};
const std::array<Known, 5> kKnown{{
    {"h5 i10 h6 h7 i5 f5 g6 i6 g7 f8 j5 k5 j3 i4", ThreatKind::kFours},
    {"i7 e10 j10 f11 k9 g12 d9 j8 i9 h8 i8 i10 j9 h9 k7 h13 i14 h7", ThreatKind::kFours},
    {"h7 i11 e6 h11 g11 i10 g8 h10 f7 d5 f9 e10 g9 g7 f10 f11", ThreatKind::kFours},
    {"h5 i10 h6 h7 i5 f5 g6 i6 g7 f8 j5 k5", ThreatKind::kFoursAndThrees},
    {"f8 c12 g8 d12 h6 e12 h7 f13 b12 f14", ThreatKind::kFoursAndThrees},
}};

void BM_SolveForcedWin(benchmark::State& state) {
    const Known& known = kKnown[static_cast<std::size_t>(state.range(0))];
    const Position position = PositionOf(15, known.moves);
    const Side toMove = position.moves.size() % 2 == 0 ? kCross : kCircle;
    ForcedWinSolver solver;
    ForcedWin win;
    for (auto _ : state) {
        win = solver.Solve(position, toMove, known.kind);
        benchmark::DoNotOptimize(win.line.data());
    }
    state.SetLabel(win.Found() ? "a win in " + std::to_string(win.line.size()) + " moves, " +
                                     std::to_string(win.threes) + " threes"
                               : "no win found");
    state.counters["nodes"] = static_cast<double>(win.nodes);
    state.counters["nodes_per_s"] =
        benchmark::Counter(static_cast<double>(win.nodes) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveForcedWin)->DenseRange(0, 4)->ArgName("position")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeltrin

BENCHMARK_MAIN();
