#pragma once

#include <cstdint>

#include "engine/game_engine.h"
#include "platform/canvas.h"
#include "settings/settings.h"

namespace zeltrin {

// The board bitmap's edge: the largest board at the largest cell size plus its closing grid line.
inline constexpr int kBoardBitmapSize = kBoardSizeRange.max * kCellSizeRange.max + 1;

// A cross and a circle in the cell whose frame lines run through (left, top) and cellSize pixels
// further, inset by margin from the frame, in the canvas's pen colour; the circle's inside takes
// the brush colour. The board draws its stones with these, and the settings window its previews.
void DrawCross(platform::Canvas& canvas, int left, int top, int cellSize, int margin);
void DrawCircle(platform::Canvas& canvas, int left, int top, int cellSize, int margin);

// Everything drawn on the board: the empty board, the marks, and the blinking of the winning
// five. Drawing is incremental: each call paints only its own pixels over whatever the bitmap
// already shows, so new colours or sizes show from the next empty board on.
//
// Cell (column, row) of size S has its corner at ((column - 1) * S, (row - 1) * S), its frame on
// the grid lines through the corner and S pixels further, shared with its neighbours. The
// margins are deliberately not limited by the cell size: a margin too large for the cell makes
// the cross strokes run back from their start, across the frame into the neighbours.
class BoardDrawing {
  public:
    // Both must outlive the drawing. The settings are read at every call, so a change shows at
    // the next call; their values are expected within their ranges (Settings::BringIntoRange).
    BoardDrawing(platform::Canvas& canvas, const Settings& settings)
        : canvas_(canvas), settings_(settings) {}

    // The cells filled with the cell colour and BoardSize + 1 grid lines each way: a board of
    // BoardSize * CellSize + 1 pixels square from the top-left of the bitmap.
    void DrawEmptyBoard();

    // Draws a cross for side 1 and a circle for any other side into the cell, over whatever the
    // cell shows. The brush is the cell colour for both, so a circle's inside is blanked.
    void Oznac(int column, int row, Side side);

    // Paints the cell as on the empty board: its frame in the grid colour, the inside in the
    // cell colour.
    void Vycisti(int column, int row);

    // The stones of the last win, over whatever their cells show.
    void DrawWinningFive(const GameEngine& engine);

    // One tick of the blink timer: in phase 2 the winning five are drawn, in phase 1 they are
    // cleared, in phase 0 (only before the first tick ever) nothing happens; then the phase
    // flips to the other of 1 and 2. A new game does not reset the phase, so a later win
    // carries on from wherever the last blinking stopped.
    void BlinkTick(const GameEngine& engine);

    std::uint8_t BlinkPhase() const { return blinkPhase_; }

  private:
    platform::Canvas& canvas_;
    const Settings& settings_;
    std::uint8_t blinkPhase_ = 0;
};

}  // namespace zeltrin
