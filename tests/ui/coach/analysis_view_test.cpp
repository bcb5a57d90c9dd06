/*
 * Checks how the analysis is put into words: ViewOf turns a position, with or without a report,
 * into the texts and the bar of the analysis window, and ForcedWinSearchText words the outcome of
 * a forced win search. No search runs; positions and reports are written by hand and the Czech
 * sentences compared. The thread through the tests is the change of viewpoint: a report scores for
 * the side to move, while the window speaks for the crosses, so the sign turns when the circles
 * are to move.
 */
#include "ui/coach/analysis_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer/game_review.h"

namespace zeltrin {
namespace {

// Reports made by hand: the words follow the numbers, whatever the search would find.
AnalysisReport ReportWith(int score, int depth = 6) {
    AnalysisReport report;
    report.score = score;
    report.depth = depth;
    // Large enough to need a thousands separator, which the statistics line is checked for.
    report.nodes = 1000;
    return report;
}

// Crosses begin, so the number of moves tells who is next: two played means crosses, one means
// circles.
const Position kCrossesToMove{15, {{8, 8}, {9, 9}}, {}};
const Position kCirclesToMove{15, {{8, 8}}, {}};

TEST(AnalysisView, ThePositionAloneBeforeTheAnalysisTells) {
    const AnalysisView empty = ViewOf(Position{19, {}, {}});
    EXPECT_EQ(empty.title, "Rozbor");
    EXPECT_EQ(empty.state, "Na tahu je křížek.");
    EXPECT_EQ(empty.evaluation, "");
    // The middle of the bar, as no report leans it either way.
    EXPECT_DOUBLE_EQ(empty.crossesShare, 0.5);
    const AnalysisView after = ViewOf(kCrossesToMove);
    // The last move, with the circle written as 0: column 9, row 9 is I9.
    EXPECT_EQ(after.title, "Rozbor – po tahu 0 I9");
    EXPECT_EQ(ViewOf(kCirclesToMove).state, "Na tahu je kolečko.");
}

// Scores come from the side to move; the window speaks for the crosses, and the bar leans to
// whoever stands better.
TEST(AnalysisView, TheEvaluationInWordsAndAsABar) {
    // In the fourth row the circles are to move and the score is negative, so it is the crosses
    // who stand clearly better. The first shows that the bar may lean a little while the words
    // still call the position even.
    const struct {
        const Position* position;
        int score;
        std::string words;
        bool crossesAhead;
    } cases[] = {
        {&kCrossesToMove, 100, "Vyrovnaná pozice", true},
        {&kCrossesToMove, -AnalysisView::kBetter, "Kolečko stojí lépe", false},
        {&kCirclesToMove, AnalysisView::kBetter, "Kolečko stojí lépe", false},
        {&kCirclesToMove, -ReviewedMove::kClearlyBetter, "Křížek stojí jasně lépe", true},
        {&kCrossesToMove, AnalysisReport::kWinScore - 12, "Křížek má rozhodující výhodu", true},
    };
    for (const auto& c : cases) {
        const AnalysisView view = ViewOf(*c.position, ReportWith(c.score));
        EXPECT_EQ(view.evaluation, c.words) << c.score;
        EXPECT_EQ(view.crossesShare > 0.5, c.crossesAhead) << c.score;
    }
    // The proved win takes over from the score. Its line has three moves, of which the winner
    // makes the first and third, hence "ve 2 tazích", and the bar goes fully to the circles.
    AnalysisReport won = ReportWith(AnalysisReport::kWinScore - 3, 0);
    won.forcedWin = {.winner = kCircle, .line = {{1, 1}, {2, 2}, {3, 3}}};
    const AnalysisView view = ViewOf(kCirclesToMove, won);
    EXPECT_EQ(view.evaluation, "Kolečko vyhrává: vynucená výhra ve 2 tazích");
    EXPECT_DOUBLE_EQ(view.crossesShare, 0.0);

    AnalysisReport threatened = ReportWith(0);
    threatened.threat = {.winner = kCircle, .line = {{1, 1}}};
    EXPECT_EQ(ViewOf(kCrossesToMove, threatened).threat,
              "Kolečko hrozí vynucenou výhrou v 1 tahu.");
    EXPECT_EQ(ViewOf(kCrossesToMove, ReportWith(0)).threat, "");
    // A decided game has nothing to evaluate.
    const Position five{
        9, {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}}, {}};
    // Crosses already have five in row 1, so the score of 500 must be ignored.
    EXPECT_EQ(ViewOf(five, ReportWith(500)).evaluation, "");
    EXPECT_EQ(ViewOf(five, ReportWith(500)).state, "Hra skončila: vyhrál křížek.");
}

TEST(AnalysisView, TheLineAndTheBestMovesWithTheirScores) {
    AnalysisReport report = ReportWith(150);
    report.line = {{10, 10}, {11, 11}, {12, 12}};
    report.candidates = {
        {{10, 10}, 150, {{10, 10}, {11, 11}, {12, 12}}},
        {{1, 1}, -40, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}},
    };
    const AnalysisView view = ViewOf(kCirclesToMove, report);
    // Signs alternate from the side to move, here the circles.
    EXPECT_EQ(view.lineMoves, (std::vector<std::string>{"0 J10", "X K11", "0 L12"}));
    EXPECT_EQ(view.lineFirst, kCircle);
    ASSERT_EQ(view.candidates.size(), 2u);
    // Scores are in hundredths: 150 for the circles becomes −1,50 for the crosses, with a decimal
    // comma and a real minus sign.
    EXPECT_EQ(view.candidates[0].text, "1. 0 J10   −1,50   (X K11, 0 L12)")
        << "good for the circle to move is bad for the crosses";
    // The line has eight moves: the first is the candidate itself, five follow in brackets, and
    // the last two are cut to an ellipsis.
    EXPECT_EQ(view.candidates[1].text, "2. 0 A1   +0,40   (X B2, 0 C3, X D4, 0 E5, X F6 …)");
    EXPECT_EQ(view.candidates[1].line, report.candidates[1].line) << "the whole line to show";
    // Only the beginning is compared, by rfind at position 0; non-breaking spaces keep the number
    // with its word.
    EXPECT_EQ(view.stats.rfind("Hloubka 6 · 1\u00A0000\u00A0pozic · ", 0), 0u) << view.stats;
}

TEST(AnalysisView, ForcedWinSearchSaysWhatWasProvedForEachSide) {
    const ForcedWin crosses{.winner = kCross, .line = {{7, 8}, {6, 8}, {11, 8}}};
    // Three moves in the line, two of them by the crosses.
    EXPECT_EQ(ForcedWinSearchText(kCrossesToMove, kCross, crosses),
              "Křížek vyhrává vynuceně ve 2 tazích čtyřkami: X G8, 0 F8, X K8.");
    // An empty result means only that nothing was proved, and the sentence says no more than that.
    EXPECT_EQ(ForcedWinSearchText(kCrossesToMove, kCircle, {}),
              "Kolečko: hrozba vynucené výhry není prokázána.");
    // The same win is called a threat here, because the circles are to move and could still answer
    // it.
    EXPECT_EQ(ForcedWinSearchText(kCirclesToMove, kCross, crosses).rfind("Křížek hrozí", 0), 0u);
}

}  // namespace
}  // namespace zeltrin
