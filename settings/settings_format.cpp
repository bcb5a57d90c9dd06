/*
 * Turns a Settings record into lines of text and back. ReadSettings lets ReadLines fill the record
 * line by line through small helpers and then clamps it, whether or not the reading succeeded;
 * WriteSettings puts out the same sequence without clamping. Both directions share kGameModeWords,
 * so a kind of game is written with the word by which it is found again.
 */
#include "settings/settings_format.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace zeltrin {

namespace {

// The file names the kind of game by a word; the first is the default's.
struct GameModeWord {
    GameKind kind;
    std::string_view word;
};
// WriteSettings falls back on the first entry, so the default kind has to stay in front.
constexpr GameModeWord kGameModeWords[] = {
    {GameKind::kAgainstComputer, "Sam"},
    {GameKind::kTwoPlayers, "Dva"},
    {GameKind::kComputerAlone, "PC"},
};

// The setting is assigned only after both calls have succeeded: if NextLine throws, it keeps its
// old value.
std::int32_t ReadNumberLine(platform::TextReader& reader) {
    const std::int32_t value = reader.ReadInteger();
    reader.NextLine();
    return value;
}

// The inverse of the AsSigned calls in WriteSettings.
Color ReadColorLine(platform::TextReader& reader) {
    return Color::FromSigned(ReadNumberLine(reader));
}

std::string ReadWordLine(platform::TextReader& reader) {
    std::string word = reader.ReadWord();
    reader.NextLine();
    return word;
}

void ReadLines(platform::TextReader& reader, Settings& settings) {
    settings.CellSize = ReadNumberLine(reader);
    settings.BoardSize = ReadNumberLine(reader);
    settings.CrossMargin = ReadNumberLine(reader);
    settings.CircleMargin = ReadNumberLine(reader);
    settings.MainWindowColor = ReadColorLine(reader);
    settings.MainWindowFontColor = ReadColorLine(reader);
    settings.CellColor = ReadColorLine(reader);
    settings.GridColor = ReadColorLine(reader);
    settings.CrossColor = ReadColorLine(reader);
    settings.CircleColor = ReadColorLine(reader);
    settings.Aggressiveness = ReadNumberLine(reader);
    settings.MainWindowLeft = ReadNumberLine(reader);
    settings.MainWindowTop = ReadNumberLine(reader);
    settings.MainWindowHeight = ReadNumberLine(reader);
    settings.MainWindowWidth = ReadNumberLine(reader);
    settings.SettingsWindowLeft = ReadNumberLine(reader);
    settings.SettingsWindowTop = ReadNumberLine(reader);
    settings.SettingsWindowClientHeight = ReadNumberLine(reader);
    settings.SettingsWindowClientWidth = ReadNumberLine(reader);

    const std::string gameMode = ReadWordLine(reader);
    // The match is exact, case included: "Sam" is found, "sam" is not.
    const auto named = std::ranges::find(kGameModeWords, gameMode, &GameModeWord::word);
    if (named != std::end(kGameModeWords)) {
        settings.GameMode = named->kind;
    }
    // Any other word, "true" among them, hides the move list.
    settings.MoveListVisible = ReadWordLine(reader) == "TRUE";
}

}  // namespace

void ReadSettings(platform::TextReader& reader, Settings& settings) {
    try {
        ReadLines(reader, settings);
    } catch (...) {
        settings.BringIntoRange();
        throw;
    }
    settings.BringIntoRange();
}

// Values go out as they stand in the record, so one out of range is corrected only at the next
// reading.
void WriteSettings(platform::TextFile& file, const Settings& settings) {
    file.WriteInteger(settings.CellSize);
    file.WriteInteger(settings.BoardSize);
    file.WriteInteger(settings.CrossMargin);
    file.WriteInteger(settings.CircleMargin);
    file.WriteInteger(settings.MainWindowColor.AsSigned());
    file.WriteInteger(settings.MainWindowFontColor.AsSigned());
    file.WriteInteger(settings.CellColor.AsSigned());
    file.WriteInteger(settings.GridColor.AsSigned());
    file.WriteInteger(settings.CrossColor.AsSigned());
    file.WriteInteger(settings.CircleColor.AsSigned());
    file.WriteInteger(settings.Aggressiveness);
    file.WriteInteger(settings.MainWindowLeft);
    file.WriteInteger(settings.MainWindowTop);
    file.WriteInteger(settings.MainWindowHeight);
    file.WriteInteger(settings.MainWindowWidth);
    file.WriteInteger(settings.SettingsWindowLeft);
    file.WriteInteger(settings.SettingsWindowTop);
    file.WriteInteger(settings.SettingsWindowClientHeight);
    file.WriteInteger(settings.SettingsWindowClientWidth);
    // A kind the table does not name (only a value cast from a number) is written as the
    // default kind rather than as a word the reader would not know.
    const auto named = std::ranges::find(kGameModeWords, settings.GameMode, &GameModeWord::kind);
    file.WriteString(named != std::end(kGameModeWords) ? named->word : kGameModeWords[0].word);
    file.WriteBoolean(settings.MoveListVisible);
}

}  // namespace zeltrin
