/*
 * Checks the wording around playing the computer or another program: the window title, the turn
 * time and the record of finished games.
 */
#include "ui/words/opponent_words.h"

#include <gtest/gtest.h>

#include "ui/words/main_window_words.h"

namespace zeltrin {
namespace {

TEST(TitleWithProgram, NamesTheProgramAfterTheGame) {
    EXPECT_EQ(TitleWithProgram("Pela"), "Zeltrin – Pela");
}

// Milliseconds become seconds, with a decimal comma only where tenths are needed: 2500 gives 2,5
// s.
TEST(TurnTimeName, WholeSecondsAndTenths) {
    EXPECT_EQ(TurnTimeName(1000), "1 s");
    EXPECT_EQ(TurnTimeName(30'000), "30 s");
    EXPECT_EQ(TurnTimeName(2500), "2,5 s");
    EXPECT_EQ(TurnTimeName(100), "0,1 s");
}

TEST(RecordText, EveryLevelThenEveryProgramMet) {
    // A score holds wins, losses and draws in that order; index 3 is Mistr, and levels left at
    // zero are still listed.
    std::array<Score, kLevelNames.size()> levels{};
    levels[3] = {1, 4, 0};
    levels[4] = {0, 3, 0};
    const std::string text = RecordText(levels, {{"Pela 1.2", {0, 2, 1}}}, false);
    EXPECT_EQ(text,
              "Hry proti počítači, které jste dohráli:\n"
              "\n"
              "Základní: výhry 0, prohry 0, remízy 0\n"
              "Pokročilý: výhry 0, prohry 0, remízy 0\n"
              "Zkušený: výhry 0, prohry 0, remízy 0\n"
              "Mistr: výhry 1, prohry 4, remízy 0\n"
              "Velmistr: výhry 0, prohry 3, remízy 0\n"
              "Program „Pela 1.2“: výhry 0, prohry 2, remízy 1");
    // The last flag adds a sentence that the record lasts only until the program ends.
    EXPECT_TRUE(RecordText(levels, {}, true).ends_with("platí jen do ukončení programu."));
}

}  // namespace
}  // namespace zeltrin
