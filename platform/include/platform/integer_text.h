#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zeltrin::platform {

// The integer a text spells: an optional sign and decimal
// digits within signed 32 bits (leading zeros are fine), or "$" and one to eight hexadecimal
// digits read as a signed 32-bit pattern. The whole text must be the number: where blanks may
// stand around it is the caller's rule.
std::optional<std::int32_t> ParseInteger(std::string_view text);

}  // namespace zeltrin::platform
