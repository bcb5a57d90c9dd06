#include "search_budget.h"

#include <gtest/gtest.h>

#include <atomic>

namespace zeltrin::search {
namespace {

constexpr std::chrono::milliseconds kAnHour{3'600'000};

// Visits until the budget says no; how many it allowed.
std::uint64_t VisitsAllowed(SearchBudget& budget, std::uint64_t atMost) {
    std::uint64_t allowed = 0;
    while (allowed < atMost && budget.Visit()) {
        ++allowed;
    }
    return allowed;
}

TEST(SearchBudget, EndsAtTheSameNodeEveryTime) {
    SearchBudget budget;
    for (int run = 0; run < 2; ++run) {
        budget.Start(100, nullptr, kAnHour);
        EXPECT_FALSE(budget.Over());
        // The hundredth node is counted and ends the search.
        EXPECT_EQ(VisitsAllowed(budget, 1000), 99u);
        EXPECT_EQ(budget.Nodes(), 100u);
        EXPECT_TRUE(budget.Over());
        EXPECT_FALSE(budget.Interrupted());
        EXPECT_FALSE(budget.Visit());
        EXPECT_EQ(budget.Nodes(), 100u);
    }
    // More nodes past the limit, as the searcher allows its final check.
    budget.Allow(10);
    EXPECT_FALSE(budget.Over());
    EXPECT_EQ(VisitsAllowed(budget, 1000), 9u);
    EXPECT_EQ(budget.Nodes(), 110u);
}

TEST(SearchBudget, StopsWhenTheFlagIsRaisedOrTheTimeIsUp) {
    SearchBudget budget;
    std::atomic<bool> stop{false};
    budget.Start(1'000'000, &stop, kAnHour);
    EXPECT_EQ(VisitsAllowed(budget, 50), 50u);
    stop = true;
    EXPECT_FALSE(budget.Visit());
    EXPECT_TRUE(budget.Interrupted());
    // Allowing more nodes does not undo a stop.
    budget.Allow(10);
    EXPECT_FALSE(budget.Visit());

    // The clock is read now and then, not at every node: the search ends within a few thousand.
    budget.Start(1'000'000, nullptr, std::chrono::milliseconds(0));
    EXPECT_FALSE(budget.Interrupted());
    EXPECT_LT(VisitsAllowed(budget, 1'000'000), 5000u);
    EXPECT_TRUE(budget.Interrupted());

    // A new start forgets the stop.
    stop = false;
    budget.Start(1'000'000, &stop, kAnHour);
    EXPECT_TRUE(budget.Visit());
    EXPECT_FALSE(budget.Over());
}

}  // namespace
}  // namespace zeltrin::search
