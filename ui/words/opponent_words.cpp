/*
 * Words the choice of time per turn and the player's record against the computer, with the
 * built-in levels first and the outside programs after them.
 */
#include "ui/words/opponent_words.h"

namespace zeltrin {

std::string TurnTimeName(int milliseconds) {
    const int whole = milliseconds / 1000;
    // Only tenths are kept and the rest is cut, not rounded: 1500 gives "1,5 s", 1250 gives "1,2
    // s".
    const int tenths = milliseconds % 1000 / 100;
    std::string name = std::to_string(whole);
    if (tenths != 0) {
        name += ',';
        name += std::to_string(tenths);
    }
    name += " s";
    return name;
}

std::string RecordText(const std::array<Score, kLevelNames.size()>& levels,
                       const std::vector<std::pair<std::string, Score>>& programs, bool notSaved) {
    std::string text = "Hry proti počítači, které jste dohráli:\n";
    // Each entry brings its own line break in front, so the first one leaves an empty line below
    // the heading and the last leaves none behind it.
    const auto line = [&text](std::string_view name, const Score& score) {
        text.append("\n").append(name).append(": výhry ").append(std::to_string(score.won));
        text.append(", prohry ").append(std::to_string(score.lost));
        text.append(", remízy ").append(std::to_string(score.drawn));
    };
    // One index serves both arrays, as the parameter's type ties their lengths together.
    for (std::size_t level = 0; level < levels.size(); ++level) {
        line(kLevelNames[level], levels[level]);
    }
    for (const auto& [name, score] : programs) {
        line("Program „" + name + "“", score);
    }
    if (notSaved) {
        text +=
            "\n\nStatistiku se nepodařilo uložit do souboru s volbami; platí jen do ukončení "
            "programu.";
    }
    return text;
}

}  // namespace zeltrin
