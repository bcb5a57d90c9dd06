#include "ui/preferences_messages.h"

#include <string_view>

namespace zeltrin {

namespace {

std::string_view Cause(FileProblem problem) {
    switch (problem) {
        case FileProblem::kNotFound:
            return "složka pro soubor s volbami neexistuje a nedá se vytvořit";
        case FileProblem::kAccessDenied:
            return "do souboru s volbami nebo do jeho složky nemáte právo zapisovat";
        case FileProblem::kSymbolicLinkLoop:
            return "symbolické odkazy v cestě k souboru vedou v kruhu";
        case FileProblem::kNoSpace:
            return "na disku došlo místo";
        case FileProblem::kReadOnly:
            return "disk je jen pro čtení";
        case FileProblem::kNameTooLong:
            return "cesta k souboru s volbami je příliš dlouhá";
        case FileProblem::kFolderInTheWay:
            return "na místě souboru s volbami je složka";
        case FileProblem::kNotRegularFile:
            return "na místě souboru s volbami je roura, zařízení nebo podobně, ne obyčejný soubor";
        case FileProblem::kTooBig:
        case FileProblem::kOther:
            break;
    }
    return "soubor s volbami se nepodařilo zapsat";
}

}  // namespace

std::string PreferencesSaveMessage(FileProblem problem) {
    return "Volbu se nepodařilo uložit: " + std::string(Cause(problem)) +
           ". Platí jen do ukončení programu.";
}

}  // namespace zeltrin
