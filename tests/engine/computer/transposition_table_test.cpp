#include "transposition_table.h"

#include <gtest/gtest.h>

namespace zeltrin::search {
namespace {

// 64 entries: keys that differ by a multiple of 64 share an entry.
constexpr std::size_t kSmallTable = 64 * sizeof(TranspositionTable::Entry);
constexpr std::uint64_t kKey = 0x1234'5678'9ABC'DEF0ULL;
constexpr std::uint64_t kSameEntry = kKey + 64;

TEST(TranspositionTable, KeepsWhatThisSearchLearnt) {
    TranspositionTable table(kSmallTable);
    // Nothing before the first search, which allocates the table.
    table.Store(kKey, 3, 100, TranspositionTable::kExact, 7);
    EXPECT_EQ(table.Probe(kKey), nullptr);
    EXPECT_EQ(table.MemoryBytes(), 0u);

    table.NewSearch();
    EXPECT_EQ(table.MemoryBytes(), kSmallTable);
    EXPECT_EQ(table.Probe(kKey), nullptr);
    table.Store(kKey, 3, -250, TranspositionTable::kLower, 7);
    const TranspositionTable::Entry* entry = table.Probe(kKey);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->depth, 3);
    EXPECT_EQ(entry->score, -250);
    EXPECT_EQ(entry->bound, TranspositionTable::kLower);
    EXPECT_EQ(entry->move, 7);
    // Another key on the same entry is not taken for this one.
    EXPECT_EQ(table.Probe(kSameEntry), nullptr);

    // Without a move the stored one stays; a shallower result of the same position replaces it.
    table.Store(kKey, 1, 40, TranspositionTable::kUpper, -1);
    ASSERT_NE(table.Probe(kKey), nullptr);
    EXPECT_EQ(table.Probe(kKey)->move, 7);
    EXPECT_EQ(table.Probe(kKey)->depth, 1);
    EXPECT_EQ(table.Probe(kKey)->bound, TranspositionTable::kUpper);
}

TEST(TranspositionTable, GivesWayOnlyToTheDeeperResultOfAnotherPosition) {
    TranspositionTable table(kSmallTable);
    table.NewSearch();
    table.Store(kKey, 4, 10, TranspositionTable::kExact, 1);
    table.Store(kSameEntry, 3, 20, TranspositionTable::kExact, 2);
    EXPECT_NE(table.Probe(kKey), nullptr);
    EXPECT_EQ(table.Probe(kSameEntry), nullptr);
    table.Store(kSameEntry, 5, 20, TranspositionTable::kExact, 2);
    EXPECT_EQ(table.Probe(kKey), nullptr);
    ASSERT_NE(table.Probe(kSameEntry), nullptr);

    // An entry of an earlier search gives way to anything.
    table.NewSearch();
    table.Store(kKey, 1, 10, TranspositionTable::kExact, 1);
    EXPECT_NE(table.Probe(kKey), nullptr);
}

// A search never reads what an earlier one wrote, also after the search numbers wrap around.
TEST(TranspositionTable, ForgetsEverySearchBeforeThisOne) {
    TranspositionTable table(kSmallTable);
    table.NewSearch();
    table.Store(kKey, 2, 10, TranspositionTable::kExact, 1);
    table.NewSearch();
    EXPECT_EQ(table.Probe(kKey), nullptr);
    table.Store(kKey, 2, 10, TranspositionTable::kExact, 1);
    for (int search = 0; search < 65535; ++search) {
        table.NewSearch();
    }
    // The number this search has is the one the entry was written with, 65535 searches ago.
    EXPECT_EQ(table.Probe(kKey), nullptr);
}

}  // namespace
}  // namespace zeltrin::search
