#pragma once

#include <array>
#include <string_view>

namespace zeltrin {

// The words of the menu "Soupeř" (opponent) and of the boxes about another program, in Czech.

inline constexpr std::string_view kOpponentMenuName = "Soupeř";
// The built-in opponents by level, weakest first (computer/computer_level.h counts them).
inline constexpr std::array<std::string_view, 4> kLevelNames{"Základní", "Pokročilý", "Zkušený",
                                                             "Mistr"};
inline constexpr std::string_view kBrainChoice = "Jiný program…";
inline constexpr std::string_view kBrainDialogTitle = "Jiný program";
inline constexpr std::string_view kBrainFilter = "Všechny soubory (*)";
// The title of the box that tells what another program did.
inline constexpr std::string_view kBrainBoxTitle = "Soupeř";

}  // namespace zeltrin
