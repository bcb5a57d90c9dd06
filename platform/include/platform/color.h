#pragma once

#include <cstdint>

namespace zeltrin::platform {

// A colour: 0x00BBGGRR for a colour given by red, green and blue.
// A value with the top bit set names a system colour (0x80000000 + the system's colour index)
// and becomes a real colour only when it is painted, through ResolveColor.
class Color {
  public:
    constexpr Color() = default;
    constexpr explicit Color(std::uint32_t value) : value_(value) {}

    static constexpr Color FromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return Color(static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
                     static_cast<std::uint32_t>(blue) << 16);
    }
    // Colours travel through the settings file as signed 32-bit numbers.
    static constexpr Color FromSigned(std::int32_t value) {
        return Color(static_cast<std::uint32_t>(value));
    }

    constexpr std::uint32_t Value() const { return value_; }
    constexpr std::int32_t AsSigned() const { return static_cast<std::int32_t>(value_); }
    constexpr bool IsSystemColor() const { return (value_ & 0x80000000u) != 0; }
    constexpr int SystemIndex() const { return static_cast<int>(value_ & 0xFFu); }

    constexpr std::uint8_t Red() const { return static_cast<std::uint8_t>(value_); }
    constexpr std::uint8_t Green() const { return static_cast<std::uint8_t>(value_ >> 8); }
    constexpr std::uint8_t Blue() const { return static_cast<std::uint8_t>(value_ >> 16); }

    friend constexpr bool operator==(Color, Color) = default;

  private:
    std::uint32_t value_ = 0;
};

inline constexpr Color kButtonFace{0x8000000Fu};
inline constexpr Color kWindowText{0x80000008u};

}  // namespace zeltrin::platform
