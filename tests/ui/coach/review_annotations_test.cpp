#include "ui/coach/review_annotations.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeltrin {
namespace {

TEST(ReviewAnnotations, AReviewIsOfTheGameWhileTheirMovesAgree) {
    const Position reviewed{15, {{8, 8}, {9, 9}, {8, 9}}, {}};
    const struct {
        Position game;
        bool agrees;
        const char* what;
    } cases[] = {
        {reviewed, true, "the same game"},
        {{15, {{8, 8}}, {}}, true, "taken back part of the way"},
        {{15, {}, {}}, true, "taken back to its start"},
        {{15, {{8, 8}, {9, 9}, {8, 9}, {1, 1}}, {}}, true, "played on"},
        {{15, {{8, 8}, {9, 8}}, {}}, false, "another move"},
        {{19, {{8, 8}, {9, 9}, {8, 9}}, {}}, false, "another board"},
        {{15, {{8, 8}, {9, 9}, {8, 9}}, {.five = FiveRule::kExactlyFive}}, false, "other rules"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReviewIsOf(GameReview{reviewed, {}}, c.game), c.agrees) << c.what;
    }
}

// Before a marked move, its better line, the mover's; after it, the opponent's proven win that
// follows; the mover's own win after its move belongs before it.
TEST(ReviewAnnotations, TheLineToShowWhereTheBoardStands) {
    ReviewedMove walkedInto;
    walkedInto.number = 6;
    walkedInto.side = kCircle;
    walkedInto.verdict = MoveVerdict::kLossWalkedInto;
    walkedInto.winAfter = {.winner = kCross, .line = {{7, 8}, {6, 8}, {11, 8}}};
    walkedInto.better = {7, 8};
    walkedInto.line = {{7, 8}, {1, 1}};
    ReviewedMove found;
    found.number = 9;
    found.side = kCross;
    found.verdict = MoveVerdict::kWinFound;
    found.line = {{5, 5}, {6, 6}, {7, 7}};
    found.winAfter = {.winner = kCross, .line = {{7, 7}}};
    ReviewedMove plain;
    plain.number = 3;
    plain.side = kCross;

    EXPECT_EQ(ReviewLineAt(walkedInto, 5).first, kCircle);
    EXPECT_EQ(std::vector<BoardCell>(ReviewLineAt(walkedInto, 5).moves.begin(),
                                     ReviewLineAt(walkedInto, 5).moves.end()),
              walkedInto.line);
    EXPECT_EQ(ReviewLineAt(walkedInto, 6).first, kCross);
    EXPECT_EQ(ReviewLineAt(walkedInto, 6).moves.size(), 3u);
    EXPECT_TRUE(ReviewLineAt(walkedInto, 7).moves.empty());
    EXPECT_EQ(ReviewLineAt(found, 8).moves.size(), 3u);
    EXPECT_TRUE(ReviewLineAt(found, 9).moves.empty()) << "the mover's own win, after its move";
    EXPECT_TRUE(ReviewLineAt(plain, 2).moves.empty());
}

}  // namespace
}  // namespace zeltrin
