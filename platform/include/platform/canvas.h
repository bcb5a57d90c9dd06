#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/bitmap.h"
#include "platform/color.h"

namespace zeltrin::platform {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// The pixels x = left..right - 1, y = top..bottom - 1.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Drawing on a Bitmap by exact pixel rules. The pen is always one
// pixel wide and solid, the brush solid; only their colours change. Colours are resolved to
// real RGB when a shape is drawn, so a system colour follows the colour scheme.
//
// Every coordinate is allowed: whatever falls outside the bitmap is clipped, and the work done
// depends on the part inside the bitmap, not on the size of the shape.
class Canvas {
  public:
    // The bitmap must outlive the canvas.
    explicit Canvas(Bitmap& bitmap) : bitmap_(bitmap) {}

    void SetPenColor(Color color) { penColor_ = color; }
    void SetBrushColor(Color color) { brushColor_ = color; }
    Point PenPosition() const { return position_; }

    void MoveTo(int x, int y) { position_ = {x, y}; }

    // Called after every drawing call that may have changed pixels, with a box (clipped to the
    // bitmap, never empty) that holds every pixel it changed, so that a window showing the
    // bitmap repaints only that part.
    using ChangeObserver = std::function<void(const PixelRect&)>;
    void SetChangeObserver(ChangeObserver observer) { changeObserver_ = std::move(observer); }

    // A line from the pen position to (x, y), which becomes the new pen position. It covers
    // its start and one pixel per step along its longer axis, but not (x, y) itself, so a
    // line to the same point draws nothing and the lines of a polyline meet without overlap.
    // Horizontal, vertical and 45-degree lines step exactly; on other slopes the shorter axis
    // moves at the nearest pixel, a tie going to the pixel nearer the start.
    void LineTo(int x, int y);

    // The pixels left..right - 1 x top..bottom - 1: the outermost ring in the pen colour, the
    // inside in the brush colour. A box with no width or height draws nothing; a box one or
    // two pixels across is all ring.
    void Rectangle(int left, int top, int right, int bottom);

    // The ellipse inscribed in the same pixel box as Rectangle: it touches all four sides of
    // the box, never leaves it, and is symmetric about both centre lines. Its outline, the
    // pixels next to the outside, takes the pen colour and encloses the inside, which takes the
    // brush colour. A box with no width or height draws nothing; a box one or two pixels wide
    // or tall has no inside and is drawn entirely in the pen colour (a line or a bar).
    void Ellipse(int left, int top, int right, int bottom);

  private:
    void NotifyChanged(std::int64_t left, std::int64_t top, std::int64_t right,
                       std::int64_t bottom) const;

    Bitmap& bitmap_;
    Color penColor_{0x000000u};    // black
    Color brushColor_{0xFFFFFFu};  // white
    Point position_;
    ChangeObserver changeObserver_;
};

}  // namespace zeltrin::platform
