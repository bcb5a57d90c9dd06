// The searching opponents' time per move on fixed positions from the middle of games, with the
// positions searched per second and the memory a searcher holds.

#include <benchmark/benchmark.h>

#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "computer/searcher.h"

namespace zeltrin {
namespace {

struct MiddleGame {
    int boardSize;
    std::string_view moves;  // "h7 i9 ...": column letter, row number, crosses first
};

// Positions from games of the strongest level against itself where the move takes a real
// search: no five to take or block, no win by threats to play.
constexpr std::array<MiddleGame, 6> kMiddleGames{{
    {19, "h7 i9 h9 h8 g8 i7 i10 f7 j10 h10 i6 f9"},
    {19, "h10 j7 g12 i6 h12 i12 i10 l9 k8 j9 h11 h9 h13 h14 f11"},
    {19, "i7 k7 g12 i5 f11 k5 h4 l6 e10 h13 j4 m5 n4 l5 j5 n5 o5 j8 i9 l8"},
    {15, "f8 h5 e10 g5 f10 i5 f5 i6 g10 d10 h10 i10 f9"},
    {15, "k5 h6 j5 k7 k4 i6 k6 i5 i4 h3 k3 k2 h4 j4"},
    {15, "f5 g7 f7 h8 e8 h6 e6 f8 e9 e5 f6 h9 e7 e10 f3 f4 h5"},
}};

Position PositionOf(const MiddleGame& game) {
    Position position{game.boardSize, {}, {}};
    std::istringstream words{std::string(game.moves)};
    for (std::string word; words >> word;) {
        position.moves.push_back({word[0] - 'a' + 1, std::stoi(word.substr(1))});
    }
    return position;
}

// One move of a level on one of the positions (the second argument); the searcher is reused,
// as a game reuses it, so its tables are allocated once before the timing starts.
void BM_Choose(benchmark::State& state) {
    const auto level = state.range(0);
    const MiddleGame& game = kMiddleGames[static_cast<std::size_t>(state.range(1))];
    const Position position = PositionOf(game);
    Searcher searcher;
    searcher.Choose(position, level);
    for (auto _ : state) {
        benchmark::DoNotOptimize(searcher.Choose(position, level));
    }
    const SearchStats& stats = searcher.LastStats();
    state.SetLabel(std::to_string(game.boardSize) + "x" + std::to_string(game.boardSize));
    state.counters["nodes"] = static_cast<double>(stats.nodes);
    state.counters["nodes_per_s"] = benchmark::Counter(
        static_cast<double>(stats.nodes) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    state.counters["depth"] = stats.depth;
    state.counters["memory_MiB"] = static_cast<double>(searcher.MemoryBytes()) / (1 << 20);
}
BENCHMARK(BM_Choose)
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}})
    ->ArgNames({"level", "position"})
    ->Unit(benchmark::kMillisecond);

// Creating a searcher: what an opponent costs before its first search.
void BM_NewSearcher(benchmark::State& state) {
    for (auto _ : state) {
        Searcher searcher;
        benchmark::DoNotOptimize(&searcher);
    }
    Searcher searcher;
    state.counters["memory_MiB"] = static_cast<double>(searcher.MemoryBytes()) / (1 << 20);
}
BENCHMARK(BM_NewSearcher)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeltrin

BENCHMARK_MAIN();
