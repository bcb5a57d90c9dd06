#include "gomocup/brain_output_reader.h"

#include <utility>

namespace zeltrin {

namespace {

// A chunk bigger than this is not worth keeping room for once it has been read.
constexpr std::size_t kKeptCapacity = 64 * 1024;

}  // namespace

BrainOutputReader::BrainOutputReader(std::size_t maxLineLength) : maxLineLength_(maxLineLength) {}

void BrainOutputReader::Append(std::string_view bytes) {
    input_.erase(0, scanned_);
    scanned_ = 0;
    input_.append(bytes);
}

void BrainOutputReader::EndOfOutput() {
    // A line end after the last byte hands out a line begun, or ends the dropped rest of a cut
    // line.
    Append("\n");
}

std::optional<BrainLine> BrainOutputReader::Next() {
    const std::string_view input(input_);
    while (scanned_ < input.size()) {
        const std::size_t end = input.find_first_of("\r\n", scanned_);
        const std::size_t stop = end == std::string_view::npos ? input.size() : end;
        if (!skipRestOfLine_) {
            const std::string_view piece = input.substr(scanned_, stop - scanned_);
            const std::size_t room = maxLineLength_ - partial_.size();
            if (piece.size() > room) {
                partial_.append(piece.substr(0, room));
                scanned_ += room;
                skipRestOfLine_ = true;
                return BrainLine{std::exchange(partial_, {}), true};
            }
            partial_.append(piece);
        }
        scanned_ = stop;
        if (end == std::string_view::npos) {
            break;
        }
        ++scanned_;
        if (skipRestOfLine_) {
            skipRestOfLine_ = false;
        } else if (!partial_.empty()) {
            return BrainLine{std::exchange(partial_, {}), false};
        }
    }
    // Everything has been read: only the line begun is kept.
    if (input_.capacity() > kKeptCapacity) {
        std::string().swap(input_);
    } else {
        input_.clear();
    }
    scanned_ = 0;
    return std::nullopt;
}

}  // namespace zeltrin
