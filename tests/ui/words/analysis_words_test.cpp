/*
 * Pins the exact Czech wording of an analysis, from scores to forced wins. Each check hands plain
 * values to one text function and compares the whole string, so a changed blank or word ending
 * fails it. Cells are column and row counted from 1: {11, 10} reads K10, and the circle is written
 * as 0.
 */
#include "ui/words/analysis_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeltrin {
namespace {

// Scores are in hundredths, so 125 reads +1,25, and zero carries no sign. The minus is the
// typographic one, not a hyphen. With the win flag the number vanishes and its sign picks the
// winner: 29990 gives X, -29990 gives 0.
TEST(AnalysisWords, ScoresAndCountsAsCzechWritesThem) {
    const struct {
        int score;
        bool win;
        std::string text;
    } scores[] = {
        {125, false, "+1,25"},       {-40, false, "−0,40"},    {0, false, "0,00"},
        {7, false, "+0,07"},         {-1200, false, "−12,00"}, {29990, true, "X vyhrává"},
        {-29990, true, "0 vyhrává"},
    };
    for (const auto& c : scores) {
        EXPECT_EQ(ScoreText(c.score, c.win), c.text) << c.score;
    }
    // Czech takes pozice after 1 and 4 but pozic after 0 and 5; no-break spaces hold the digit
    // groups and the noun together.
    const struct {
        std::uint64_t positions;
        std::string text;
    } counts[] = {
        {0, "0\u00A0pozic"},
        {1, "1\u00A0pozice"},
        {4, "4\u00A0pozice"},
        {5, "5\u00A0pozic"},
        {999, "999\u00A0pozic"},
        {1000, "1\u00A0000\u00A0pozic"},
        {1234567, "1\u00A0234\u00A0567\u00A0pozic"},
    };
    for (const auto& c : counts) {
        EXPECT_EQ(PositionsText(c.positions), c.text) << c.positions;
    }
    EXPECT_EQ(SearchStatsText(8, 1234567, 850000.4),
              "Hloubka 8 · 1\u00A0234\u00A0567\u00A0pozic · 850\u00A0000\u00A0pozic/s");
}

TEST(AnalysisWords, HowThePositionStands) {
    EXPECT_EQ(AnalysisTitle(kNoSide, {}), "Rozbor");
    EXPECT_EQ(AnalysisTitle(kCircle, {11, 10}), "Rozbor – po tahu 0 K10");
    EXPECT_EQ(PositionStateText(GameResult::kOpen, kCross), "Na tahu je křížek.");
    EXPECT_EQ(PositionStateText(GameResult::kOpen, kCircle), "Na tahu je kolečko.");
    // Once the game is over the side passed in plays no part: the cross is given, yet the circle
    // is named.
    EXPECT_EQ(PositionStateText(GameResult::kCircleWon, kCross), "Hra skončila: vyhrálo kolečko.");
    EXPECT_EQ(PositionStateText(GameResult::kDrawn, kCross), "Hra skončila remízou.");
    EXPECT_EQ(StandingText(Standing::kEven, kCross), "Vyrovnaná pozice");
    EXPECT_EQ(StandingText(Standing::kBetter, kCircle), "Kolečko stojí lépe");
    EXPECT_EQ(StandingText(Standing::kClearlyBetter, kCross), "Křížek stojí jasně lépe");
    EXPECT_EQ(StandingText(Standing::kDecisive, kCross), "Křížek má rozhodující výhodu");
    // The preposition follows the numeral as it is spoken, ve 4 but v 1 and v 5, and one move
    // takes tahu, not tazích.
    EXPECT_EQ(ForcedWinText(kCross, 4), "Křížek vyhrává: vynucená výhra ve 4 tazích");
    EXPECT_EQ(ForcedWinText(kCircle, 1), "Kolečko vyhrává: vynucená výhra v 1 tahu");
    EXPECT_EQ(ThreatText(kCircle, 5), "Kolečko hrozí vynucenou výhrou v 5 tazích.");
    const std::vector<BoardCell> after{{11, 11}, {12, 12}};
    // The continuation starts with the other side, as the candidate is itself the first move: 0
    // K11 answers X J10.
    EXPECT_EQ(CandidateText(1, kCross, {10, 10}, "+0,35", after),
              "1. X J10   +0,35   (0 K11, X L12)");
    EXPECT_EQ(CandidateText(2, kCircle, {1, 1}, "−1,00", after, true),
              "2. 0 A1   −1,00   (X K11, 0 L12 …)");
    EXPECT_EQ(CandidateText(3, kCross, {1, 1}, "+0,00", {}), "3. X A1   +0,00");
}

// What the forced-win search proved, in the words of the side it is about: a win from here for
// the side to move, a threat for the other, and nothing claimed where nothing was proved.
TEST(AnalysisWords, ForcedWinsSayOnlyWhatWasProved) {
    const std::vector<BoardCell> line{{7, 8}, {6, 8}, {11, 8}};
    // Three moves in the line are two of the winner's with one reply between them, hence ve 2
    // tazích. The third argument picks the means: 0 names fours alone, 1 names fours and threes.
    EXPECT_EQ(ForcedWinFoundText(kCross, true, 0, line),
              "Křížek vyhrává vynuceně ve 2 tazích čtyřkami: X G8, 0 F8, X K8.");
    EXPECT_EQ(ForcedWinFoundText(kCircle, false, 1, line),
              "Kolečko hrozí: kdyby bylo na tahu, vyhrálo by vynuceně ve 2 tazích čtyřkami a "
              "trojkami: 0 G8, X F8, 0 K8.");
    EXPECT_EQ(ForcedWinFoundText(kCross, false, 0, line),
              "Křížek hrozí: kdyby byl na tahu, vyhrál by vynuceně ve 2 tazích čtyřkami: X G8, "
              "0 F8, X K8.");
    EXPECT_EQ(ForcedWinNotProvedText(kCross, true), "Křížek: vynucená výhra není prokázána.");
    EXPECT_EQ(ForcedWinNotProvedText(kCircle, false),
              "Kolečko: hrozba vynucené výhry není prokázána.");
}

// Where the window wraps a text, a move stays on one line: the blank inside each move is a
// no-break space, and nothing else changes.
TEST(AnalysisWords, MovesStayWholeWhereTextsWrap) {
    const std::string nbsp = "\u00A0";
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {"X J10, 0 K11, X Z26", "X" + nbsp + "J10, 0" + nbsp + "K11, X" + nbsp + "Z26"},
        {"Tah č. 7 (X C3): Chyba", "Tah č. 7 (X" + nbsp + "C3): Chyba"},
        {"1. X J10   +0,35   (0 K11 …)", "1. X" + nbsp + "J10   +0,35   (0" + nbsp + "K11 …)"},
        {"Křížek vyhrává vynuceně ve 2 tazích čtyřkami: X G8, 0 F8.",
         "Křížek vyhrává vynuceně ve 2 tazích čtyřkami: X" + nbsp + "G8, 0" + nbsp + "F8."},
        // No move: a win in the scores, numbers, words with a capital, a lone X at the end.
        {"2. X A1   0 vyhrává", "2. X" + nbsp + "A1   0 vyhrává"},
        {"v 10 Tazích, 20 X, MAX 5, X", "v 10 Tazích, 20 X, MAX 5, X"},
        {"", ""},
    };
    // Only the blank between a lone X or 0 and a coordinate is replaced: in 10 Tazích the 0 ends a
    // number and no row follows the T, and in MAX 5 the X ends a word.
    for (const auto& c : cases) {
        EXPECT_EQ(KeepMovesWhole(c.text), c.kept) << c.text;
    }
}

}  // namespace
}  // namespace zeltrin
