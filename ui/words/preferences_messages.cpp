/*
 * Explains why a changed preference could not be saved and that it holds only until the program
 * ends. Cause picks the reason from the file problem, and PreferencesSaveMessage sets it between
 * the two fixed parts of the message.
 */
#include "ui/words/preferences_messages.h"

#include <string_view>

namespace zeltrin {

namespace {

// The causes start in lower case and have no full stop because they are placed after a colon in
// the middle of a sentence.
std::string_view Cause(platform::FileProblem problem) {
    switch (problem) {
        case platform::FileProblem::kNotFound:
            return "složka pro soubor s volbami neexistuje a nedá se vytvořit";
        case platform::FileProblem::kAccessDenied:
            return "do souboru s volbami nebo do jeho složky nemáte právo zapisovat";
        case platform::FileProblem::kSymbolicLinkLoop:
            return "symbolické odkazy v cestě k souboru vedou v kruhu";
        case platform::FileProblem::kNoSpace:
            return "na disku došlo místo";
        case platform::FileProblem::kReadOnly:
            return "disk je jen pro čtení";
        case platform::FileProblem::kNameTooLong:
            return "cesta k souboru s volbami je příliš dlouhá";
        case platform::FileProblem::kFolderInTheWay:
            return "na místě souboru s volbami je složka";
        case platform::FileProblem::kNotRegularFile:
            return "na místě souboru s volbami je roura, zařízení nebo podobně, ne obyčejný soubor";
        case platform::FileProblem::kTooBig:
        // These two have no text of their own and share the general one below. With no default
        // label, a compiler that warns about unhandled enumerators can point out a newly added
        // problem.
        case platform::FileProblem::kOther:
            break;
    }
    return "soubor s volbami se nepodařilo zapsat";
}

}  // namespace

std::string PreferencesSaveMessage(platform::FileProblem problem) {
    return "Volbu se nepodařilo uložit: " + std::string(Cause(problem)) +
           ". Platí jen do ukončení programu.";
}

}  // namespace zeltrin
