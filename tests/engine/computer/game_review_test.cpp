#include "computer/game_review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>
#include "played_moves.h"

namespace zeltrin {
namespace {

std::vector<BoardCell> Cells(std::string_view names) {
    return PlayedMoves(15, names).moves;
}

bool Contains(const std::vector<BoardCell>& cells, BoardCell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Enough for the tactics of these games, and quick.
constexpr ReviewSettings kQuick{.nodesPerPosition = 30'000,
                                .forcedWin = {.nodes = 20'000, .maxMoves = 20, .maxThrees = 3}};

// The crosses' open three H8-J8, which the circles leave alone on move 6 (in the corner).
constexpr std::string_view kOpenThreeLeftAlone = "h8 a1 i8 o1 j8 a15";
// An opening of two searching opponents that nobody got wrong.
constexpr std::string_view kSoundOpening = "j12 i9 j7 h9 k8 i10 l9 i6 j11 f9";

TEST(GameReview, FlagsTheMovesThatChangedTheOutcomeAndNothingElse) {
    struct Flag {
        int number;
        MoveVerdict verdict;
        std::string_view better;  // the cells any of which is right; empty for none
    };
    struct Case {
        const char* name;
        Position game;
        std::vector<Flag> flags;
    };
    const std::string left(kOpenThreeLeftAlone);
    const Case cases[] = {
        {"the open three left alone, then won",
         PlayedMoves(15, left + " k8 o15 l8"),
         {{6, MoveVerdict::kLossWalkedInto, "f8 g8 k8 l8"}, {7, MoveVerdict::kWinFound, ""}}},
        {"the open three left alone, and the win missed",
         PlayedMoves(15, left + " c3 g8 k8 l8"),
         {{6, MoveVerdict::kLossWalkedInto, "f8 g8 k8 l8"}, {7, MoveVerdict::kWinMissed, "g8 k8"}}},
        {"a sound opening", PlayedMoves(19, kSoundOpening), {}},
    };
    for (const Case& c : cases) {
        const std::optional<GameReview> review = ReviewGame(c.game, kQuick);
        ASSERT_TRUE(review) << c.name;
        ASSERT_EQ(review->moves.size(), c.game.moves.size()) << c.name;
        const std::vector<const ReviewedMove*> judged = review->Judged();
        ASSERT_EQ(judged.size(), c.flags.size()) << c.name;
        for (std::size_t i = 0; i < judged.size(); ++i) {
            const ReviewedMove& move = *judged[i];
            const Flag& flag = c.flags[i];
            EXPECT_EQ(move.number, flag.number) << c.name;
            EXPECT_EQ(move.verdict, flag.verdict) << c.name << ", move " << move.number;
            if (IsMistake(move.verdict)) {
                EXPECT_TRUE(Contains(Cells(flag.better), move.better)) << c.name;
                ASSERT_FALSE(move.line.empty());
                EXPECT_EQ(move.line.front(), move.better);
            }
        }
    }
}

// What a flagged move carries: the opponent's win after a loss walked into, the whole forced
// win after a win missed, and evaluations that say who is winning.
TEST(GameReview, GivesTheWinsAndTheBetterLines) {
    const std::optional<GameReview> review =
        ReviewGame(PlayedMoves(15, std::string(kOpenThreeLeftAlone) + " c3 g8 k8 l8"), kQuick);
    ASSERT_TRUE(review);
    const ReviewedMove& walked = review->moves[5];
    EXPECT_EQ(walked.winAfter.winner, kCross);
    EXPECT_GT(walked.scoreForCrosses, AnalysisReport::kWinScore - 1000);

    const ReviewedMove& missed = review->moves[6];
    EXPECT_TRUE(missed.lineIsForcedWin);
    // g8 (or k8) makes an open four; any answer, then the five.
    ASSERT_EQ(missed.line.size(), 3u);
    EXPECT_TRUE(Contains(Cells("f8 l8"), missed.line.back()) ||
                Contains(Cells("g8 k8"), missed.line.back()));
    EXPECT_LT(std::abs(missed.scoreForCrosses), AnalysisReport::kWinScore - 1000);
}

// The review depends on the game alone: any number of threads, any run, the same.
TEST(GameReview, IsTheSameWithAnyNumberOfThreads) {
    const Position game = PlayedMoves(19, kSoundOpening);
    ReviewSettings one = kQuick;
    one.threads = 1;
    ReviewSettings three = kQuick;
    three.threads = 3;
    const std::optional<GameReview> byOne = ReviewGame(game, one);
    const std::optional<GameReview> byThree = ReviewGame(game, three);
    ASSERT_TRUE(byOne && byThree);
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        EXPECT_EQ(byOne->moves[i].scoreForCrosses, byThree->moves[i].scoreForCrosses) << i;
        EXPECT_EQ(byOne->moves[i].verdict, byThree->moves[i].verdict) << i;
    }
}

// Progress counts up to its total; a stop ends the review with nothing, and nothing is told
// after it.
TEST(GameReview, TellsItsProgressAndLeavesNothingWhenStopped) {
    const Position game = PlayedMoves(15, std::string(kOpenThreeLeftAlone) + " k8 o15 l8");
    std::vector<int> steps;
    int total = 0;
    ASSERT_TRUE(ReviewGame(game, kQuick, [&](int done, int of) {
        steps.push_back(done);
        total = of;
    }));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), total);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));

    for (const int stopAfter : {0, 3, total - 1}) {
        std::atomic<bool> stop{stopAfter == 0};
        int told = 0;
        const std::optional<GameReview> review = ReviewGame(
            game, kQuick,
            [&](int done, int) {
                ++told;
                if (done == stopAfter) {
                    stop = true;
                }
            },
            &stop);
        EXPECT_FALSE(review) << stopAfter;
        EXPECT_EQ(told, stopAfter);
    }
}

// A game that goes on after its five is reviewed up to the five.
TEST(GameReview, EndsWithTheMoveThatDecidedTheGame) {
    const std::optional<GameReview> review =
        ReviewGame(PlayedMoves(15, std::string(kOpenThreeLeftAlone) + " k8 o15 l8 o14 n2"), kQuick);
    ASSERT_TRUE(review);
    EXPECT_EQ(review->game.moves.size(), 9u);
    EXPECT_EQ(review->moves.size(), 9u);
    EXPECT_EQ(review->moves.back().scoreForCrosses, AnalysisReport::kWinScore);
}

}  // namespace
}  // namespace zeltrin
