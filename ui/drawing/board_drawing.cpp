/*
 * Draws the board, its stones and the blinking of the winning five on a canvas. Cells are counted
 * from 1 and each shares its grid lines with its neighbours, which is where the extra pixels in
 * the sums come from. Stones are drawn over an empty cell, and Vycisti puts that empty cell back.
 */
#include "ui/drawing/board_drawing.h"

namespace zeltrin {

namespace {

// The top-left corner of a cell on one axis.
int CellCorner(int index, int cellSize) {
    // With cells of 20, index 3 starts at 40.
    return (index - 1) * cellSize;
}

}  // namespace

// The caller sets the pen first. In a cell of 20 at 0, 0 with margin 3 the strokes run from 4, 4
// to 17, 17 and from 16, 4 to 3, 17.
void DrawCross(platform::Canvas& canvas, int left, int top, int cellSize, int margin) {
    const int s = cellSize;
    const int m = margin;
    canvas.MoveTo(left + m + 1, top + m + 1);
    canvas.LineTo(left + s - m, top + s - m);
    canvas.MoveTo(left + s - m - 1, top + m + 1);
    canvas.LineTo(left + m, top + s - m);
}

void DrawCircle(platform::Canvas& canvas, int left, int top, int cellSize, int margin) {
    const int s = cellSize;
    const int k = margin;
    canvas.Ellipse(left + k + 1, top + k + 1, left + s - k, top + s - k);
}

void BoardDrawing::DrawEmptyBoard() {
    const int n = settings_.BoardSize;
    const int s = settings_.CellSize;
    // 15 cells of 20 give 301: the last grid line lies at 300 and needs a pixel of its own.
    const int end = n * s + 1;

    // The pen keeps its last colour here; the rectangle's outline lies under the outermost grid
    // lines drawn next.
    canvas_.SetBrushColor(settings_.CellColor);
    canvas_.Rectangle(0, 0, end, end);

    canvas_.SetPenColor(settings_.GridColor);
    // Runs to n inclusive, as n cells have n + 1 lines.
    for (int k = 0; k <= n; ++k) {
        const int line = k * s;
        canvas_.MoveTo(line, 0);
        canvas_.LineTo(line, end);
        canvas_.MoveTo(0, line);
        canvas_.LineTo(end, line);
    }
}

void BoardDrawing::Oznac(int column, int row, Side side) {
    const int s = settings_.CellSize;
    const int left = CellCorner(column, s);
    const int top = CellCorner(row, s);

    canvas_.SetBrushColor(settings_.CellColor);
    // Any side other than kCross is drawn as a circle.
    if (side == kCross) {
        canvas_.SetPenColor(settings_.CrossColor);
        DrawCross(canvas_, left, top, s, settings_.CrossMargin);
        return;
    }
    canvas_.SetPenColor(settings_.CircleColor);
    DrawCircle(canvas_, left, top, s, settings_.CircleMargin);
}

void BoardDrawing::Vycisti(int column, int row) {
    const int s = settings_.CellSize;
    const int left = CellCorner(column, s);
    const int top = CellCorner(row, s);

    canvas_.SetPenColor(settings_.GridColor);
    canvas_.SetBrushColor(settings_.CellColor);
    // Covers the grid lines on all four sides, so the outline redraws them in the grid colour.
    canvas_.Rectangle(left, top, left + s + 1, top + s + 1);
}

void BoardDrawing::DrawWinningFive(const GameEngine& engine) {
    for (int i = 1; i <= 5; ++i) {
        Oznac(engine.WinCols(i), engine.WinRows(i), engine.WinSide());
    }
}

// Phase 2 draws the five and phase 1 empties its cells; any other phase draws nothing. Protihrac,
// which elsewhere switches sides, picks the next phase.
void BoardDrawing::BlinkTick(const GameEngine& engine) {
    if (blinkPhase_ == 2) {
        DrawWinningFive(engine);
    } else if (blinkPhase_ == 1) {
        for (int i = 1; i <= 5; ++i) {
            Vycisti(engine.WinCols(i), engine.WinRows(i));
        }
    }
    blinkPhase_ = GameEngine::Protihrac(blinkPhase_);
}

}  // namespace zeltrin
