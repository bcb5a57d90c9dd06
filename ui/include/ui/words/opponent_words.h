#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/preferences.h"

namespace zeltrin {

// The words of the menu "Soupeř" (opponent) and of the boxes about another program, in Czech.

inline constexpr std::string_view kOpponentMenuName = "Soupeř";
// The built-in opponents by level, weakest first (computer/computer_level.h counts them).
inline constexpr std::array<std::string_view, 5> kLevelNames{"Základní", "Pokročilý", "Zkušený",
                                                             "Mistr", "Velmistr"};
inline constexpr std::string_view kBrainChoice = "Jiný program…";
inline constexpr std::string_view kBrainDialogTitle = "Jiný program";
inline constexpr std::string_view kBrainFilter = "Všechny soubory (*)";
// The title of the box that tells what another program did.
inline constexpr std::string_view kBrainBoxTitle = "Soupeř";

// Another program's time for each move, offered from 1 s to 30 s: "2 s".
inline constexpr std::string_view kTurnTimeMenuName = "Čas na tah";
std::string TurnTimeName(int milliseconds);
// In the game against the computer, the computer has the crosses and moves first.
inline constexpr std::string_view kComputerStartsChoice = "Začíná počítač";

// The record of the games against the computer, and clearing it.
inline constexpr std::string_view kRecordChoice = "Statistika…";
inline constexpr std::string_view kClearRecordChoice = "Vymazat statistiku";
inline constexpr std::string_view kRecordTitle = "Statistika";
inline constexpr std::string_view kRecordClearedText = "Statistika je vymazána.";
// The record's box: every built-in level, then every other program met, each with its games
// won, lost and drawn ("Mistr: výhry 1, prohry 4, remízy 0"); a note when it could not be kept
// in the preferences file.
std::string RecordText(const std::array<Score, kLevelNames.size()>& levels,
                       const std::vector<std::pair<std::string, Score>>& programs, bool notSaved);

}  // namespace zeltrin
