// What the player reads about another program's brain: its name, and what it did.

#include "ui/words/brain_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace zeltrin {
namespace {

using Kind = BrainFailure::Kind;
using StartProblem = BrainFailure::StartProblem;

// Each failure kind has its own clause, and some read a further field, such as the start problem,
// the board size or the brain's own words. The name in front and the closing sentence stay the
// same.
TEST(BrainMessages, SayWhatTheBrainDidAndWhoPlaysOn) {
    const auto failure = [](Kind kind) {
        BrainFailure made;
        made.kind = kind;
        return made;
    };
    BrainFailure notExecutable = failure(Kind::kNotStarted);
    notExecutable.startProblem = StartProblem::kNotExecutable;
    BrainFailure missing = failure(Kind::kNotStarted);
    missing.startProblem = StartProblem::kMissing;
    BrainFailure refused = failure(Kind::kBoardRefused);
    refused.boardSize = 19;
    refused.said = "ERROR unsupported size";
    BrainFailure ended = failure(Kind::kEnded);
    // kEnded covers three sentences, and the flags beforeAnyMove and crashed choose between them;
    // with neither set the brain ended in the middle of the game.
    BrainFailure endedAtOnce = failure(Kind::kEnded);
    endedAtOnce.beforeAnyMove = true;
    BrainFailure crashed = failure(Kind::kEnded);
    crashed.crashed = true;
    BrainFailure slow = failure(Kind::kTooSlow);
    slow.timeLimitMs = 5000;
    // Milliseconds are told as seconds with a decimal comma and no trailing zeros: 5000 gives 5 s,
    // 1250 gives 1,25 s.
    BrainFailure slowInParts = failure(Kind::kTooSlow);
    slowInParts.timeLimitMs = 1250;
    BrainFailure stone = failure(Kind::kMoveOntoStone);
    stone.cell = {10, 10};
    // A move off the board is quoted as the brain wrote it, whereas an occupied cell is named by
    // its coordinate, J10.
    BrainFailure offBoard = failure(Kind::kMoveOffBoard);
    offBoard.said = "19,3";
    BrainFailure junk = failure(Kind::kJunk);
    junk.said = "junk ??[2J";

    const struct {
        BrainFailure failure;
        std::string told;
    } cases[] = {
        {notExecutable, "se nepodařilo spustit: soubor není spustitelný program"},
        {missing, "se nepodařilo spustit: soubor nebyl nalezen"},
        {refused, "nehraje na ploše 19 × 19 (odpověděl „ERROR unsupported size“)"},
        {ended, "skončil uprostřed hry"},
        {endedAtOnce, "skončil dřív, než zahrál první tah"},
        {crashed, "havaroval"},
        {slow, "neodpověděl včas: na tah měl 5 s"},
        {slowInParts, "neodpověděl včas: na tah měl 1,25 s"},
        {stone, "zahrál na obsazené pole J10"},
        {offBoard, "zahrál mimo hrací plochu: „19,3“"},
        {junk, "odpověděl něco, čemu hra nerozumí: „junk ??[2J“"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BrainFailureMessage("Pela 1.2", c.failure),
                  "Program „Pela 1.2“ " + c.told + ". Dál hraje Základní počítač.");
    }
}

// The version follows the name after a blank and is left out when empty. Without a name the
// version is dropped as well, and the second argument stands in.
TEST(BrainMessages, NameTheBrainAsItNamesItself) {
    EXPECT_EQ(BrainDisplayName({"Pela", "1.2", "X", "CZ"}, "pbrain-pela"), "Pela 1.2");
    EXPECT_EQ(BrainDisplayName({"Pela", "", "", ""}, "pbrain-pela"), "Pela");
    EXPECT_EQ(BrainDisplayName({"", "1.2", "", ""}, "pbrain-pela"), "pbrain-pela");
}

// The name is cut at the first blank or opening bracket, so Embryo[21.3] becomes Embryo. Where the
// cut would leave nothing, as with [Bracketed] Brain, the whole name stays; an empty name gives
// way to the second argument.
TEST(BrainMessages, ShortenTheNameForTheTitle) {
    const struct {
        std::string name;
        std::string shortName;
    } cases[] = {
        {"Pela", "Pela"},
        {"Rapfi 2024.01 (AVX2, NNUE)", "Rapfi"},
        {"Embryo[21.3]", "Embryo"},
        {"Plain{x} y", "Plain"},
        {"[Bracketed] Brain", "[Bracketed] Brain"},
        {"", "pbrain-pela"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BrainShortName({c.name, "1.2", "", ""}, "pbrain-pela"), c.shortName) << c.name;
    }
}

}  // namespace
}  // namespace zeltrin
