#include "platform/canvas.h"

#include <algorithm>
#include <cstdint>

#include "ellipse_shape.h"
#include "platform/resolve_color.h"

namespace zeltrin::platform {

namespace {

// Offset along the shorter axis at step i of a line of `major` steps that moves `minor` pixels
// on that axis (0 <= i < major, 0 <= minor <= major): round(i * minor / major), a tie rounding
// down. Written as quotient and remainder so that no product leaves 64 bits whatever the ints.
std::uint64_t MinorOffset(std::uint64_t i, std::uint64_t minor, std::uint64_t major) {
    const std::uint64_t product = i * minor;  // i < major < 2^33, minor <= major: below 2^64
    const std::uint64_t quotient = product / major;
    const std::uint64_t remainder = product % major;
    return quotient + (2 * remainder > major ? 1 : 0);
}

// The steps i of 0..count - 1 at which start + direction * i lies in 0..extent - 1.
struct StepRange {
    std::int64_t first;
    std::int64_t last;
};

StepRange VisibleSteps(std::int64_t start, int direction, std::int64_t count, int extent) {
    std::int64_t first = 0;
    std::int64_t last = count - 1;
    if (direction > 0) {
        first = std::max(first, -start);
        last = std::min(last, extent - 1 - start);
    } else {
        first = std::max(first, start - (extent - 1));
        last = std::min(last, start);
    }
    return {first, last};
}

}  // namespace

void Canvas::NotifyChanged(std::int64_t left, std::int64_t top, std::int64_t right,
                           std::int64_t bottom) const {
    if (!changeObserver_) {
        return;
    }
    const PixelRect clipped{static_cast<int>(std::max<std::int64_t>(left, 0)),
                            static_cast<int>(std::max<std::int64_t>(top, 0)),
                            static_cast<int>(std::min<std::int64_t>(right, bitmap_.Width())),
                            static_cast<int>(std::min<std::int64_t>(bottom, bitmap_.Height()))};
    if (clipped.left < clipped.right && clipped.top < clipped.bottom) {
        changeObserver_(clipped);
    }
}

void Canvas::LineTo(int x, int y) {
    const std::int64_t x0 = position_.x;
    const std::int64_t y0 = position_.y;
    position_ = {x, y};

    const std::int64_t dx = x - x0;
    const std::int64_t dy = y - y0;
    const int stepX = dx < 0 ? -1 : 1;
    const int stepY = dy < 0 ? -1 : 1;
    const auto lengthX = static_cast<std::uint64_t>(dx < 0 ? -dx : dx);
    const auto lengthY = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
    const bool alongX = lengthX >= lengthY;
    const std::uint64_t major = alongX ? lengthX : lengthY;
    const std::uint64_t minor = alongX ? lengthY : lengthX;
    if (major == 0) {
        return;
    }

    // Only the steps whose major coordinate lies inside the bitmap can show.
    const StepRange steps =
        alongX ? VisibleSteps(x0, stepX, static_cast<std::int64_t>(major), bitmap_.Width())
               : VisibleSteps(y0, stepY, static_cast<std::int64_t>(major), bitmap_.Height());
    const std::uint32_t pixel = PixelOf(penColor_);
    for (std::int64_t i = steps.first; i <= steps.last; ++i) {
        const auto offset =
            static_cast<std::int64_t>(MinorOffset(static_cast<std::uint64_t>(i), minor, major));
        const std::int64_t px = alongX ? x0 + stepX * i : x0 + stepX * offset;
        const std::int64_t py = alongX ? y0 + stepY * offset : y0 + stepY * i;
        if (px >= 0 && py >= 0 && px < bitmap_.Width() && py < bitmap_.Height()) {
            bitmap_.SetPixel(static_cast<int>(px), static_cast<int>(py), pixel);
        }
    }
    NotifyChanged(std::min<std::int64_t>(x0, x), std::min<std::int64_t>(y0, y),
                  std::max<std::int64_t>(x0, x) + 1, std::max<std::int64_t>(y0, y) + 1);
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    const std::uint32_t pen = PixelOf(penColor_);
    const std::uint32_t brush = PixelOf(brushColor_);
    const std::int64_t lastX = std::int64_t{right} - 1;
    const std::int64_t lastY = std::int64_t{bottom} - 1;
    const int firstRow = std::max(top, 0);
    const auto endRow = static_cast<int>(std::min<std::int64_t>(bottom, bitmap_.Height()));
    for (int y = firstRow; y < endRow; ++y) {
        if (y == top || y == lastY) {
            bitmap_.FillSpan(y, left, right, pen);
            continue;
        }
        bitmap_.FillSpan(y, left, left + std::int64_t{1}, pen);
        bitmap_.FillSpan(y, std::int64_t{left} + 1, lastX, brush);
        bitmap_.FillSpan(y, lastX, right, pen);
    }
    NotifyChanged(left, top, right, bottom);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    const std::int64_t width = std::int64_t{right} - left;
    const std::int64_t height = std::int64_t{bottom} - top;
    const std::int64_t a = (width - 1) / 2;
    const std::int64_t b = (height - 1) / 2;
    // An even extent has two centre pixels; the quadrants grow outwards from each of them.
    const std::int64_t centreLeft = left + a;
    const std::int64_t centreRight = std::int64_t{right} - 1 - a;
    const std::int64_t centreTop = top + b;
    const std::int64_t centreBottom = std::int64_t{bottom} - 1 - b;
    const EllipseQuadrant quadrant(a, b);

    const std::uint32_t pen = PixelOf(penColor_);
    const std::uint32_t brush = PixelOf(brushColor_);
    const int firstRow = std::max(top, 0);
    const auto endRow = static_cast<int>(std::min<std::int64_t>(bottom, bitmap_.Height()));
    for (int y = firstRow; y < endRow; ++y) {
        const std::int64_t offset =
            y <= centreTop ? centreTop - y : (y >= centreBottom ? y - centreBottom : 0);
        const std::int64_t extent = quadrant.RowExtent(offset);
        // The outline is every pixel of the row with a neighbour outside the ellipse: the
        // row's ends, and the columns the next row outwards no longer reaches.
        const std::int64_t outwardExtent = offset == b ? -1 : quadrant.RowExtent(offset + 1);
        const std::int64_t innerEnd = std::min(extent, outwardExtent + 1);
        bitmap_.FillSpan(y, centreLeft - extent, centreLeft - innerEnd + 1, pen);
        bitmap_.FillSpan(y, centreLeft - innerEnd + 1, centreRight + innerEnd, brush);
        bitmap_.FillSpan(y, centreRight + innerEnd, centreRight + extent + 1, pen);
    }
    NotifyChanged(left, top, right, bottom);
}

}  // namespace zeltrin::platform
