#pragma once

#include <cstdint>

#include "engine/game_control.h"
#include "engine/game_engine.h"
#include "platform/color.h"

namespace zeltrin {

using platform::Color;

// Where the settings file lives.
enum class StorageLocation : std::uint8_t {
    kNowhere,
    kDriveRoot,         // "C:\Zeltrin.ini"
    kCurrentDirectory,  // "Zeltrin.ini" in the current directory
};

// The ranges of the number settings the engine does not own (it owns the board size,
// kBoardSizeRange, and the aggressiveness, kAggressivenessRange); the settings window offers
// exactly these values.
inline constexpr IntRange kCellSizeRange{1, 30};
inline constexpr IntRange kMarginRange{0, 7};

// Every setting of the game, and Settings{} is every default. The first group are the
// program-wide values the game and the board drawing read; the second group are held by the
// windows themselves (their colours, places and sizes) and only pass through here on their way to
// and from the file.
struct Settings {
    std::int32_t BoardSize = 19;
    std::int32_t CellSize = 18;
    std::int32_t CrossMargin = 1;
    std::int32_t CircleMargin = 1;
    Color CrossColor{255};      // red
    Color CircleColor{32768};   // green
    Color GridColor{0};         // black
    Color CellColor{16777215};  // white
    std::int32_t Aggressiveness = 4;
    GameKind GameMode = GameKind::kAgainstComputer;
    // Found anew by the location probe at every start; the file does not hold it.
    StorageLocation SettingsLocation = StorageLocation::kNowhere;

    Color MainWindowColor = platform::kButtonFace;
    Color MainWindowFontColor = platform::kWindowText;
    std::int32_t MainWindowLeft = 187;
    std::int32_t MainWindowTop = 144;
    std::int32_t MainWindowHeight = 400;  // outer frame
    std::int32_t MainWindowWidth = 466;   // outer frame
    std::int32_t SettingsWindowLeft = 298;
    std::int32_t SettingsWindowTop = 97;
    std::int32_t SettingsWindowClientHeight = 384;
    std::int32_t SettingsWindowClientWidth = 209;
    bool MoveListVisible = true;

    // Brings every number setting into its range, so that no value from a hand-edited file can
    // index outside the board tables or leave a cell size of zero.
    void BringIntoRange();

    friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace zeltrin
