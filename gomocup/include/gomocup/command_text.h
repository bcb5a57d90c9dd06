#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zeltrin {

// Blanks (spaces and tabs) around the text removed.
std::string_view TrimBlanks(std::string_view text);

// ASCII comparison that ignores case: the protocol's words may come in any case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

struct SplitText {
    std::string_view word;  // the first blank-separated word
    std::string_view rest;  // everything after it, trimmed
};
SplitText SplitFirstWord(std::string_view text);

// Reads exactly out.size() decimal integers separated by commas ("3,14"), blanks around each
// allowed. Fails on a missing or extra number, any other character, or a value that does not
// fit an int; out is written only on success.
bool ParseNumbers(std::string_view text, std::span<int> out);

// How much of a manager's text a reply quotes back.
inline constexpr std::size_t kMaxEchoLength = 60;
inline constexpr std::string_view kEchoCut = "...";

// A manager's text fit to be quoted in a reply: every byte that is no printable ASCII
// character (control codes, escapes, NUL, the bytes of other encodings) becomes '?', and a
// text longer than kMaxEchoLength keeps its start and ends in kEchoCut. A reply is one short
// line of plain text that a manager logs or shows, whatever the line it answers held.
std::string EchoText(std::string_view text);

}  // namespace zeltrin
