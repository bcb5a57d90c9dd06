#include "gomocup/brain_identity.h"

#include "gomocup/command_text.h"

namespace zeltrin {

namespace {

bool IsKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

std::size_t KeyLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && IsKeyCharacter(text[length])) {
        ++length;
    }
    return length;
}

std::string_view TrimFront(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// Whether the quote at text[quote] closes a value: after it come the end of the line or the
// next pair (its key and '='), with a comma or blanks between. A quote with anything else after
// it, even a comma, is part of the value.
bool ClosesValue(std::string_view text, std::size_t quote) {
    std::string_view after = TrimFront(text.substr(quote + 1));
    if (!after.empty() && after.front() == ',') {
        after = TrimFront(after.substr(1));
    }
    if (after.empty()) {
        return true;
    }
    const std::size_t key = KeyLength(after);
    const std::string_view rest = TrimFront(after.substr(key));
    return key > 0 && !rest.empty() && rest.front() == '=';
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string ShowableValue(std::string_view value) {
    value = TrimBlanks(value);
    if (value.size() > kMaxIdentityValueLength) {
        std::size_t length = kMaxIdentityValueLength;
        while (length > 0 && IsContinuationByte(value[length])) {
            --length;
        }
        value = TrimBlanks(value.substr(0, length));
    }
    std::string shown(value);
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = '?';
        }
    }
    return shown;
}

void Keep(BrainIdentity& identity, std::string_view key, std::string_view value) {
    for (auto [name, field] :
         {std::pair{"name", &identity.name}, std::pair{"version", &identity.version},
          std::pair{"author", &identity.author}, std::pair{"country", &identity.country}}) {
        if (EqualsIgnoreCase(key, name)) {
            *field = ShowableValue(value);
        }
    }
}

}  // namespace

std::optional<BrainIdentity> ParseAboutReply(std::string_view line) {
    BrainIdentity identity;
    std::string_view rest = TrimBlanks(line);
    if (rest.empty()) {
        return std::nullopt;
    }
    while (!rest.empty()) {
        const std::size_t keyLength = KeyLength(rest);
        if (keyLength == 0) {
            return std::nullopt;
        }
        const std::string_view key = rest.substr(0, keyLength);
        rest = TrimFront(rest.substr(keyLength));
        if (rest.empty() || rest.front() != '=') {
            return std::nullopt;
        }
        rest = TrimFront(rest.substr(1));
        std::string_view value;
        if (!rest.empty() && rest.front() == '"') {
            std::size_t quote = 0;
            do {
                quote = rest.find('"', quote + 1);
            } while (quote != std::string_view::npos && !ClosesValue(rest, quote));
            if (quote == std::string_view::npos) {
                return std::nullopt;
            }
            value = rest.substr(1, quote - 1);
            rest = rest.substr(quote + 1);
        } else {
            const std::size_t comma = rest.find(',');
            value = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma);
        }
        rest = TrimFront(rest);
        if (!rest.empty() && rest.front() == ',') {
            rest = TrimFront(rest.substr(1));
        }
        Keep(identity, key, value);
    }
    return identity;
}

}  // namespace zeltrin
