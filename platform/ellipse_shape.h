#pragma once

#include <cstdint>

namespace zeltrin::platform {

// One quarter of an ellipse inscribed in a pixel box, in offsets from the box's centre pixel
// (or, for an even extent, from each of its two centre pixels): column offsets 0..a, row
// offsets 0..b, where a box of w x h pixels has a = (w - 1) / 2 and b = (h - 1) / 2.
//
// A pixel belongs to the ellipse when the midpoint of its edge towards the centre, on either
// axis, lies inside or on the ellipse through the outermost pixel centres. This is the choice
// the midpoint algorithm makes step by step, stated per pixel so that a clipped drawing can
// jump straight to the rows it needs. The rule treats both axes alike, so a circle comes out
// the same when turned by a right angle, and it never leaves the box.
class EllipseQuadrant {
  public:
    EllipseQuadrant(std::int64_t a, std::int64_t b) : a_(a), b_(b) {}

    // The largest column offset of row offset y (0..b) inside the ellipse. At least 0: the
    // centre column always belongs to it.
    std::int64_t RowExtent(std::int64_t y) const;

  private:
    bool Inside(std::int64_t x, std::int64_t y) const;

    std::int64_t a_;
    std::int64_t b_;
};

}  // namespace zeltrin::platform
