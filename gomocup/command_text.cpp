#include "gomocup/command_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

namespace zeltrin {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// One whole decimal integer; from_chars refuses a leading '+' or blank, and a value that
// does not fit is reported as out of range rather than wrapped.
bool ParseOneNumber(std::string_view text, int& value) {
    text = TrimBlanks(text);
    if (text.empty()) {
        return false;
    }
    const char* const end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && ptr == end;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

SplitText SplitFirstWord(std::string_view text) {
    text = TrimBlanks(text);
    const auto blank = std::find_if(text.begin(), text.end(), IsBlank);
    const auto wordLength = static_cast<std::size_t>(blank - text.begin());
    return {text.substr(0, wordLength), TrimBlanks(text.substr(wordLength))};
}

std::string EchoText(std::string_view text) {
    const bool cut = text.size() > kMaxEchoLength;
    std::string echo(text.substr(0, kMaxEchoLength));
    std::replace_if(
        echo.begin(), echo.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    if (cut) {
        echo += kEchoCut;
    }
    return echo;
}

bool ParseNumbers(std::string_view text, std::span<int> out) {
    // The protocol never sends more than three numbers on a line.
    std::array<int, 3> values{};
    if (out.empty() || out.size() > values.size()) {
        return false;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool last = i + 1 == out.size();
        const std::size_t comma = text.find(',');
        if (last != (comma == std::string_view::npos)) {
            return false;  // too few or too many numbers
        }
        if (!ParseOneNumber(text.substr(0, comma), values[i])) {
            return false;
        }
        if (!last) {
            text.remove_prefix(comma + 1);
        }
    }
    std::copy_n(values.begin(), out.size(), out.begin());
    return true;
}

}  // namespace zeltrin
