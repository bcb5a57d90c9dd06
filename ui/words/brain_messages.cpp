/*
 * Words the message shown when an outside brain program fails, and the names such a program goes
 * by. BrainFailureMessage writes the frame of the sentence and WhatHappened supplies the middle,
 * calling on the other helpers for start problems, times and quoted replies. The fields of
 * BrainFailure that are read depend on its kind.
 */
#include "ui/words/brain_messages.h"

#include "ui/words/board_words.h"

namespace zeltrin {

namespace {

std::string StartProblemText(BrainFailure::StartProblem problem) {
    switch (problem) {
        case BrainFailure::StartProblem::kMissing:
            return "soubor nebyl nalezen";
        case BrainFailure::StartProblem::kFolder:
            return "je to složka, ne program";
        case BrainFailure::StartProblem::kNotExecutable:
            return "soubor není spustitelný program";
        case BrainFailure::StartProblem::kOther:
            break;
    }
    return "systém program nespustil";
}

// "5 s", "0,5 s", "1,25 s": the turn's time as the player set it, with a decimal comma.
std::string Seconds(int milliseconds) {
    std::string text = std::to_string(milliseconds / 1000);
    if (const int rest = milliseconds % 1000; rest != 0) {
        // Adding 1000 and dropping the leading 1 keeps the zeros after the comma: 50 becomes 1050,
        // then "050". Cutting the trailing zeros leaves "05", so 1050 ms reads "1,05 s". The rest
        // is not zero here, so a digit always remains.
        std::string fraction = std::to_string(rest + 1000).substr(1);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "," + fraction;
    }
    return text + " s";
}

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

// Each result is a verb phrase without a full stop, because the caller puts "Program" and the name
// before it and a full stop after it.
std::string WhatHappened(const BrainFailure& failure) {
    using Kind = BrainFailure::Kind;
    switch (failure.kind) {
        case Kind::kNotStarted:
            return "se nepodařilo spustit: " + StartProblemText(failure.startProblem);
        case Kind::kBoardRefused:
            // The program's reply is added only if it gave one, which avoids a pair of empty
            // quotes.
            return "nehraje na ploše " + std::to_string(failure.boardSize) + " × " +
                   std::to_string(failure.boardSize) +
                   (failure.said.empty() ? std::string()
                                         : " (odpověděl " + Quoted(failure.said) + ")");
        case Kind::kEnded:
            // A crash is reported ahead of the question whether a move had been played, so
            // beforeAnyMove counts only for an ordinary end.
            if (failure.crashed) {
                return "havaroval";
            }
            return failure.beforeAnyMove ? "skončil dřív, než zahrál první tah"
                                         : "skončil uprostřed hry";
        case Kind::kTooSlow:
            return "neodpověděl včas: na tah měl " + Seconds(failure.timeLimitMs);
        case Kind::kMoveRefused:
            return "odmítl táhnout: " + Quoted(failure.said);
        case Kind::kMoveOntoStone:
            return "zahrál na obsazené pole " + CellName(failure.cell);
        case Kind::kMoveOffBoard:
            return "zahrál mimo hrací plochu: " + Quoted(failure.said);
        case Kind::kJunk:
            break;
    }
    return "odpověděl něco, čemu hra nerozumí: " + Quoted(failure.said);
}

}  // namespace

std::string BrainFailureMessage(std::string_view brainName, const BrainFailure& failure) {
    return "Program " + Quoted(brainName) + " " + WhatHappened(failure) +
           ". Dál hraje Základní počítač.";
}

std::string BrainDisplayName(const BrainIdentity& identity, std::string_view fileName) {
    // Without a name the file name stands in alone, and a version is then left out even if one was
    // given.
    if (identity.name.empty()) {
        return std::string(fileName);
    }
    return identity.version.empty() ? identity.name : identity.name + " " + identity.version;
}

std::string BrainShortName(const BrainIdentity& identity, std::string_view fileName) {
    const std::string_view whole = identity.name.empty() ? fileName : identity.name;
    // Cuts at the first blank, tab or opening bracket, so "Abc 1.0" gives "Abc". With none of them
    // the search returns npos and substr keeps the whole name. A name that begins with such a
    // character would give nothing, and is then used whole.
    const std::string_view start = whole.substr(0, whole.find_first_of(" \t([{<"));
    return std::string(start.empty() ? whole : start);
}

}  // namespace zeltrin
