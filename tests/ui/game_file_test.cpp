/*
 * Checks saving a game record and reading it back, on real files in a temporary folder. One won
 * game is saved, compared byte for byte with the expected SGF text, and loaded again. Inputs that
 * hold no usable game must end in an error, compared by its kind of problem and, where the case
 * gives one, by its message.
 */
#include "ui/game_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/in_out_error.h"
#include "test_support/temp_folder.h"

namespace zeltrin {
namespace {

namespace fs = std::filesystem;
using zeltrin::test_support::NamesIn;
using zeltrin::test_support::ReadBytes;
using zeltrin::test_support::TempFolder;
using zeltrin::test_support::WriteBytes;

// Moves are column then row, counted from 1, crosses first: {3, 19} is saved as W[cs], the third
// and the nineteenth letter. The ninth move completes the crosses' five in row 1.
const GameRecord kWonGame{
    19,
    {{1, 1}, {1, 19}, {2, 1}, {3, 19}, {3, 1}, {5, 19}, {4, 1}, {7, 19}, {5, 1}},
    GameResult::kCrossWon};

TEST(GameFile, SavesAndOpensAGame) {
    TempFolder folder;
    const fs::path path = folder.Path() / "hra.sgf";
    WriteBytes(path, "an older game");
    SaveGameFile(path, kWonGame, {"2024-06-11", "Zeltrin", "1.0.0"});
    EXPECT_EQ(ReadBytes(path),
              "(;FF[4]GM[4]SZ[19]CA[UTF-8]AP[Zeltrin:1.0.0]DT[2024-06-11]RE[B+]\r\n"
              ";B[aa] ;W[as] ;B[ba] ;W[cs] ;B[ca] ;W[es] ;B[da] ;W[gs] ;B[ea]\r\n"
              ")\r\n");
    // A helper file left behind by the save would show up here.
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"hra.sgf"});
    EXPECT_EQ(LoadGameFile(path), kWonGame);
}

TEST(GameFile, SavingIntoAFolderFailsAndLeavesItAlone) {
    TempFolder folder;
    EXPECT_THROW(SaveGameFile(folder.Path(), kWonGame, {}), platform::InOutError);
    EXPECT_TRUE(NamesIn(folder.Path()).empty());
}

TEST(GameFile, EveryFileThatIsNoGameGetsItsMessage) {
    TempFolder folder;
    const fs::path pipe = folder.Path() / "pipe.sgf";
    // Nothing writes to this pipe, so an ordinary blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The blanks alone fill the limit; the 12 bytes around them push the file over it.
    WriteBytes(folder.Path() / "big.sgf", "(;SZ[15]C[" + std::string(kMaxRecordBytes, ' ') + "])");
    WriteBytes(folder.Path() / "moves.txt", "X J10\r\n0 K10\r\n");
    WriteBytes(folder.Path() / "go.sgf", "(;GM[1]SZ[19];B[pd];W[dp])");
    const struct {
        fs::path path;
        RecordProblem problem;
        // Null where only the kind of problem is compared.
        const char* message;
    } cases[] = {
        {folder.Path(), RecordProblem::kDirectory,
         "Vybraná položka je složka, ne soubor se záznamem hry"},
        {pipe, RecordProblem::kNotRegularFile,
         "Vybraná položka není obyčejný soubor (je to roura, zařízení nebo podobně), záznam "
         "hry z ní číst nelze"},
        {"/dev/zero", RecordProblem::kNotRegularFile, nullptr},
        {folder.Path() / "big.sgf", RecordProblem::kTooBig,
         "Soubor je na záznam hry příliš velký (víc než 1 MiB)"},
        {folder.Path() / "missing.sgf", RecordProblem::kUnreadable, "Soubor nebyl nalezen"},
        {folder.Path() / "moves.txt", RecordProblem::kNotSgf, nullptr},
        {folder.Path() / "go.sgf", RecordProblem::kNotGomoku, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        try {
            LoadGameFile(c.path);
            // Reached only when the load returned without throwing; the failure is recorded and
            // the remaining cases still run.
            ADD_FAILURE() << "opened";
        } catch (const GameRecordError& error) {
            EXPECT_EQ(error.Problem(), c.problem);
            if (c.message != nullptr) {
                EXPECT_STREQ(error.what(), c.message);
            }
        }
    }
}

}  // namespace
}  // namespace zeltrin
