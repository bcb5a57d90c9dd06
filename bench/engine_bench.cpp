// Speed of the engine's hot paths, and of the naive chooser it replaces.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench_positions.h"
#include "engine/game_control.h"
#include "engine/game_engine.h"
#include "engine/game_record.h"
#include "engine/record_replay.h"
#include "naive_chooser.h"
#include "settings/settings.h"

namespace zeltrin {
namespace {

constexpr std::uint32_t kPositionSeed = 1;
// The game as a new player meets it.
constexpr int kAggressiveness = Settings{}.Aggressiveness;

// Tahni per move: a half-full game replayed from an empty board again and again. The reset
// before each replay is timed too, amortised over the moves; BM_ResetTables gives its share.
void BM_Tahni(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::vector<BoardCell> moves = HalfFullGame(size, kPositionSeed);
    SilentListener listener;
    GameEngine engine(listener);
    for (auto _ : state) {
        PlayMoves(engine, size, moves);
        benchmark::DoNotOptimize(engine.LiveLineCount());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(moves.size()));
    state.counters["moves"] = static_cast<double>(moves.size());
    state.counters["per_move"] = benchmark::Counter(
        static_cast<double>(state.iterations() * static_cast<std::int64_t>(moves.size())),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Tahni)->Arg(19)->Arg(26);

void BM_ResetTables(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    SilentListener listener;
    GameEngine engine(listener);
    for (auto _ : state) {
        engine.ResetTables(size);
        benchmark::DoNotOptimize(engine.LiveLineCount());
    }
}
BENCHMARK(BM_ResetTables)->Arg(19)->Arg(26);

// A take back of the last move of a half-full game, and the move played again so that every
// iteration starts from the same position: BM_Tahni's per-move time is the replay's share.
void BM_TakeBack(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::vector<BoardCell> moves = HalfFullGame(size, kPositionSeed);
    SilentListener listener;
    GameEngine engine(listener);
    PlayMoves(engine, size, moves);
    const BoardCell last = moves.back();
    for (auto _ : state) {
        engine.TakeBack();
        engine.Tahni(last.column, last.row);
    }
    benchmark::DoNotOptimize(engine.LiveLineCount());
}
BENCHMARK(BM_TakeBack)->Arg(19)->Arg(26);

// Arguments: board size, and whether the board is half full (1) or empty (0).
template <BoardCell (*Choose)(GameEngine&, int)>
void BM_Choice(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    SilentListener listener;
    GameEngine engine(listener);
    PlayMoves(engine, size,
              state.range(1) != 0 ? HalfFullGame(size, kPositionSeed) : std::vector<BoardCell>{});
    for (auto _ : state) {
        benchmark::DoNotOptimize(Choose(engine, kAggressiveness));
    }
}

BoardCell NajdiTah(GameEngine& engine, int aggressiveness) {
    return engine.NajdiTah(aggressiveness);
}

BENCHMARK(BM_Choice<NajdiTah>)
    ->Name("BM_NajdiTah")
    ->ArgNames({"size", "half_full"})
    ->Args({19, 0})
    ->Args({19, 1})
    ->Args({26, 0})
    ->Args({26, 1});
BENCHMARK(BM_Choice<NaiveChoice>)
    ->Name("BM_NaiveChooser")
    ->ArgNames({"size", "half_full"})
    ->Args({19, 1})
    ->Args({26, 1});

// Counts the stones played, at the cost of the window-less listener.
class StoneCounter final : public SilentListener {
  public:
    void MovePlayed(Side, BoardCell) override { ++stones; }

    std::int64_t stones = 0;
};

// A whole game of the computer alone. The generator runs on from game to game, so every
// iteration is another game; "moves" is the average length.
void BM_ComputerAloneGame(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    StoneCounter listener;
    GameEngine engine(listener);
    GameControl control(engine);
    for (auto _ : state) {
        engine.ResetTables(size);
        control.PlayComputerAloneGame(kAggressiveness);
    }
    state.counters["moves"] = benchmark::Counter(static_cast<double>(listener.stones),
                                                 benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ComputerAloneGame)->Arg(19)->Arg(26)->Unit(benchmark::kMicrosecond);

// Opening a saved game of 300 moves on 26 x 26: the SGF read and the game replayed, reset
// included; a frame is 16 ms.
void BM_OpenRecord(benchmark::State& state) {
    std::vector<BoardCell> moves = HalfFullGame(kMaxBoardSize, kPositionSeed);
    moves.resize(300);
    const std::string text = WriteGameRecord({kMaxBoardSize, moves, GameResult::kOpen},
                                             {"2024-06-11", "Zeltrin", "1.0.0"});
    SilentListener listener;
    GameEngine engine(listener);
    ReplayOutcome outcome;
    for (auto _ : state) {
        outcome = ReplayRecord(engine, ReadGameRecord(text));
        benchmark::DoNotOptimize(engine.LiveLineCount());
    }
    state.counters["placed"] = outcome.placed;
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_OpenRecord)->Unit(benchmark::kMicrosecond);

// The naive chooser is only a fair yardstick if it picks what NajdiTah picks: two engines with
// the same history (so the same generator state) must agree move by move.
bool NaiveChooserAgrees() {
    for (int size : {5, 19, 26}) {
        for (bool halfFull : {false, true}) {
            for (int aggressiveness : {1, 4, 16}) {
                SilentListener listenerA;
                SilentListener listenerB;
                GameEngine incremental(listenerA);
                GameEngine naive(listenerB);
                const std::vector<BoardCell> start =
                    halfFull ? HalfFullGame(size, kPositionSeed) : std::vector<BoardCell>{};
                PlayMoves(incremental, size, start);
                PlayMoves(naive, size, start);
                // From there the computer plays the game out on both.
                while (!incremental.GameOver()) {
                    const BoardCell a = incremental.NajdiTah(aggressiveness);
                    const BoardCell b = NaiveChoice(naive, aggressiveness);
                    if (a != b) {
                        std::fprintf(stderr,
                                     "naive chooser disagrees on %dx%d: (%d, %d), NajdiTah "
                                     "(%d, %d)\n",
                                     size, size, b.column, b.row, a.column, a.row);
                        return false;
                    }
                    incremental.Tahni(a.column, a.row);
                    naive.Tahni(b.column, b.row);
                }
            }
        }
    }
    return true;
}

}  // namespace
}  // namespace zeltrin

int main(int argc, char** argv) {
    if (!zeltrin::NaiveChooserAgrees()) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
