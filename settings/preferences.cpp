#include "settings/preferences.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>

#include "platform/file_bytes.h"
#include "platform/text_file.h"

namespace zeltrin {

namespace {

// The file is a handful of short lines; anything much larger is no file of ours.
constexpr std::size_t kMaxPreferencesBytes = 64 * 1024;

constexpr std::string_view kOpponentLevel = "opponent_level";
constexpr std::string_view kUseEngine = "use_engine";
constexpr std::string_view kEnginePath = "engine_path";
constexpr std::string_view kEngineTurnMs = "engine_turn_ms";
constexpr std::string_view kMarkLastMove = "mark_last_move";
constexpr std::string_view kComputerStarts = "computer_starts";
// "record_level=LEVEL WON LOST DRAWN", "record_program=WON LOST DRAWN NAME".
constexpr std::string_view kLevelRecord = "record_level";
constexpr std::string_view kProgramRecord = "record_program";
// A count of games; far beyond any player's, and well within a 32-bit number.
constexpr IntRange kGameCountRange{0, 1'000'000'000};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void ReadNumber(std::string_view value, IntRange range, std::int32_t& into) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc() && end == value.data() + value.size() && range.Contains(number)) {
        into = number;
    }
}

void ReadBoolean(std::string_view value, bool& into) {
    if (value == "true") {
        into = true;
    } else if (value == "false") {
        into = false;
    }
}

// A path may hold any byte but NUL, line ends too: those and the escape itself are escaped.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

const char* Word(bool value) {
    return value ? "true" : "false";
}

// Reads the next whole number of a list of them, each but the last followed by one blank, and
// that blank.
bool NextNumber(std::string_view& text, IntRange range, std::int32_t& into) {
    const std::size_t end = std::min(text.find(' '), text.size());
    std::int32_t number = range.min - 1;  // none read yet
    ReadNumber(text.substr(0, end), range, number);
    if (!range.Contains(number)) {
        return false;
    }
    into = number;
    text.remove_prefix(std::min(end + 1, text.size()));
    return true;
}

bool ReadScore(std::string_view& text, Score& score) {
    Score read;
    if (!NextNumber(text, kGameCountRange, read.won) ||
        !NextNumber(text, kGameCountRange, read.lost) ||
        !NextNumber(text, kGameCountRange, read.drawn)) {
        return false;
    }
    score = read;
    return true;
}

std::string ScoreText(const Score& score) {
    return std::to_string(score.won) + " " + std::to_string(score.lost) + " " +
           std::to_string(score.drawn);
}

void ReadLevelRecord(std::string_view value, Preferences& preferences) {
    std::int32_t level = 0;
    Score score;
    if (NextNumber(value, kComputerLevelRange, level) && ReadScore(value, score) && value.empty()) {
        preferences.levelScores[static_cast<std::size_t>(level)] = score;
    }
}

void ReadProgramRecord(std::string_view value, Preferences& preferences) {
    Score score;
    if (!ReadScore(value, score) || value.empty()) {
        return;
    }
    const std::string name = Unescaped(value);
    for (auto& [known, kept] : preferences.programScores) {
        if (known == name) {
            kept = score;
            return;
        }
    }
    preferences.programScores.emplace_back(name, score);
}

}  // namespace

std::string FormatPreferences(const Preferences& preferences) {
    std::string text = "# Zeltrin: the player's choices beyond the settings window\n";
    const auto line = [&text](std::string_view key, std::string_view value) {
        text.append(key).append("=").append(value).append("\n");
    };
    line(kOpponentLevel, std::to_string(preferences.opponentLevel));
    line(kUseEngine, Word(preferences.useBrain));
    line(kEnginePath, Escaped(preferences.brainPath));
    line(kEngineTurnMs, std::to_string(preferences.brainTurnMs));
    line(kMarkLastMove, Word(preferences.markLastMove));
    if (preferences.computerStarts) {
        line(kComputerStarts, Word(true));
    }
    for (std::size_t level = 0; level < preferences.levelScores.size(); ++level) {
        if (!preferences.levelScores[level].Empty()) {
            line(kLevelRecord,
                 std::to_string(level) + " " + ScoreText(preferences.levelScores[level]));
        }
    }
    for (const auto& [name, score] : preferences.programScores) {
        if (!score.Empty()) {
            line(kProgramRecord, ScoreText(score) + " " + Escaped(name));
        }
    }
    return text;
}

Preferences ParsePreferences(std::string_view text) {
    Preferences preferences;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        const std::size_t equals = line.find('=');
        if (line.starts_with('#') || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        if (key == kOpponentLevel) {
            ReadNumber(value, kComputerLevelRange, preferences.opponentLevel);
        } else if (key == kUseEngine) {
            ReadBoolean(value, preferences.useBrain);
        } else if (key == kEnginePath) {
            // Taken as it stands: a file name may begin or end with a blank.
            preferences.brainPath = Unescaped(line.substr(equals + 1));
        } else if (key == kEngineTurnMs) {
            ReadNumber(value, Preferences::kBrainTurnRange, preferences.brainTurnMs);
        } else if (key == kMarkLastMove) {
            ReadBoolean(value, preferences.markLastMove);
        } else if (key == kComputerStarts) {
            ReadBoolean(value, preferences.computerStarts);
        } else if (key == kLevelRecord) {
            ReadLevelRecord(value, preferences);
        } else if (key == kProgramRecord) {
            // The name as it stands after the numbers: it may end with a blank.
            std::string_view rest = line.substr(equals + 1);
            rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
            ReadProgramRecord(rest, preferences);
        }
    }
    if (preferences.brainPath.empty()) {
        preferences.useBrain = false;  // nothing to start
    }
    return preferences;
}

Preferences LoadPreferences(const platform::DriveMapping& drives) {
    try {
        return ParsePreferences(
            platform::ReadFileBytes(drives.Resolve(kPreferencesName), kMaxPreferencesBytes));
    } catch (const std::exception&) {
        // No file yet, or none the game can read: the player simply gets the defaults.
        return Preferences{};
    }
}

void SavePreferences(const Preferences& preferences, const platform::DriveMapping& drives) {
    const std::string text = FormatPreferences(preferences);
    platform::TextFile file;
    file.CreateForWriting(drives.ResolveForWriting(kPreferencesName));
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        file.WriteString(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    file.Close();
}

}  // namespace zeltrin
