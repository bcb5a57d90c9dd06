/*
 * Turns text into a signed 32-bit integer, or into nullopt when the text breaks the format. A
 * leading dollar sign selects the hexadecimal parser, which gets the text without it; everything
 * else goes to the decimal one. Neither skips blanks, so a blank anywhere makes the text invalid.
 */
#include "platform/integer_text.h"

namespace zeltrin::platform {

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "$" and one to eight hexadecimal digits: the 32-bit pattern, read as signed.
std::optional<std::int32_t> ParseHex(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        // Eight digits of four bits fill the word exactly, so no bit is shifted out: FFFFFFFF ends
        // as -1 after the cast.
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
}

// An optional sign and decimal digits that fit in signed 32 bits; leading zeros are fine.
std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // The negative range reaches one further: -2147483648 parses, 2147483648 does not.
    const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    if (!text.empty() && text.front() == '$') {
        return ParseHex(text.substr(1));
    }
    return ParseDecimal(text);
}

}  // namespace zeltrin::platform
