#pragma once

// Test helpers that turn bitmap regions into text, so that a failing pixel test shows the
// picture it got next to the one it wanted.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"

namespace zeltrin::test_support {

// Which character stands for which pixel value; any other value shows as '?', and a position
// outside the bitmap as '~'.
using Legend = std::vector<std::pair<std::uint32_t, char>>;

// The pixels left..right - 1 x top..bottom - 1, one line of text per row.
inline std::string AsciiArt(const platform::Bitmap& bitmap, int left, int top, int right,
                            int bottom, const Legend& legend) {
    std::string text;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            char shown = '~';
            if (bitmap.Contains(x, y)) {
                const std::uint32_t pixel = bitmap.Pixel(x, y);
                const auto entry = std::find_if(legend.begin(), legend.end(),
                                                [&](const auto& e) { return e.first == pixel; });
                shown = entry == legend.end() ? '?' : entry->second;
            }
            text += shown;
        }
        text += '\n';
    }
    return text;
}

// An expected picture written one string per row.
inline std::string Picture(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* row : rows) {
        text += row;
        text += '\n';
    }
    return text;
}

// Empty when the two bitmaps are equal; otherwise both pictures of the smallest box holding
// every differing pixel, with a pixel of margin.
inline std::string DescribeDifference(const platform::Bitmap& actual,
                                      const platform::Bitmap& expected, const Legend& legend) {
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
        return "bitmaps differ in size";
    }
    int left = actual.Width(), top = actual.Height(), right = -1, bottom = -1;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (actual.Pixel(x, y) != expected.Pixel(x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return "";
    }
    const std::string box = "pixels " + std::to_string(left - 1) + ".." +
                            std::to_string(right + 1) + " x " + std::to_string(top - 1) + ".." +
                            std::to_string(bottom + 1);
    return "differences in " + box + "\nactual:\n" +
           AsciiArt(actual, left - 1, top - 1, right + 2, bottom + 2, legend) + "expected:\n" +
           AsciiArt(expected, left - 1, top - 1, right + 2, bottom + 2, legend);
}

}  // namespace zeltrin::test_support
