/*
 * Reads numbers, words and line ends from a text held in memory or fetched in blocks from a
 * source. Everything goes through Peek, which shows the next byte without consuming it and refills
 * the buffer when it is used up; Advance then moves past that byte. A read stops in front of the
 * carriage return that ends its line, so NextLine has to be called to get beyond it.
 */
#include "platform/text_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/in_out_error.h"
#include "platform/integer_text.h"

namespace zeltrin::platform {

namespace {

constexpr int kCarriageReturn = 13;
constexpr int kLineFeed = 10;
constexpr int kEndOfText = 26;
constexpr int kLastBlank = 32;
// Bytes asked of the source at a time.
constexpr std::size_t kBlockSize = std::size_t{64} << 10;

// Character classes for SkipWhile, as types so that the search inlines them.
constexpr auto kIsBlank = [](unsigned char c) { return c <= kLastBlank; };
constexpr auto kIsInLine = [](unsigned char c) { return c != kCarriageReturn; };

}  // namespace

TextReader::TextReader(std::string text)
    : text_(std::move(text)), buffer_(std::string_view(text_).substr(0, kMaxTextLength)) {}

TextReader::TextReader(Source source)
    : source_(std::move(source)), storage_(std::make_unique_for_overwrite<char[]>(kBlockSize)) {}

int TextReader::Peek() {
    if (ended_) {
        return -1;
    }
    if (position_ == buffer_.size()) {
        const std::size_t wanted = std::min(kBlockSize, unread_);
        const std::size_t count = source_ && wanted > 0 ? source_(storage_.get(), wanted) : 0;
        // The inner min keeps the unsigned count from wrapping below zero.
        unread_ -= std::min(count, unread_);
        if (count == 0) {
            ended_ = true;
            return -1;
        }
        buffer_ = std::string_view(storage_.get(), count);
        position_ = 0;
    }
    // Without the unsigned cast, bytes above 127 could turn negative and pass for the end.
    const int c = static_cast<unsigned char>(buffer_[position_]);
    if (c == kEndOfText) {
        ended_ = true;
        return -1;
    }
    return c;
}

template <typename Skipped>
int TextReader::SkipWhile(Skipped skipped) {
    int c = Peek();
    while (c >= 0 && skipped(static_cast<unsigned char>(c))) {
        // Stops at the end-of-text mark as well, which Peek then reports as the end.
        const auto rest = buffer_.substr(position_);
        // The mark, 26, also counts as a blank, so without its own test a search for blanks would
        // run past it.
        const auto stop = std::find_if(rest.begin(), rest.end(), [skipped](char next) {
            const auto byte = static_cast<unsigned char>(next);
            return byte == kEndOfText || !skipped(byte);
        });
        position_ += static_cast<std::size_t>(stop - rest.begin());
        // When the run reaches the end of the buffer, this loads the next block and the loop goes
        // on there.
        c = Peek();
    }
    return c;
}

// Leading blanks include line breaks, so a number may be found on a later line; at the end of the
// text the result is 0, not an error. The characters of an invalid number are already consumed
// when the exception leaves.
std::int32_t TextReader::ReadInteger() {
    int c = SkipWhile(kIsBlank);
    if (c < 0) {
        return 0;
    }
    std::string number;
    while (c > kLastBlank && number.size() < kMaxNumberLength) {
        number.push_back(static_cast<char>(c));
        Advance();
        c = Peek();
    }
    const std::optional<std::int32_t> value = ParseInteger(number);
    if (!value) {
        throw InOutError(InOutError::kInvalidNumericInput);
    }
    return *value;
}

// Keeps blanks and stops at the carriage return or the length limit; what exceeds the limit stays
// for the next read.
std::string TextReader::ReadWord() {
    std::string word;
    for (int c = Peek(); c >= 0 && c != kCarriageReturn && word.size() < kMaxWordLength;
         c = Peek()) {
        word.push_back(static_cast<char>(c));
        Advance();
    }
    return word;
}

void TextReader::NextLine() {
    if (SkipWhile(kIsInLine) != kCarriageReturn) {
        return;  // the end of the text
    }
    Advance();
    if (Peek() == kLineFeed) {
        Advance();
    }
}

}  // namespace zeltrin::platform
