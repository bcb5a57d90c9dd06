#pragma once

#include <cstdint>
#include <vector>

namespace zeltrin::platform {

// A width x height picture of 32-bit pixels 0xFFRRGGBB, stored row by row from the top-left
// with no padding, so that an RGB32 image of a window toolkit can show the buffer as it is.
class Bitmap {
  public:
    static constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

    // Throws std::invalid_argument for a negative width or height.
    Bitmap(int width, int height, std::uint32_t fill = kWhite);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Throws std::out_of_range outside the bitmap.
    std::uint32_t Pixel(int x, int y) const;
    // A pixel outside the bitmap is ignored.
    void SetPixel(int x, int y, std::uint32_t pixel);
    // Sets the pixels x = left..right - 1 of row y, clipped to the bitmap.
    void FillSpan(int y, std::int64_t left, std::int64_t right, std::uint32_t pixel);
    void Fill(std::uint32_t pixel);

    const std::uint32_t* Data() const { return pixels_.data(); }
    std::uint32_t* Data() { return pixels_.data(); }
    int BytesPerLine() const { return width_ * static_cast<int>(sizeof(std::uint32_t)); }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

  private:
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace zeltrin::platform
