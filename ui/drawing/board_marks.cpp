#include "ui/drawing/board_marks.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/resolve_color.h"

namespace zeltrin {

namespace {

using platform::Color;

constexpr int kFrameWidth = 2;
// The smallest cell whose inside (its size less one grid line) holds the frame with room left.
constexpr int kSmallestFramedInside = 6;
// The last move's mark is at least this wide where the cell's inside allows.
constexpr int kSmallestMark = 3;

// Candidates in order of preference: the first of equally good ones wins.
constexpr std::array<Color, 9> kCandidates{
    Color::FromRgb(0, 0, 255),   Color::FromRgb(255, 0, 255),   Color::FromRgb(255, 128, 0),
    Color::FromRgb(0, 0, 0),     Color::FromRgb(255, 255, 255), Color::FromRgb(255, 255, 0),
    Color::FromRgb(0, 255, 255), Color::FromRgb(255, 0, 0),     Color::FromRgb(0, 160, 0),
};

// The squared distance of two colours, green weighing most and blue more than red, roughly as
// the eye tells them apart.
std::int64_t Distance(Color a, Color b) {
    const auto square = [](int d) { return std::int64_t{d} * d; };
    return 2 * square(a.Red() - b.Red()) + 4 * square(a.Green() - b.Green()) +
           3 * square(a.Blue() - b.Blue());
}

BoardOverlay Blank(platform::PixelRect area) {
    return {platform::Bitmap(area.right - area.left, area.bottom - area.top,
                             BoardOverlay::kTransparent),
            area};
}

}  // namespace

Color ContrastingColor(std::initializer_list<Color> against) {
    Color best = kCandidates.front();
    std::int64_t bestDistance = -1;
    for (const Color candidate : kCandidates) {
        std::int64_t nearest = INT64_MAX;
        for (const Color colour : against) {
            nearest = std::min(nearest, Distance(candidate, platform::ResolveColor(colour)));
        }
        if (nearest > bestDistance) {
            best = candidate;
            bestDistance = nearest;
        }
    }
    return best;
}

BoardOverlay CursorOverlay(const Settings& settings, BoardCell cell) {
    const int s = settings.CellSize;
    const int left = (cell.column - 1) * s;
    const int top = (cell.row - 1) * s;
    // The inside runs from one pixel past the cell's grid line to one pixel before the next.
    const bool inside = s - 1 >= kSmallestFramedInside;
    const platform::PixelRect area =
        inside ? platform::PixelRect{left + 1, top + 1, left + s, top + s}
               : platform::PixelRect{left, top, left + s + 1, top + s + 1};
    BoardOverlay frame = Blank(area);
    const std::uint32_t pixel =
        platform::PixelOf(ContrastingColor({settings.CellColor, settings.GridColor}));
    const int width = frame.picture.Width();
    const int height = frame.picture.Height();
    for (int y = 0; y < height; ++y) {
        if (y < kFrameWidth || y >= height - kFrameWidth) {
            frame.picture.FillSpan(y, 0, width, pixel);
        } else {
            frame.picture.FillSpan(y, 0, kFrameWidth, pixel);
            frame.picture.FillSpan(y, width - kFrameWidth, width, pixel);
        }
    }
    return frame;
}

BoardOverlay LastMoveOverlay(const Settings& settings, BoardCell cell, Side side) {
    const int s = settings.CellSize;
    const int inside = std::max(s - 1, 0);
    // Two fifths of the cell's inside, and never less than three pixels where the inside has
    // them: plain to see at every size, with the stone still showing round it. Odd where the
    // inside is, so that it sits in the middle.
    int length = std::max({inside * 2 / 5, std::min(inside, kSmallestMark), 1});
    if (length % 2 != inside % 2) {
        ++length;
    }
    const int left = (cell.column - 1) * s + 1 + (inside - length) / 2;
    const int top = (cell.row - 1) * s + 1 + (inside - length) / 2;
    BoardOverlay mark = Blank({left, top, left + length, top + length});
    const Color stone = side == kCross ? settings.CrossColor : settings.CircleColor;
    mark.picture.Fill(platform::PixelOf(ContrastingColor({settings.CellColor, stone})));
    return mark;
}

void LayOver(platform::Bitmap& board, const BoardOverlay& overlay) {
    for (int y = 0; y < overlay.picture.Height(); ++y) {
        for (int x = 0; x < overlay.picture.Width(); ++x) {
            const std::uint32_t pixel = overlay.picture.Pixel(x, y);
            if ((pixel >> 24) != 0) {
                board.SetPixel(overlay.area.left + x, overlay.area.top + y, pixel);
            }
        }
    }
}

}  // namespace zeltrin
