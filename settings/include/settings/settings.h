#pragma once

#include <cstdint>

#include "platform/color.h"

namespace zeltrin {

using platform::Color;

// The kind of game, as the settings file and the settings window number it.
enum GameMode : std::uint8_t {
    kAgainstComputer = 0,
    kTwoPlayers = 1,
    kComputerAlone = 2,
};

// Where the settings file lives.
enum SettingsLocation : std::uint8_t {
    kNowhere = 0,
    kDriveRoot = 1,        // "C:\Zeltrin.ini"
    kCurrentDirectory = 2  // "Zeltrin.ini" in the current directory
};

// An inclusive range of a number setting; the settings window offers exactly these values.
struct SettingRange {
    std::int32_t min;
    std::int32_t max;

    constexpr std::int32_t Clamp(std::int32_t value) const {
        return value < min ? min : (value > max ? max : value);
    }
    constexpr bool Contains(std::int32_t value) const { return value >= min && value <= max; }
};

inline constexpr SettingRange kBoardSizeRange{5, 26};
inline constexpr SettingRange kCellSizeRange{1, 30};
inline constexpr SettingRange kMarginRange{0, 7};
inline constexpr SettingRange kAggressivenessRange{1, 16};

// Every setting of the game with its default. The first group are the program-wide values the
// game and the board drawing read; the second group are held by the windows themselves (their
// colours, places and sizes) and only pass through here on their way to and from the file.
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
    std::uint8_t GameMode = kAgainstComputer;
    std::uint8_t SettingsLocation = kNowhere;  // found anew by the location probe at every start

    // Fixed layout of the main window; neither a control nor the file changes them.
    static constexpr std::int32_t BoardLeft = 24;
    static constexpr std::int32_t BoardTop = 20;
    static constexpr std::int32_t ColumnLabelGap = 3;
    static constexpr std::int32_t RowLabelGap = 5;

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

    // Brings every ranged value into its range, so that no value from a hand-edited file can
    // index outside the board tables or leave a cell size of zero.
    void BringIntoRange();

    friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace zeltrin
