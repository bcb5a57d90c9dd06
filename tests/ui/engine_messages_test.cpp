// What the player reads about another program's engine: its name, and what it did.

#include "ui/engine_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace zeltrin {
namespace {

using Kind = EngineFailure::Kind;
using StartProblem = EngineFailure::StartProblem;

TEST(EngineMessages, SayWhatTheEngineDidAndWhoPlaysOn) {
    const auto failure = [](Kind kind) {
        EngineFailure made;
        made.kind = kind;
        return made;
    };
    EngineFailure notExecutable = failure(Kind::kNotStarted);
    notExecutable.startProblem = StartProblem::kNotExecutable;
    EngineFailure missing = failure(Kind::kNotStarted);
    missing.startProblem = StartProblem::kMissing;
    EngineFailure refused = failure(Kind::kBoardRefused);
    refused.boardSize = 19;
    refused.said = "ERROR unsupported size";
    EngineFailure crashed = failure(Kind::kEnded);
    crashed.crashed = true;
    EngineFailure slow = failure(Kind::kTooSlow);
    slow.timeLimitMs = 5000;
    EngineFailure slowInParts = failure(Kind::kTooSlow);
    slowInParts.timeLimitMs = 1250;
    EngineFailure stone = failure(Kind::kMoveOntoStone);
    stone.cell = {10, 10};
    EngineFailure offBoard = failure(Kind::kMoveOffBoard);
    offBoard.said = "19,3";
    EngineFailure junk = failure(Kind::kJunk);
    junk.said = "junk ??[2J";

    const struct {
        EngineFailure failure;
        std::string told;
    } cases[] = {
        {notExecutable, "se nepodařilo spustit: soubor není spustitelný program"},
        {missing, "se nepodařilo spustit: soubor nebyl nalezen"},
        {refused, "nehraje na ploše 19 × 19 (odpověděl „ERROR unsupported size“)"},
        {failure(Kind::kEnded), "skončil uprostřed hry"},
        {crashed, "havaroval"},
        {slow, "neodpověděl včas: na tah měl 5 s"},
        {slowInParts, "neodpověděl včas: na tah měl 1,25 s"},
        {stone, "zahrál na obsazené pole J10"},
        {offBoard, "zahrál mimo hrací plochu: „19,3“"},
        {junk, "odpověděl něco, čemu hra nerozumí: „junk ??[2J“"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EngineFailureMessage("Pela 1.2", c.failure),
                  "Program „Pela 1.2“ " + c.told + ". Dál hraje Základní počítač.");
    }
}

TEST(EngineMessages, NameTheEngineAsItNamesItself) {
    EXPECT_EQ(EngineDisplayName({"Pela", "1.2", "X", "CZ"}, "pbrain-pela"), "Pela 1.2");
    EXPECT_EQ(EngineDisplayName({"Pela", "", "", ""}, "pbrain-pela"), "Pela");
    EXPECT_EQ(EngineDisplayName({"", "1.2", "", ""}, "pbrain-pela"), "pbrain-pela");
}

}  // namespace
}  // namespace zeltrin
