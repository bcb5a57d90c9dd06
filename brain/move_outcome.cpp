#include "brain/move_outcome.h"

#include <array>

namespace zeltrin {

namespace {

struct Step {
    int column;
    int row;
};

constexpr std::array<Step, 4> kSteps{{{+1, 0}, {+1, +1}, {-1, +1}, {0, +1}}};

}  // namespace

MoveOutcome PredictMove(const GameEngine& engine, int column, int row) {
    const Side mover = engine.SideToMove();
    const int n = engine.BoardSize();
    const auto onBoard = [n](int value) { return value >= 1 && value <= n; };

    // The move raises the mover's count in every window through the cell: a window at four
    // becomes a five, and a window at zero is one (window, side) pair fewer still open.
    int windowsEntered = 0;
    for (int direction = GameEngine::kHorizontal; direction <= GameEngine::kVertical; ++direction) {
        const Step step = kSteps[static_cast<std::size_t>(direction - 1)];
        for (int k = 0; k < 5; ++k) {
            const int keyColumn = column - k * step.column;
            const int keyRow = row - k * step.row;
            if (!onBoard(keyColumn) || !onBoard(keyRow) || !onBoard(keyColumn + 4 * step.column) ||
                !onBoard(keyRow + 4 * step.row)) {
                continue;
            }
            const int count =
                engine.LineCounts(GameEngine::BlockOf(direction), keyColumn, keyRow, mover);
            if (count == 4) {
                return MoveOutcome::kFive;
            }
            if (count == 0) {
                ++windowsEntered;
            }
        }
    }
    return engine.LiveLineCount() - windowsEntered < 1 ? MoveOutcome::kDraw
                                                       : MoveOutcome::kGameGoesOn;
}

}  // namespace zeltrin
