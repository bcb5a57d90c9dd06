#include "transposition_table.h"

#include <algorithm>
#include <bit>

namespace zeltrin::search {

TranspositionTable::TranspositionTable(std::size_t bytes) : bytes_(bytes) {}

void TranspositionTable::NewSearch() {
    if (entries_.empty()) {
        const std::size_t count = std::bit_floor(std::max<std::size_t>(bytes_ / sizeof(Entry), 1));
        entries_.resize(count);
        mask_ = count - 1;
    }
    ++generation_;
    if (generation_ == 0) {
        // Entries of the search 65536 searches ago would look like this one's.
        std::fill(entries_.begin(), entries_.end(), Entry{});
        generation_ = 1;
    }
}

const TranspositionTable::Entry* TranspositionTable::Probe(std::uint64_t key) const {
    if (entries_.empty()) {
        return nullptr;
    }
    const Entry& entry = entries_[key & mask_];
    return entry.generation == generation_ && entry.key == key ? &entry : nullptr;
}

void TranspositionTable::Store(std::uint64_t key, int depth, int score, Bound bound, int move) {
    if (entries_.empty()) {
        return;
    }
    Entry& entry = entries_[key & mask_];
    // Keep a deeper result of this search for another position; anything else gives way.
    if (entry.generation == generation_ && entry.key != key && entry.depth > depth) {
        return;
    }
    if (entry.generation == generation_ && entry.key == key && move < 0) {
        move = entry.move;
    }
    entry = {key,
             static_cast<std::int16_t>(score),
             static_cast<std::int16_t>(move),
             static_cast<std::int8_t>(depth),
             bound,
             generation_};
}

}  // namespace zeltrin::search
