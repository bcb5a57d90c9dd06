#include "ellipse_shape.h"

#include <algorithm>
#include <cmath>

namespace zeltrin::platform {

namespace {

// Up to this half-axis every product of the inside test fits in 64 bits, so the test is exact.
// Beyond it (boxes of more than 65535 pixels, far larger than any bitmap) doubles are close
// enough: only ties on the curve could come out differently.
constexpr std::int64_t kExactHalfAxis = 32767;

}  // namespace

bool EllipseQuadrant::Inside(std::int64_t x, std::int64_t y) const {
    // Inside or on (X / a)^2 + (Y / b)^2 = 1, scaled by 4 a^2 b^2 to stay in whole numbers:
    // the horizontal edge midpoint is (x - 1/2, y), the vertical one (x, y - 1/2).
    if (a_ <= kExactHalfAxis && b_ <= kExactHalfAxis) {
        const std::int64_t limit = 4 * a_ * a_ * b_ * b_;
        return b_ * b_ * (2 * x - 1) * (2 * x - 1) + 4 * a_ * a_ * y * y <= limit ||
               4 * b_ * b_ * x * x + a_ * a_ * (2 * y - 1) * (2 * y - 1) <= limit;
    }
    const double a = static_cast<double>(a_);
    const double b = static_cast<double>(b_);
    const double dx = static_cast<double>(x);
    const double dy = static_cast<double>(y);
    const double limit = 4 * a * a * b * b;
    return b * b * (2 * dx - 1) * (2 * dx - 1) + 4 * a * a * dy * dy <= limit ||
           4 * b * b * dx * dx + a * a * (2 * dy - 1) * (2 * dy - 1) <= limit;
}

std::int64_t EllipseQuadrant::RowExtent(std::int64_t y) const {
    // A first guess from the curve itself, then the exact test settles the last pixel.
    double guess = static_cast<double>(a_);
    if (b_ > 0) {
        const double a = static_cast<double>(a_);
        const double b = static_cast<double>(b_);
        const double dy = static_cast<double>(y);
        const double across = 1.0 - (dy * dy) / (b * b);
        const double below = 1.0 - ((2 * dy - 1) * (2 * dy - 1)) / (4 * b * b);
        guess = std::max((1.0 + 2.0 * a * std::sqrt(std::max(across, 0.0))) / 2.0,
                         a * std::sqrt(std::max(below, 0.0)));
    }
    std::int64_t x = std::clamp(static_cast<std::int64_t>(guess), std::int64_t{0}, a_);
    while (x < a_ && Inside(x + 1, y)) {
        ++x;
    }
    while (x > 0 && !Inside(x, y)) {
        --x;
    }
    return x;
}

}  // namespace zeltrin::platform
