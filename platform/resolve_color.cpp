#include "platform/resolve_color.h"

#include <array>
#include <cstddef>

namespace zeltrin::platform {

namespace {

// The "Windows Standard" scheme of the classic look, indexed by system colour number.
// Index 25 has never been assigned and stays black.
constexpr std::array<Color, 31> kClassicScheme{
    Color::FromRgb(212, 208, 200),  // 0 scroll bar
    Color::FromRgb(58, 110, 165),   // 1 desktop
    Color::FromRgb(10, 36, 106),    // 2 active caption
    Color::FromRgb(128, 128, 128),  // 3 inactive caption
    Color::FromRgb(212, 208, 200),  // 4 menu
    Color::FromRgb(255, 255, 255),  // 5 window
    Color::FromRgb(0, 0, 0),        // 6 window frame
    Color::FromRgb(0, 0, 0),        // 7 menu text
    Color::FromRgb(0, 0, 0),        // 8 window text
    Color::FromRgb(255, 255, 255),  // 9 caption text
    Color::FromRgb(212, 208, 200),  // 10 active border
    Color::FromRgb(212, 208, 200),  // 11 inactive border
    Color::FromRgb(128, 128, 128),  // 12 application workspace
    Color::FromRgb(10, 36, 106),    // 13 highlight
    Color::FromRgb(255, 255, 255),  // 14 highlight text
    Color::FromRgb(212, 208, 200),  // 15 button face
    Color::FromRgb(128, 128, 128),  // 16 button shadow
    Color::FromRgb(128, 128, 128),  // 17 grey text
    Color::FromRgb(0, 0, 0),        // 18 button text
    Color::FromRgb(212, 208, 200),  // 19 inactive caption text
    Color::FromRgb(255, 255, 255),  // 20 button highlight
    Color::FromRgb(64, 64, 64),     // 21 3D dark shadow
    Color::FromRgb(212, 208, 200),  // 22 3D light
    Color::FromRgb(0, 0, 0),        // 23 tooltip text
    Color::FromRgb(255, 255, 225),  // 24 tooltip background
    Color::FromRgb(0, 0, 0),        // 25 unassigned
    Color::FromRgb(0, 0, 128),      // 26 hot-tracked item
    Color::FromRgb(166, 202, 240),  // 27 active caption gradient
    Color::FromRgb(192, 192, 192),  // 28 inactive caption gradient
    Color::FromRgb(10, 36, 106),    // 29 menu highlight
    Color::FromRgb(212, 208, 200),  // 30 menu bar
};

}  // namespace

Color ResolveColor(Color color) {
    if (!color.IsSystemColor()) {
        return Color(color.Value() & 0x00FFFFFFu);
    }
    const auto index = static_cast<std::size_t>(color.SystemIndex());
    return index < kClassicScheme.size() ? kClassicScheme[index] : Color::FromRgb(0, 0, 0);
}

std::uint32_t PixelOf(Color color) {
    const Color rgb = ResolveColor(color);
    return 0xFF000000u | static_cast<std::uint32_t>(rgb.Red()) << 16 |
           static_cast<std::uint32_t>(rgb.Green()) << 8 | rgb.Blue();
}

}  // namespace zeltrin::platform
