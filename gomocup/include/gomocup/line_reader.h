#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace zeltrin {

// Splits a byte stream into lines ended by CR LF, LF or a lone CR, holding at most
// maxKept + 1 bytes of any line: the rest of an overlong line is read and dropped, so the
// caller sees a line longer than maxKept and can refuse it without the memory growing.
//
// A CR returns its line at once, without waiting to see whether an LF follows; an LF that
// opens the next read is then taken as the end of that same CR LF. So a manager that sends
// "TURN 3,4\r" and waits for the answer gets it.
class LineReader {
  public:
    LineReader(std::istream& in, std::size_t maxKept);

    // The next line without its terminator, or nothing at the end of the input. A last line
    // without a terminator is still a line.
    std::optional<std::string> Next();

  private:
    std::streambuf* source_;
    std::size_t maxKept_;
    bool skipLineFeed_ = false;
};

}  // namespace zeltrin
