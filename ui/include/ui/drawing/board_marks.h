#pragma once

#include <initializer_list>

#include "engine/game_engine.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "settings/settings.h"

namespace zeltrin {

// A small picture drawn over the board, never on it: its pixels stand from the top-left of
// `area` on; a pixel whose alpha is 0 is transparent and shows what lies below.
struct BoardOverlay {
    static constexpr std::uint32_t kTransparent = 0;

    platform::Bitmap picture;
    platform::PixelRect area;  // the picture's place on the board, its size
};

// The keyboard cursor on a cell: a frame two pixels wide just inside the cell's grid lines, in
// the colour that stands out most against the cell and the grid, over whatever the cell shows.
// A cell too small to hold a frame inside (under 6 pixels) is framed over its grid lines.
BoardOverlay CursorOverlay(const Settings& settings, BoardCell cell);

// The mark of the last stone played: a filled square of two fifths of the cell at its centre, in
// the colour that stands out most against the cell and the stone.
BoardOverlay LastMoveOverlay(const Settings& settings, BoardCell cell, Side side);

// Of a few plain colours (blue, magenta, orange, black, white, yellow, cyan, red, green), the
// one farthest from the nearest of the given colours, as the eye weighs red, green and blue.
// System colours are resolved first.
platform::Color ContrastingColor(std::initializer_list<platform::Color> against);

// The overlay laid over a bitmap as the board image shows it: its opaque pixels replace the
// bitmap's.
void LayOver(platform::Bitmap& board, const BoardOverlay& overlay);

}  // namespace zeltrin
