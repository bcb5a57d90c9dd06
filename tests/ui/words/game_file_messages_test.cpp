/*
 * Pins the Czech messages for game files that cannot be read, played through or written. Record
 * faults are told from a filled-in RecordFault, with the move's number, side and cell or the raw
 * value from the file. File problems are told by the problem and by whether the file was being
 * opened or saved. The last test covers a file whose game ends before its moves do.
 */
#include "ui/words/game_file_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace zeltrin {
namespace {

// Builds a fault tied to one move on a 15 × 15 board. Cell and value may be left out: a pass has
// no cell, and a move that names no cell has only its raw text.
RecordFault Move(RecordProblem problem, int number, Side side, BoardCell cell = {},
                 std::string value = {}) {
    return {.problem = problem,
            .moveNumber = number,
            .side = side,
            .cell = cell,
            .value = std::move(value),
            .boardSize = 15};
}

TEST(RecordFaultMessage, SaysWhatIsWrongAndWhere) {
    // The first case is a default RecordFault, which gives the general message about a damaged or
    // foreign file. Faults of the whole file set no move number; those of one move open with its
    // number and side, and with the cell where there is one: Tah č. 3 (X H8).
    const struct {
        RecordFault fault;
        const char* message;
    } cases[] = {
        {{}, "Soubor není záznam hry ve formátu SGF, nebo je poškozený"},
        {{.problem = RecordProblem::kNotGomoku, .value = "1"},
         "Soubor je záznam jiné hry než piškvorek (GM[1])"},
        {{.problem = RecordProblem::kBoardSize, .value = "4"},
         "Záznam hry má desku SZ[4]; hra umí jen čtvercové desky od 5 × 5 do 26 × 26"},
        {{.problem = RecordProblem::kSetUpStones},
         "Záznam hry začíná z rozestavených kamenů (AB, AW, AE); hra umí jen partie hrané tah po "
         "tahu od prázdné desky"},
        {Move(RecordProblem::kPass, 7, kCircle),
         "Tah č. 7 (0) je vynechání tahu; hra umí jen partie bez vynechaných tahů"},
        {Move(RecordProblem::kPass, 1, kCross),
         "Tah č. 1 (X) je vynechání tahu; hra umí jen partie bez vynechaných tahů"},
        {Move(RecordProblem::kMoveNotACell, 1, kCross, {}, "A1"),
         "Tah č. 1 (X) neoznačuje žádné pole desky (B[A1])"},
        {Move(RecordProblem::kMoveOffBoard, 2, kCircle, {16, 1}),
         "Tah č. 2 (0 P1) neleží na desce 15 × 15"},
        {Move(RecordProblem::kMoveOntoStone, 3, kCross, {8, 8}),
         "Tah č. 3 (X H8) jde na pole, kde už kámen stojí"},
        {Move(RecordProblem::kMovesOutOfOrder, 1, kCircle, {8, 8}),
         "Tah č. 1 (0 H8) hraje kolečko, ale první tah patří křížku (B)"},
        {Move(RecordProblem::kMovesOutOfOrder, 3, kCircle, {10, 10}),
         "Tah č. 3 (0 J10) hraje stejná strana jako tah před ním"},
        // Values from the file are shown short and printable.
        {{.problem = RecordProblem::kNotGomoku, .value = "go\x01\xC3\xA9 and a long tail"},
         "Soubor je záznam jiné hry než piškvorek (GM[go??? and a ...])"},
        {Move(RecordProblem::kMoveNotACell, 12, kCircle, {}, "]\t"),
         "Tah č. 12 (0) neoznačuje žádné pole desky (W[]?])"},
    };
    // Unprintable bytes turn into question marks one by one, so the two bytes of é give two. The
    // long value is cut after 12 characters, counting the blank after the a, and three dots
    // follow.
    for (const auto& c : cases) {
        EXPECT_EQ(RecordFaultMessage(c.fault), c.message);
    }
}

// The same problem reads differently by action: kNotFound means a missing file when opening but a
// missing folder when saving, and kTooBig names the 1 MiB limit only when opening. Each saving
// text also says that the game was not saved.
TEST(FileProblemMessage, SaysWhatHappenedWithoutErrorNumbers) {
    const struct {
        platform::FileProblem problem;
        const char* opening;
        const char* saving;
    } cases[] = {
        {platform::FileProblem::kNotFound, "Soubor nebyl nalezen",
         "Složka, do které se má hra uložit, neexistuje; hra nebyla uložena"},
        {platform::FileProblem::kAccessDenied, "K souboru nemáte přístup, nelze ho přečíst",
         "Do souboru nebo do jeho složky nemáte právo zapisovat; hra nebyla uložena"},
        {platform::FileProblem::kSymbolicLinkLoop,
         "Symbolické odkazy v cestě k souboru vedou v kruhu; soubor nelze přečíst",
         "Symbolické odkazy v cestě k souboru vedou v kruhu; hra nebyla uložena"},
        {platform::FileProblem::kNoSpace, "Na disku došlo místo; soubor nelze přečíst",
         "Na disku došlo místo; hra nebyla uložena"},
        {platform::FileProblem::kReadOnly, "Disk je jen pro čtení; soubor nelze přečíst",
         "Disk je jen pro čtení; hra nebyla uložena"},
        {platform::FileProblem::kNameTooLong,
         "Název souboru nebo cesta k němu je příliš dlouhá; soubor nelze přečíst",
         "Název souboru nebo cesta k němu je příliš dlouhá; hra nebyla uložena"},
        {platform::FileProblem::kFolderInTheWay,
         "Vybraná položka je složka, ne soubor se záznamem hry",
         "Na místě souboru je složka; hra nebyla uložena"},
        {platform::FileProblem::kNotRegularFile,
         "Vybraná položka není obyčejný soubor (je to roura, zařízení nebo podobně), záznam hry z "
         "ní číst nelze",
         "Na místě souboru je roura, zařízení nebo podobně, ne obyčejný soubor; hra nebyla "
         "uložena"},
        {platform::FileProblem::kTooBig, "Soubor je na záznam hry příliš velký (víc než 1 MiB)",
         "Soubor by byl na disk příliš velký; hra nebyla uložena"},
        {platform::FileProblem::kOther, "Soubor se nepodařilo přečíst",
         "Soubor se nepodařilo zapsat; hra nebyla uložena"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileProblemMessage(FileAction::kOpening, c.problem), c.opening);
        EXPECT_EQ(FileProblemMessage(FileAction::kSaving, c.problem), c.saving);
    }
}

// The first number is the move that ended the game, the second how many moves after it were left
// out: 9 and 2 mean the file held 11.
TEST(LeftOutMovesMessage, CountsBoth) {
    EXPECT_EQ(LeftOutMovesMessage(9, 2),
              "Hra skončila 9. tahem. Zbylé tahy ze souboru (2) nebyly zahrány.");
}

}  // namespace
}  // namespace zeltrin
