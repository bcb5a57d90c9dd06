/*
 * Takes bytes one at a time from the stream's buffer until a line ends, and carries one flag from
 * call to call so that an LF right after a returned CR is not read as an empty line.
 */
#include "gomocup/line_reader.h"

namespace zeltrin {

LineReader::LineReader(std::istream& in, std::size_t maxKept)
    : source_(in.rdbuf()), maxKept_(maxKept) {}

std::optional<std::string> LineReader::Next() {
    using Traits = std::streambuf::traits_type;
    if (source_ == nullptr) {
        return std::nullopt;
    }
    std::string line;
    bool any = false;
    for (;;) {
        const Traits::int_type next = source_->sbumpc();
        if (Traits::eq_int_type(next, Traits::eof())) {
            skipLineFeed_ = false;
            return any ? std::optional<std::string>(std::move(line)) : std::nullopt;
        }
        const char c = Traits::to_char_type(next);
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (c == '\n') {
                continue;  // the LF of a CR LF whose line was already returned
            }
        }
        if (c == '\r' || c == '\n') {
            skipLineFeed_ = c == '\r';
            return line;
        }
        any = true;
        // With maxKept 4, "ABCDEFG" comes back as "ABCDE": the fifth byte shows the caller it was
        // too long.
        if (line.size() <= maxKept_) {
            line.push_back(c);
        }
    }
}

}  // namespace zeltrin
