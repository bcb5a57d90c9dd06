/*
 * Turns problems with game files into Czech messages: faults found in an SGF record, failures of
 * the file system, and moves left out because the game had ended. Record faults are worded from
 * the fields of RecordFault that suit the problem, with values taken from the file passed through
 * Shown. For file problems the same code can need different words for opening and for saving, so
 * the action is passed along with it.
 */
#include "ui/words/game_file_messages.h"

#include <string_view>

#include "ui/words/move_lines.h"

namespace zeltrin {

namespace {

// A value from the file as it may be shown to the player: printable ASCII only, and short.
std::string Shown(std::string_view value) {
    constexpr std::size_t kLongest = 12;
    std::string shown;
    for (char c : value) {
        // The length is tested before adding, so a value of exactly 12 characters stays whole and
        // the dots come only when a 13th exists. The longest result is therefore 15 characters.
        if (shown.size() == kLongest) {
            shown += "...";
            break;
        }
        shown += (c >= ' ' && c <= '~') ? c : '?';
    }
    return shown;
}

std::string BoardName(int size) {
    return std::to_string(size) + " × " + std::to_string(size);
}

// "Tah č. 3 (X H8)", or without the cell "Tah č. 7 (0)".
std::string MoveNamed(const RecordFault& fault, bool withCell) {
    std::string name = "Tah č. " + std::to_string(fault.moveNumber) + " (";
    // Ask for the cell only when the fault carries one that can be written as a letter and a
    // number; otherwise the side's symbol alone identifies the move.
    if (withCell) {
        name += MoveLine(fault.side, fault.cell).Text();
    } else {
        // The index is narrowed to the two players, so a side that is not the crosses is shown as
        // the circles, the same choice MoveProperty makes.
        name += GameEngine::PlayerSymbols[fault.side == kCross ? kCross : kCircle];
    }
    return name + ")";
}

// The property a move of the side is written with.
std::string_view MoveProperty(Side side) {
    // SGF writes Black's moves as B and White's as W; the crosses, who move first here, take
    // Black's place.
    return side == kCross ? "B" : "W";
}

// What a problem means for the game: its file cannot be read, or it was not saved.
std::string WithConsequence(FileAction action, std::string_view cause) {
    // The cause comes without a full stop, since the consequence is joined to it by a semicolon.
    return std::string(cause) +
           (action == FileAction::kOpening ? "; soubor nelze přečíst" : "; hra nebyla uložena");
}

}  // namespace

std::string RecordFaultMessage(const RecordFault& fault) {
    switch (fault.problem) {
        // Leaves the switch for the general message at the end, which also covers a value outside
        // the listed ones.
        case RecordProblem::kNotSgf:
            break;
        case RecordProblem::kNotGomoku:
            return "Soubor je záznam jiné hry než piškvorek (GM[" + Shown(fault.value) + "])";
        case RecordProblem::kBoardSize:
            return "Záznam hry má desku SZ[" + Shown(fault.value) +
                   "]; hra umí jen čtvercové desky od " + BoardName(kBoardSizeRange.min) + " do " +
                   BoardName(kBoardSizeRange.max);
        case RecordProblem::kSetUpStones:
            return "Záznam hry začíná z rozestavených kamenů (AB, AW, AE); hra umí jen partie "
                   "hrané tah po tahu od prázdné desky";
        case RecordProblem::kPass:
            // A pass has no cell, so the move is named by number and symbol only. The same holds
            // for a move whose value marks no cell; there the raw property is quoted instead, for
            // example "B[zz]".
            return MoveNamed(fault, false) +
                   " je vynechání tahu; hra umí jen partie bez vynechaných tahů";
        case RecordProblem::kMoveNotACell:
            return MoveNamed(fault, false) + " neoznačuje žádné pole desky (" +
                   std::string(MoveProperty(fault.side)) + "[" + Shown(fault.value) + "])";
        case RecordProblem::kMoveOffBoard:
            // Here the cell could be read and only lies outside this board, so it can be named
            // along with the board's size.
            return MoveNamed(fault, true) + " neleží na desce " + BoardName(fault.boardSize);
        case RecordProblem::kMoveOntoStone:
            return MoveNamed(fault, true) + " jde na pole, kde už kámen stojí";
        case RecordProblem::kMovesOutOfOrder:
            // The first move has no move before it to compare with, so it can be out of order only
            // by belonging to the circles. From the second move on, the fault is two moves in a
            // row by one side.
            return MoveNamed(fault, true) + (fault.moveNumber == 1
                                                 ? " hraje kolečko, ale první tah patří křížku (B)"
                                                 : " hraje stejná strana jako tah před ním");
    }
    return "Soubor není záznam hry ve formátu SGF, nebo je poškozený";
}

// Problems whose cause reads the same for both actions go through WithConsequence; the others have
// a full text for each action. When saving, kNotFound is about the missing folder, as the file
// itself need not exist yet.
std::string FileProblemMessage(FileAction action, platform::FileProblem problem) {
    const bool opening = action == FileAction::kOpening;
    switch (problem) {
        case platform::FileProblem::kNotFound:
            return opening ? "Soubor nebyl nalezen"
                           : "Složka, do které se má hra uložit, neexistuje; hra nebyla uložena";
        case platform::FileProblem::kAccessDenied:
            return opening ? "K souboru nemáte přístup, nelze ho přečíst"
                           : "Do souboru nebo do jeho složky nemáte právo zapisovat; hra nebyla "
                             "uložena";
        case platform::FileProblem::kSymbolicLinkLoop:
            return WithConsequence(action, "Symbolické odkazy v cestě k souboru vedou v kruhu");
        case platform::FileProblem::kNoSpace:
            return WithConsequence(action, "Na disku došlo místo");
        case platform::FileProblem::kReadOnly:
            return WithConsequence(action, "Disk je jen pro čtení");
        case platform::FileProblem::kNameTooLong:
            return WithConsequence(action, "Název souboru nebo cesta k němu je příliš dlouhá");
        case platform::FileProblem::kFolderInTheWay:
            return opening ? "Vybraná položka je složka, ne soubor se záznamem hry"
                           : "Na místě souboru je složka; hra nebyla uložena";
        case platform::FileProblem::kNotRegularFile:
            return opening ? "Vybraná položka není obyčejný soubor (je to roura, zařízení nebo "
                             "podobně), záznam hry z ní číst nelze"
                           : "Na místě souboru je roura, zařízení nebo podobně, ne obyčejný "
                             "soubor; hra nebyla uložena";
        case platform::FileProblem::kTooBig:
            // The two texts speak of different limits: on opening the size allowed for a record,
            // on saving what the disk can take.
            return opening ? "Soubor je na záznam hry příliš velký (víc než 1 MiB)"
                           : "Soubor by byl na disk příliš velký; hra nebyla uložena";
        case platform::FileProblem::kOther:
            break;
    }
    return opening ? "Soubor se nepodařilo přečíst"
                   : "Soubor se nepodařilo zapsat; hra nebyla uložena";
}

// The count of placed moves is also the number of the move that ended the game, so it is written
// as an ordinal: 9 gives "9. tahem".
std::string LeftOutMovesMessage(int placed, int leftOut) {
    return "Hra skončila " + std::to_string(placed) + ". tahem. Zbylé tahy ze souboru (" +
           std::to_string(leftOut) + ") nebyly zahrány.";
}

}  // namespace zeltrin
