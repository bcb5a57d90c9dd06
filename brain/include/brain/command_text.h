#pragma once

#include <span>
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

}  // namespace zeltrin
