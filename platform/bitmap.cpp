#include "platform/bitmap.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zeltrin::platform {

namespace {

int CheckedExtent(int extent, const char* what) {
    if (extent < 0) {
        throw std::invalid_argument(std::string("Bitmap ") + what + " must not be negative, got " +
                                    std::to_string(extent));
    }
    return extent;
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(CheckedExtent(width, "width")),
      height_(CheckedExtent(height, "height")),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

std::uint32_t Bitmap::Pixel(int x, int y) const {
    if (!Contains(x, y)) {
        throw std::out_of_range("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") lies outside the " + std::to_string(width_) + " x " +
                                std::to_string(height_) + " bitmap");
    }
    return pixels_[IndexOf(x, y)];
}

void Bitmap::SetPixel(int x, int y, std::uint32_t pixel) {
    if (Contains(x, y)) {
        pixels_[IndexOf(x, y)] = pixel;
    }
}

void Bitmap::FillSpan(int y, std::int64_t left, std::int64_t right, std::uint32_t pixel) {
    if (y < 0 || y >= height_) {
        return;
    }
    const std::int64_t from = std::max<std::int64_t>(left, 0);
    const std::int64_t to = std::min<std::int64_t>(right, width_);
    if (from >= to) {
        return;
    }
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(IndexOf(0, y));
    std::fill(row + from, row + to, pixel);
}

void Bitmap::Fill(std::uint32_t pixel) {
    std::fill(pixels_.begin(), pixels_.end(), pixel);
}

}  // namespace zeltrin::platform
