#include "ui/board_drawing.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zeltrin {

namespace {

// Board coordinates are worked out in 64 bits and handed to the canvas as ints. Settings in
// range stay far below the int limits; should a stray value not, the canvas gets the nearest
// int and clips, instead of the arithmetic overflowing.
int Coordinate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The top-left corner of a cell on one axis.
std::int64_t CellCorner(int index, std::int32_t cellSize) {
    return (std::int64_t{index} - 1) * cellSize;
}

}  // namespace

void BoardDrawing::DrawEmptyBoard() {
    const std::int64_t n = settings_.BoardSize;
    const std::int64_t s = settings_.CellSize;
    const int end = Coordinate(n * s + 1);

    // The pen keeps its last colour here; the rectangle's outline lies under the outermost grid
    // lines drawn next.
    canvas_.SetBrushColor(settings_.CellColor);
    canvas_.Rectangle(0, 0, end, end);

    canvas_.SetPenColor(settings_.GridColor);
    for (std::int64_t k = 0; k <= n; ++k) {
        const int line = Coordinate(k * s);
        canvas_.MoveTo(line, 0);
        canvas_.LineTo(line, end);
        canvas_.MoveTo(0, line);
        canvas_.LineTo(end, line);
    }
}

void BoardDrawing::Oznac(int column, int row, Side side) {
    const std::int32_t s = settings_.CellSize;
    const std::int64_t left = CellCorner(column, s);
    const std::int64_t top = CellCorner(row, s);

    canvas_.SetBrushColor(settings_.CellColor);
    if (side == kCross) {
        const std::int64_t m = settings_.CrossMargin;
        canvas_.SetPenColor(settings_.CrossColor);
        canvas_.MoveTo(Coordinate(left + m + 1), Coordinate(top + m + 1));
        canvas_.LineTo(Coordinate(left + s - m), Coordinate(top + s - m));
        canvas_.MoveTo(Coordinate(left + s - m - 1), Coordinate(top + m + 1));
        canvas_.LineTo(Coordinate(left + m), Coordinate(top + s - m));
        return;
    }
    const std::int64_t k = settings_.CircleMargin;
    canvas_.SetPenColor(settings_.CircleColor);
    canvas_.Ellipse(Coordinate(left + k + 1), Coordinate(top + k + 1), Coordinate(left + s - k),
                    Coordinate(top + s - k));
}

void BoardDrawing::Vycisti(int column, int row) {
    const std::int32_t s = settings_.CellSize;
    const std::int64_t left = CellCorner(column, s);
    const std::int64_t top = CellCorner(row, s);

    canvas_.SetPenColor(settings_.GridColor);
    canvas_.SetBrushColor(settings_.CellColor);
    canvas_.Rectangle(Coordinate(left), Coordinate(top), Coordinate(left + s + 1),
                      Coordinate(top + s + 1));
}

void BoardDrawing::BlikacTimer(const GameEngine& engine) {
    if (blinkPhase_ == 2) {
        for (int i = 1; i <= 5; ++i) {
            Oznac(engine.WinCols(i), engine.WinRows(i), engine.WinSide());
        }
    } else if (blinkPhase_ == 1) {
        for (int i = 1; i <= 5; ++i) {
            Vycisti(engine.WinCols(i), engine.WinRows(i));
        }
    }
    blinkPhase_ = GameEngine::Protihrac(blinkPhase_);
}

}  // namespace zeltrin
