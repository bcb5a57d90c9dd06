/*
 * Builds repeatable mid-game positions for the benchmarks by playing shuffled cells on a real
 * engine. HalfFullGame tests each cell with WouldMakeFive before playing it, so the engine's own
 * side to move decides whose stone is tested. The returned list keeps playing order, and PlayMoves
 * feeds it to another engine after a reset.
 */
#include "bench_positions.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace zeltrin {

namespace {

// Whether a stone of the side to move on the cell would complete five.
bool WouldMakeFive(const GameEngine& engine, BoardCell cell) {
    const int n = engine.BoardSize();
    const Side side = engine.SideToMove();
    const int steps[4][2] = {{1, 0}, {1, 1}, {-1, 1}, {0, 1}};
    for (const auto& step : steps) {
        // Starts at 1 for the stone not yet placed; both signs then add the neighbours on either
        // side, so two stones left and two right give 1 + 2 + 2 = 5.
        int run = 1;
        for (int sign : {-1, 1}) {
            int column = cell.column + sign * step[0];
            int row = cell.row + sign * step[1];
            while (column >= 1 && column <= n && row >= 1 && row <= n &&
                   engine.Cells(column, row) == side) {
                ++run;
                column += sign * step[0];
                row += sign * step[1];
            }
        }
        if (run >= 5) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<BoardCell> HalfFullGame(int size, std::uint32_t seed) {
    std::vector<BoardCell> cells;
    for (int column = 1; column <= size; ++column) {
        for (int row = 1; row <= size; ++row) {
            cells.push_back({column, row});
        }
    }
    std::mt19937 random(seed);
    std::shuffle(cells.begin(), cells.end(), random);

    SilentListener listener;
    GameEngine engine(listener);
    engine.ResetTables(size);
    std::vector<BoardCell> moves;
    // Rounded down: 19 x 19 has 361 cells, so 180 moves are wanted.
    const std::size_t wanted = cells.size() / 2;
    for (std::size_t i = 0; i < cells.size() && moves.size() < wanted; ++i) {
        // A skipped cell is not tried again, so the list can end up shorter than wanted when the
        // cells run out.
        if (WouldMakeFive(engine, cells[i])) {
            continue;
        }
        engine.Tahni(cells[i].column, cells[i].row);
        if (engine.GameOver()) {
            throw std::runtime_error("the random filling was drawn; pick another seed");
        }
        moves.push_back(cells[i]);
    }
    return moves;
}

void PlayMoves(GameEngine& engine, int size, const std::vector<BoardCell>& moves) {
    engine.ResetTables(size);
    for (const BoardCell move : moves) {
        engine.Tahni(move.column, move.row);
    }
}

}  // namespace zeltrin
