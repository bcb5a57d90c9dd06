#include "alpha_beta.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "drawn_board.h"
#include "known_boards.h"

namespace zeltrin::search {
namespace {

constexpr ThreatSearch::Limits kHorizonFours{.maxNodes = 200, .maxMoves = 16, .maxThrees = 0};
constexpr AlphaBeta::Settings kFourPlies{.maxDepth = 4,
                                         .iterationNodes = 1'000'000,
                                         .rootWidth = 30,
                                         .width = 10,
                                         .searchEveryThreat = false,
                                         .horizonThreats = kHorizonFours};

// Everything a search works with, as the searcher puts it together.
struct Searching {
    SearchBoard board;
    SearchBudget budget;
    ThreatSearch threats{board, budget};
    TranspositionTable table{std::size_t{1} << 20};
    AlphaBeta alphaBeta{board, budget, threats, table};

    AlphaBeta::Result Run(const AlphaBeta::Settings& settings, std::uint64_t nodes = 2'000'000) {
        budget.Start(nodes, nullptr, std::chrono::milliseconds(60'000));
        threats.NewSearch();
        table.NewSearch();
        return alphaBeta.Run(settings);
    }

    // Whether the side to move now wins by the threats within the limits.
    bool WinsByThreats(const ThreatSearch::Limits& limits) {
        budget.Start(1'000'000, nullptr, std::chrono::milliseconds(60'000));
        threats.NewSearch();
        return threats.FindWin(limits, nullptr);
    }
};

enum class Outcome { kWon, kOpen, kLost };

Outcome OutcomeOf(int score) {
    return score > kWinFound ? Outcome::kWon : score < -kWinFound ? Outcome::kLost : Outcome::kOpen;
}

bool Contains(const std::vector<std::string_view>& names, int cell) {
    for (const std::string_view name : names) {
        if (Cell(name) == cell) {
            return true;
        }
    }
    return false;
}

// clang-format off
// Circles to the left and up, crosses to the right and down, both with shape but no threat.
const Rows kMiddleGame{
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "......o........",
    ".....oxo.......",
    "......xx.......",
    ".....o..x......",
    ".........o.....",
    "....x..........",
    "...............",
    "...............",
    "...............",
    "...............",
};
// clang-format on

// The cross to move in each position: the move the search must find (or one of a few), and
// whether it then knows the game won, lost or still open.
TEST(AlphaBeta, FindsTheMoveAndTheOutcome) {
    struct Case {
        const char* name;
        Rows rows;
        std::vector<std::string_view> moves;
        Outcome outcome;
    };
    // clang-format off
    const Case cases[] = {
        {"wins with a four and an open three",
         known_boards::kFourThree,
         {"G8"}, Outcome::kWon},
        {"blocks the opponent's four",
         {"...............",
          "...............",
          "...............",
          "...............",
          "..xoooo........",
          "...............",
          "...............",
          "........x......",
          "...............",
          "...x...........",
          "...............",
          "...........x...",
          "...............",
          "...............",
          "..............."},
         {"H5"}, Outcome::kOpen},
        {"answers an open three where it can be stopped",
         {"...............",
          "...............",
          "...............",
          "...............",
          "...............",
          "...............",
          "...............",
          ".....ooo.......",
          "....x..........",
          "...........x...",
          "...x...........",
          "...............",
          "...............",
          "...............",
          "..............."},
         {"D8", "E8", "I8", "J8"}, Outcome::kOpen},
        {"knows it has lost to an open four",
         {"...............",
          "...............",
          "...............",
          "...............",
          "...oooo........",
          "...............",
          "...............",
          "........x......",
          "...............",
          "...x...........",
          "...............",
          "...........x...",
          "...............",
          "...............",
          ".............x."},
         {}, Outcome::kLost},
    };
    // clang-format on
    for (const Case& c : cases) {
        Searching searching;
        SetUpDrawn(searching.board, c.rows);
        const AlphaBeta::Result result = searching.Run(kFourPlies);
        if (!c.moves.empty()) {
            EXPECT_TRUE(Contains(c.moves, result.move)) << c.name << ": " << NameOf(result.move);
        }
        EXPECT_EQ(OutcomeOf(result.score), c.outcome) << c.name << ": " << result.score;
    }
}

// The circle wins by fours from its next move: a four on H9 first (closed by M9), after which H8
// makes a four and an open three. Only the search for wins by fours at the horizon sees it from
// one ply away, and takes it away.
TEST(AlphaBeta, SeesTheOpponentsWinByFoursAtTheHorizon) {
    // clang-format off
    const Rows opponentsFours{
        "x..............",
        "...............",
        "x..............",
        "...............",
        "...............",
        "...............",
        "...............",
        "...xooo........",
        ".........ooox..",
        ".......o.......",
        "...............",
        "...............",
        "..............x",
        "...............",
        "x.............x"};
    // clang-format on
    for (const int depth : {1, 2, 3}) {
        Searching searching;
        SetUpDrawn(searching.board, opponentsFours);
        AlphaBeta::Settings settings = kFourPlies;
        settings.maxDepth = depth;
        const AlphaBeta::Result result = searching.Run(settings);
        searching.board.Play(result.move);
        EXPECT_FALSE(searching.WinsByThreats(kHorizonFours))
            << "depth " << depth << ": " << NameOf(result.move);
    }
}

// The cross's open three on I8 forces F8 or J8, after which I9 makes a four (F9-I9, closed by
// E9) and an open three (I8-I11 with a gap): a win two moves past a one-ply horizon (other
// orders of the same stones win too). Only a search that plays on its open threes there sees it.
TEST(AlphaBeta, PlaysOnOpenThreesPastTheHorizon) {
    // clang-format off
    const Rows threeThenFourThree{
        "o.............o",
        "...............",
        "...............",
        "...............",
        "...............",
        "...............",
        "...............",
        "......xx.......",
        "....oxxx.......",
        "...............",
        "........x......",
        "...............",
        "............o..",
        "...............",
        "o.............o"};
    // clang-format on
    AlphaBeta::Settings settings = kFourPlies;
    settings.maxDepth = 1;
    settings.horizonThreats.maxNodes = 0;
    for (const int plies : {0, 4}) {
        Searching searching;
        SetUpDrawn(searching.board, threeThenFourThree);
        settings.horizonThreePlies = plies;
        const AlphaBeta::Result result = searching.Run(settings);
        EXPECT_EQ(OutcomeOf(result.score), plies > 0 ? Outcome::kWon : Outcome::kOpen)
            << plies << " plies: " << result.score;
    }
}

// Deeper and deeper while the nodes last: a finished iteration counts, no iteration starts past
// iterationNodes, and one cut short by the node limit still leaves a move near the stones.
TEST(AlphaBeta, DeepensWhileItsNodesLast) {
    Searching searching;
    SetUpDrawn(searching.board, kMiddleGame);
    EXPECT_EQ(searching.Run(kFourPlies).depth, 4);

    AlphaBeta::Settings oneIteration = kFourPlies;
    oneIteration.iterationNodes = 1;
    EXPECT_EQ(searching.Run(oneIteration).depth, 1);

    const AlphaBeta::Result cut = searching.Run(kFourPlies, 300);
    EXPECT_LT(cut.depth, 4);
    EXPECT_TRUE(searching.board.IsEmpty(cut.move));
    EXPECT_GT(searching.board.StonesNear(cut.move), 0) << NameOf(cut.move);
}

// The same position searched again, after other searches, gives the same move, score, depth and
// node count: nothing of an earlier search carries over.
TEST(AlphaBeta, RepeatsASearchExactly) {
    Searching first;
    SetUpDrawn(first.board, kMiddleGame);
    const AlphaBeta::Result expected = first.Run(kFourPlies);
    const std::uint64_t nodes = first.budget.Nodes();

    Searching used;
    SetUpDrawn(used.board,
               {"...............", "...............", ".......x.......", "......o........",
                "...............", "...............", "...............", "...............",
                "...............", "...............", "...............", "...............",
                "...............", "...............", "..............."});
    used.Run(kFourPlies);
    SetUpDrawn(used.board, kMiddleGame);
    const AlphaBeta::Result again = used.Run(kFourPlies);
    EXPECT_EQ(again.move, expected.move);
    EXPECT_EQ(again.score, expected.score);
    EXPECT_EQ(again.depth, expected.depth);
    EXPECT_EQ(used.budget.Nodes(), nodes);
}

// The circle threatens two open threes in one stone (H8: F8-H8 and H8-H11 with a gap), which
// only a search for wins by threes sees, and which only H8 itself stops. Given tries, the check
// moves on from a move that leaves it to one that does not; with a single try the preferred
// move stands, whatever it leaves.
TEST(AlphaBeta, AvoidsAMoveThatLeavesTheOpponentAWinByThrees) {
    // clang-format off
    const Rows opponentsDoubleThree{
        "x.............x",
        "...............",
        "...............",
        "...............",
        "...............",
        "...............",
        "...............",
        ".....oo........",
        "...............",
        ".......o.......",
        ".......o.......",
        "...............",
        "...............",
        "...............",
        "x.............x"};
    // clang-format on
    constexpr ThreatSearch::Limits threes{.maxNodes = 8'000, .maxMoves = 16, .maxThrees = 3};
    Searching searching;
    SetUpDrawn(searching.board, opponentsDoubleThree);
    searching.Run(kFourPlies);
    const int far = Cell("B14");
    searching.budget.Allow(1'000'000);
    // Among the best moves, or, with a single try, on the cell where the opponent's win starts.
    for (const int tries : {1, 8}) {
        EXPECT_EQ(NameOf(searching.alphaBeta.AvoidThreatWins(far, tries, threes)), "H8") << tries;
        EXPECT_EQ(searching.alphaBeta.LastSafety(), ThreatSearch::Outcome::kNoWin) << tries;
    }
    // A check that cannot finish proves nothing: the far move, whose loss is known from the
    // checks before, gives way to the next, which is played as unknown, never as safe.
    constexpr ThreatSearch::Limits tooFew{.maxNodes = 1, .maxMoves = 16, .maxThrees = 3};
    EXPECT_NE(searching.alphaBeta.AvoidThreatWins(far, 8, tooFew), far);
    EXPECT_EQ(searching.alphaBeta.LastSafety(), ThreatSearch::Outcome::kUnknown);
}

}  // namespace
}  // namespace zeltrin::search
