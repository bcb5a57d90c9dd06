/*
 * Chooses a move by scoring each empty cell from scratch, with no tables carried over between
 * cells or calls. NaiveChoice walks the board column by column, asks WorthOf for both sides'
 * values, weights the mover's own value and adds a random draw. The board is only read, but the
 * draws advance the engine's generator, so a call does change the engine.
 */
#include "naive_chooser.h"

#include <algorithm>
#include <array>

namespace zeltrin {

namespace {

struct Step {
    int column;
    int row;
};

// One direction per line is enough, since WorthOf slides its window to both sides of the cell.
constexpr std::array<Step, 4> kSteps{{{1, 0}, {1, 1}, {-1, 1}, {0, 1}}};

struct Worth {
    std::int32_t cross = 0;
    std::int32_t circle = 0;
};

// What the cell is worth to each side: LineWeights over the windows through it that hold none
// of the other side's stones.
Worth WorthOf(const GameEngine& engine, int column, int row) {
    const int n = engine.BoardSize();
    const auto onBoard = [n](int c, int r) { return c >= 1 && c <= n && r >= 1 && r <= n; };
    Worth worth;
    for (const Step step : kSteps) {
        for (int k = 0; k < 5; ++k) {
            // The window's first cell, with the scored cell at position k. For column 3 and step
            // {1, 0}, k = 2 gives columns 1 to 5, while k = 3 would start at column 0 and is
            // skipped.
            const int keyColumn = column - k * step.column;
            const int keyRow = row - k * step.row;
            // The window is straight, so if both ends are on the board, the cells between them are
            // too.
            if (!onBoard(keyColumn, keyRow) ||
                !onBoard(keyColumn + 4 * step.column, keyRow + 4 * step.row)) {
                continue;
            }
            int crosses = 0;
            int circles = 0;
            for (int i = 0; i < 5; ++i) {
                const Side side = engine.Cells(keyColumn + i * step.column, keyRow + i * step.row);
                crosses += side == kCross ? 1 : 0;
                circles += side == kCircle ? 1 : 0;
            }
            // A window without stones passes both tests and adds LineWeights[0] to each side.
            if (circles == 0) {
                worth.cross += GameEngine::LineWeights[crosses];
            }
            if (crosses == 0) {
                worth.circle += GameEngine::LineWeights[circles];
            }
        }
    }
    return worth;
}

}  // namespace

BoardCell NaiveChoice(GameEngine& engine, int aggressiveness) {
    const int n = engine.BoardSize();
    const int centre = (n + 1) / 2;
    BoardCell choice{centre, centre};
    // An empty centre starts with 4 and is kept unless some score exceeds that; a taken centre
    // starts so low that a scored empty cell replaces it. On a full board the taken centre is
    // returned, so callers check for the end of the game first.
    std::int32_t best = engine.Cells(centre, centre) == kNoSide ? 4 : -2147483647;
    const Side own = engine.SideToMove();
    const std::int32_t ownWeight = kAggressivenessRange.Clamp(aggressiveness) + 16;
    for (int column = 1; column <= n; ++column) {
        for (int row = 1; row <= n; ++row) {
            if (engine.Cells(column, row) != kNoSide) {
                continue;
            }
            const Worth worth = WorthOf(engine, column, row);
            const std::int32_t ownWorth = own == kCross ? worth.cross : worth.circle;
            const std::int32_t otherWorth = own == kCross ? worth.circle : worth.cross;
            // Multiplied before the whole-number division: with ownWeight 20, an own worth of 10
            // counts as 10 * 20 / 16 = 12.
            const std::int32_t score = otherWorth + ownWorth * ownWeight / 16 +
                                       static_cast<std::int32_t>(engine.RandomBelow(4));
            // Strictly greater, so on a tie the cell met first stays.
            if (score > best) {
                best = score;
                choice = {column, row};
            }
        }
    }
    return choice;
}

}  // namespace zeltrin
