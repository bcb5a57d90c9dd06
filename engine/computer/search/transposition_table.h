#pragma once

#include <cstdint>
#include <vector>

namespace zeltrin::search {

// What the search learnt of a position, by its Zobrist key: the best move found and a score
// that is exact or a bound. Entries carry the number of the search that wrote them, and a search
// reads only its own, so that no search depends on what was searched before it; the table is
// allocated once and never cleared between searches (only when the numbers wrap around).
class TranspositionTable {
  public:
    enum Bound : std::uint8_t { kNone, kUpper, kLower, kExact };

    struct Entry {
        std::uint64_t key = 0;
        std::int16_t score = 0;
        std::int16_t move = -1;
        std::int8_t depth = 0;
        Bound bound = kNone;
        std::uint16_t generation = 0;
    };

    explicit TranspositionTable(std::size_t bytes);

    // Allocates the table at its first search; the first search of all numbers 1.
    void NewSearch();

    // The entry for the key written in this search, or nullptr (also before the first search,
    // when Store does nothing either).
    const Entry* Probe(std::uint64_t key) const;
    void Store(std::uint64_t key, int depth, int score, Bound bound, int move);

    std::size_t MemoryBytes() const { return entries_.capacity() * sizeof(Entry); }

  private:
    std::size_t bytes_;
    std::vector<Entry> entries_;
    std::size_t mask_ = 0;
    std::uint16_t generation_ = 0;
};

}  // namespace zeltrin::search
