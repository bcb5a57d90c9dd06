/*
 * Extends the fixed window title and help text with the outside program that is playing: its short
 * name in the title, its full name and file in the help.
 */
#include "ui/words/main_window_words.h"

#include "ui/words/opponent_words.h"

namespace zeltrin {

std::string TitleWithProgram(std::string_view shortName) {
    return std::string(kProgramTitle) + " – " + std::string(shortName);
}

std::string HelpWithProgram(std::string_view programName, std::string_view programFile) {
    return std::string(kHelpText) + "\n\nHraje program „" + std::string(programName) +
           "“, soubor " + std::string(programFile) + ".";
}

}  // namespace zeltrin
