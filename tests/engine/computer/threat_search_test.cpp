#include "threat_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "drawn_board.h"
#include "known_boards.h"

namespace zeltrin::search {
namespace {

using known_boards::kFourFirst;
using known_boards::kFourThree;

constexpr ThreatSearch::Limits kFours{.maxNodes = 20'000, .maxMoves = 40, .maxThrees = 0};
constexpr ThreatSearch::Limits kThrees{.maxNodes = 30'000, .maxMoves = 16, .maxThrees = 3};

struct Searching {
    SearchBoard board;
    SearchBudget budget;
    ThreatSearch threats{board, budget};

    explicit Searching(std::uint64_t nodes = 1'000'000) {
        budget.Start(nodes, nullptr, std::chrono::milliseconds(60'000));
        threats.NewSearch();
    }
};

// clang-format off
// Cross: H8 makes two open threes, F8-H8 and H6-H8; no four anywhere.
const Rows kDoubleThree{
    "o.............o",
    "...............",
    "...............",
    "...............",
    "...............",
    ".......x.......",
    ".......x.......",
    ".....xx........",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "o.............o",
};
// The same double three, but the circles have a four and an open three in one stone (F12): they
// answer the double three with it, and their win comes first.
const Rows kCounterFour{
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    ".......x.......",
    ".......x.......",
    ".....xx........",
    "...............",
    "...............",
    "...............",
    ".xooo..........",
    ".....o.........",
    ".....o.........",
    "...............",
};
// As kFourThree with the three above (G6-G8), and a cross on I8: the four's only completion
// (H8) makes a six.
const Rows kFourThreeIntoSix{
    "o.............o",
    "...............",
    "...............",
    "...............",
    "...............",
    "......x........",
    "......x........",
    "..oxxx..x......",
    "...............",
    "...............",
    "...............",
    "o..............",
    "...............",
    "...............",
    "o.............o",
};
// The four-three of kFourThree, and the circles' four K13-N13 (closed by J13): the block on O13
// is a four of the cross's own (O10-O13, closed by O9), which keeps the attack going.
const Rows kBlockFirst{
    "o......o.......",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "..oxxx.........",
    "......x.......o",
    "......x.......x",
    "..............x",
    "..............x",
    ".........xoooo.",
    "...............",
    "o..............",
};
// The four-three of kFourThree against the circles' open four K13-N13.
const Rows kOpenFourAgainst{
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "..oxxx.........",
    "......x........",
    "......x........",
    "...............",
    "...............",
    "..........oooo.",
    "...............",
    "...............",
};
// Stones here and there, no three anywhere.
const Rows kQuiet{
    "...............",
    "...............",
    "...............",
    "...............",
    "......o........",
    "....x..........",
    ".......x.......",
    ".....o.o.......",
    "......x........",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
};
// clang-format on

bool Contains(const std::vector<std::string_view>& names, int cell) {
    for (const std::string_view name : names) {
        if (Cell(name) == cell) {
            return true;
        }
    }
    return false;
}

// Each position searched for a win of the cross (the side to move) by fours alone or by fours
// and threes: whether it wins, and with which first move.
TEST(ThreatSearch, FindsTheWinsThePositionsHoldAndNoOthers) {
    struct Case {
        const char* name;
        Rows rows;
        FiveRule rule;
        ThreatSearch::Limits limits;
        bool win;
        std::vector<std::string_view> firstMoves;  // when it wins
    };
    const FiveRule anyFive = FiveRule::kFiveOrMore;
    const Case cases[] = {
        {"a four and an open three in one stone", kFourThree, anyFive, kFours, true, {"G8"}},
        {"a four first, then the four-three it made possible",
         kFourFirst,
         anyFive,
         kFours,
         true,
         {"H9"}},
        {"no four through a six under the exact rule",
         kFourThreeIntoSix,
         FiveRule::kExactlyFive,
         kFours,
         false,
         {}},
        {"the six wins when six wins", kFourThreeIntoSix, anyFive, kFours, true, {"G8", "H8"}},
        {"the opponent's four is blocked first, by a four",
         kBlockFirst,
         anyFive,
         kFours,
         true,
         {"O13"}},
        {"nothing against the opponent's open four", kOpenFourAgainst, anyFive, kThrees, false, {}},
        {"two open threes in one stone: no win by fours", kDoubleThree, anyFive, kFours, false, {}},
        {"two open threes in one stone: a win by threes",
         kDoubleThree,
         anyFive,
         kThrees,
         true,
         {"H8"}},
        {"the defender's counter-four refutes the double three",
         kCounterFour,
         anyFive,
         kThrees,
         false,
         {}},
        {"no win in a quiet position", kQuiet, anyFive, kThrees, false, {}},
    };
    for (const Case& c : cases) {
        Searching searching;
        SetUpDrawn(searching.board, c.rows, c.rule);
        int move = kNoCell;
        EXPECT_EQ(searching.threats.FindWin(c.limits, &move), c.win) << c.name;
        if (c.win) {
            EXPECT_TRUE(Contains(c.firstMoves, move)) << c.name << ": " << NameOf(move);
        }
    }
}

// A failure is remembered only for as deep as it was searched, and a search cut short proves
// nothing: a longer search in the same round still finds the win, a new round repeats exactly.
TEST(ThreatSearch, RemembersOnlyWhatItProved) {
    Searching searching;
    SetUpDrawn(searching.board, kFourFirst);
    EXPECT_FALSE(
        searching.threats.FindWin({.maxNodes = 20'000, .maxMoves = 1, .maxThrees = 0}, nullptr));
    EXPECT_FALSE(
        searching.threats.FindWin({.maxNodes = 2, .maxMoves = 40, .maxThrees = 0}, nullptr));
    int move = kNoCell;
    EXPECT_TRUE(searching.threats.FindWin(kFours, &move));
    EXPECT_EQ(NameOf(move), "H9");

    const auto nodesOfAFreshSearch = [](ThreatSearch& threats, SearchBudget& budget) {
        budget.Start(1'000'000, nullptr, std::chrono::milliseconds(60'000));
        threats.NewSearch();
        threats.FindWin(kThrees, nullptr);
        return budget.Nodes();
    };
    Searching fresh;
    SetUpDrawn(fresh.board, kCounterFour);
    const std::uint64_t nodes = nodesOfAFreshSearch(fresh.threats, fresh.budget);
    SetUpDrawn(searching.board, kCounterFour);
    EXPECT_EQ(nodesOfAFreshSearch(searching.threats, searching.budget), nodes);
}

// A search that runs out of nodes says so: it proves neither a win nor its absence. One by
// threes counts the threes up, and finds a win by fours with none.
TEST(ThreatSearch, TellsAWinNoWinAndASearchThatGaveUpApart) {
    using Outcome = ThreatSearch::Outcome;
    const struct {
        const char* name;
        const Rows& rows;
        ThreatSearch::Limits limits;
        Outcome outcome;
    } cases[] = {
        {"a double three", kDoubleThree, kThrees, Outcome::kProvenWin},
        {"a double three, one node",
         kDoubleThree,
         {.maxNodes = 1, .maxMoves = 16, .maxThrees = 3},
         Outcome::kUnknown},
        {"a double three, fours only", kDoubleThree, kFours, Outcome::kNoWin},
        {"a refuted double three", kCounterFour, kThrees, Outcome::kNoWin},
        {"a quiet position", kQuiet, kThrees, Outcome::kNoWin},
    };
    for (const auto& c : cases) {
        for (const bool byThrees : {false, true}) {
            Searching searching;
            SetUpDrawn(searching.board, c.rows);
            int move = kNoCell;
            const Outcome outcome = byThrees ? searching.threats.SearchByThrees(c.limits, &move)
                                             : searching.threats.Search(c.limits, &move);
            EXPECT_EQ(outcome, c.outcome) << c.name << (byThrees ? ", by threes" : "");
        }
    }
}

TEST(ThreatSearch, ReportsNoWinOnceStopped) {
    Searching searching;
    const std::atomic<bool> stop{true};
    searching.budget.Start(1'000'000, &stop, std::chrono::milliseconds(60'000));
    SetUpDrawn(searching.board, kFourThree);
    EXPECT_FALSE(searching.threats.FindWin(kFours, nullptr));
    EXPECT_TRUE(searching.budget.Interrupted());
}

}  // namespace
}  // namespace zeltrin::search
