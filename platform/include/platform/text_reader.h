#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zeltrin::platform {

// Reads numbers, words and lines from a text, from bytes in memory or from a source that hands
// out the next bytes on demand, by these rules:
//
// - A line ends at a carriage return (13); a line feed (10) right behind it belongs to that
//   line end. A line feed on its own is an ordinary character.
// - Character 26 ends the text wherever it stands; nothing after it is read.
// - Reading at the end of the text is no error: a number reads as 0 and a word as empty.
// - Only the first kMaxTextLength bytes are the text; whatever lies beyond counts as past its
//   end. The texts read here are small files such as the settings, read while the player
//   waits for the window, and a huge file (gigabytes of blanks) must not stall that.
class TextReader {
  public:
    // Fills the buffer with the next bytes and returns how many; 0 at the end of the data.
    // It may throw to report a failure of the underlying file.
    using Source = std::function<std::size_t(char* buffer, std::size_t capacity)>;

    // Longest word kept: the rest of a longer line stays for the next read, so that a file of
    // one endless line cannot exhaust memory.
    static constexpr std::size_t kMaxWordLength = 255;
    // A number is the first this many characters after the skipped blanks.
    static constexpr std::size_t kMaxNumberLength = 32;
    // Thousands of times the settings file the program writes, and read in well under a
    // millisecond.
    static constexpr std::size_t kMaxTextLength = std::size_t{1} << 20;

    // Reads a copy of the given bytes.
    explicit TextReader(std::string text);
    explicit TextReader(Source source);

    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Skips characters 0..32 (line ends included), then reads a number up to the next
    // character 0..32: an optional sign and decimal digits within signed 32 bits, or "$" and
    // one to eight hexadecimal digits read as a signed 32-bit pattern. Stops right behind the
    // number. Throws InOutError "Invalid numeric input" for anything else.
    std::int32_t ReadInteger();

    // The rest of the line up to its line end (not consumed), nothing trimmed.
    std::string ReadWord();

    // Skips the rest of the line and its line end.
    void NextLine();

    // Whether nothing is left to read.
    bool AtEnd() { return Peek() < 0; }

  private:
    // The next character as 0..255, or -1 at the end of the text.
    int Peek();
    void Advance() { ++position_; }
    // Moves past every character for which skipped() holds and returns the next one, as Peek.
    // Whole buffers at a time: a file may hold long runs of blanks or an endless line.
    template <typename Skipped>
    int SkipWhile(Skipped skipped);

    std::string text_;
    std::string_view buffer_;
    std::size_t position_ = 0;
    Source source_;
    std::size_t unread_ = kMaxTextLength;  // what the source may still hand out
    bool ended_ = false;
    std::unique_ptr<char[]> storage_;  // the block last taken from the source
};

}  // namespace zeltrin::platform
