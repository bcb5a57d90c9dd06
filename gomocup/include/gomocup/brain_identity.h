#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zeltrin {

// What a brain says about itself in answer to ABOUT:
//   name="Pela", version="1.2", author="Jan Novák", country="CZ"
// Keys the game does not show are read over; a missing key leaves its field empty.
struct BrainIdentity {
    std::string name;
    std::string version;
    std::string author;
    std::string country;
};

// How many bytes of each value are kept.
inline constexpr std::size_t kMaxIdentityValueLength = 60;

// Reads an ABOUT reply: key="value" pairs separated by commas or blanks, in any order, keys in
// any case. A quoted value runs to the quote that the end of the line or the next pair follows,
// so a quote or a comma inside it does not cut it short; an unquoted value runs to the next
// comma. Nothing for a line that is not such pairs throughout.
//
// Values are made fit to show: every control byte becomes '?', blanks around are trimmed, and a
// value longer than kMaxIdentityValueLength is cut there at a character boundary. Bytes of other
// scripts stay as they are (a brain's name may well be Czech); the window decodes them as
// UTF-8, and a byte that is none shows as the replacement character.
std::optional<BrainIdentity> ParseAboutReply(std::string_view line);

}  // namespace zeltrin
