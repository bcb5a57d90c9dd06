#pragma once

#include "engine/game_types.h"

namespace zeltrin {

// The computer's strengths, weakest first, as the menu "Soupeř", the preferences file, the
// brain's --level and INFO level, and the match program all count them: 0 is the designed
// computer (NajdiTah: one move deep from the window scores, with the settings' aggressiveness
// and the game's own random numbers), 1 and up the searching levels of rising strength.
inline constexpr IntRange kComputerLevelRange{0, 4};
inline constexpr int kDesignedLevel = kComputerLevelRange.min;
// What a new player meets, and what the game always was.
inline constexpr int kDefaultComputerLevel = kDesignedLevel;
// The levels that search ahead.
inline constexpr IntRange kSearchLevelRange{kDesignedLevel + 1, kComputerLevelRange.max};

// Whether the level searches ahead. The designed computer answers at once from the game
// itself; a searching level thinks about a copy of the position and may take its time.
constexpr bool Searches(int level) {
    return kSearchLevelRange.Contains(level);
}

}  // namespace zeltrin
