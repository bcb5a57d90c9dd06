#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zeltrin {

// One line a brain wrote, without its line end.
struct BrainLine {
    std::string text;
    // The line ran past the reader's limit: text is its start, the rest was dropped unread.
    bool cut = false;
};

// Splits what a brain writes on its standard output into lines, as the bytes come from the
// pipe: in chunks split anywhere, with CR LF, LF or a lone CR as line ends. Bytes are only
// bytes here (NUL, invalid UTF-8 and the like pass through); judging a line is the session's
// job.
//
// The reader holds at most maxLineLength bytes of a line. The moment a line outgrows that, its
// start comes out as a cut line, without waiting for its line end, and the rest up to the line
// end is skipped as it arrives. So a brain writing a megabyte without a line end costs this
// much memory and is known for junk after its first maxLineLength + 1 bytes.
//
// Empty lines are skipped, as the protocol asks of a manager. So a CR returns its line at once,
// and the LF of a CR LF, in the same chunk or the next, only ends an empty line.
class BrainOutputReader {
  public:
    // No protocol reply comes near this; an ABOUT line or a MESSAGE may run to a few hundred.
    static constexpr std::size_t kMaxLineLength = 1024;

    explicit BrainOutputReader(std::size_t maxLineLength = kMaxLineLength);

    // Takes the next bytes the brain wrote; Next() hands out the lines in them.
    void Append(std::string_view bytes);

    // The brain's output has closed: a last line without its line end is a line too.
    void EndOfOutput();

    // The next complete (or cut) line, or nothing until more bytes are appended.
    std::optional<BrainLine> Next();

    // Bytes appended and not yet handed out, the line begun included.
    std::size_t HeldBytes() const { return input_.size() - scanned_ + partial_.size(); }

  private:
    std::size_t maxLineLength_;
    std::string input_;  // appended bytes; the first scanned_ have been read
    std::size_t scanned_ = 0;
    std::string partial_;          // the line begun, never longer than maxLineLength_
    bool skipRestOfLine_ = false;  // the line was cut: the rest of it is dropped
};

}  // namespace zeltrin
