#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "computer/computer_level.h"
#include "engine/game_types.h"
#include "platform/drive_mapping.h"

namespace zeltrin {

// The games a person won, lost and drew against one opponent.
struct Score {
    std::int32_t won = 0;
    std::int32_t lost = 0;
    std::int32_t drawn = 0;

    bool Empty() const { return won == 0 && lost == 0 && drawn == 0; }
    friend bool operator==(const Score&, const Score&) = default;
};

// The player's choices for what the game offers beyond its settings window: which computer
// opponent plays and how, whether the last move is marked, and the record of the games against
// the computer. They live in a small file of the program's own beside the settings file's
// drive-root place (the configuration folder), so that Zeltrin.ini stays exactly the file it
// always was. Preferences{} is every default, and with the defaults the game plays and looks
// exactly as without them.
struct Preferences {
    // How long another program may think about one move, in milliseconds: what the file may
    // hold, and what a player is offered.
    static constexpr IntRange kBrainTurnRange{100, 600'000};
    static constexpr std::array<std::int32_t, 5> kOfferedBrainTurns{1000, 2000, 5000, 10'000,
                                                                    30'000};

    // The computer opponent, a level of kComputerLevelRange.
    std::int32_t opponentLevel = kDefaultComputerLevel;
    // Another program plays instead of the level while this is set and its path names it; the
    // level stays for the hint and for when the program fails.
    bool useBrain = false;
    std::string brainPath;  // UTF-8
    // Enough for a casual game; a program that wants longer is offered up to half a minute.
    std::int32_t brainTurnMs = 2000;
    bool markLastMove = false;
    // In the game against the computer, the computer has the crosses and moves first.
    bool computerStarts = false;
    // The record: against each built-in level, by level, and against each other program, by
    // the name it goes by, in the order first met.
    std::array<Score, kComputerLevelRange.max + 1> levelScores{};
    std::vector<std::pair<std::string, Score>> programScores;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// The file's text: one "key=value" a line. Reading takes what it understands: unknown keys,
// broken lines and values out of range leave that preference at its default, so a damaged file
// never costs more than the values it damaged. The choices that came after the first ones (who
// starts, the record) are written only when they differ from their defaults, so that a player
// who never meets them keeps the file the game always wrote.
std::string FormatPreferences(const Preferences& preferences);
Preferences ParsePreferences(std::string_view text);

// The file's place: the configuration folder, where "C:\Zeltrin.ini" lives too.
inline constexpr std::string_view kPreferencesName = "C:\\Zeltrin-preferences.ini";

// The preferences in the file, or the defaults where there is no file or it cannot be read:
// never reports anything, the player just gets the defaults.
Preferences LoadPreferences(const platform::DriveMapping& drives);
// Writes the file whole (it replaces the old one only once written); a failure raises
// platform::InOutError and leaves the old file as it was.
void SavePreferences(const Preferences& preferences, const platform::DriveMapping& drives);

}  // namespace zeltrin
