#include "ui/saved_games/game_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/in_out_error.h"
#include "test_support/temp_folder.h"
#include "ui/words/game_file_messages.h"

namespace zeltrin {
namespace {

namespace fs = std::filesystem;
using zeltrin::test_support::NamesIn;
using zeltrin::test_support::ReadBytes;
using zeltrin::test_support::TempFolder;
using zeltrin::test_support::WriteBytes;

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
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"hra.sgf"});
    EXPECT_EQ(LoadGameFile(path), kWonGame);
}

TEST(GameFile, FailuresToSaveAreTheFilesProblemsInCzech) {
    TempFolder folder;
    const fs::path pipe = folder.Path() / "roura.sgf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        fs::path path;
        platform::FileProblem problem;
        const char* message;
    } cases[] = {
        {folder.Path(), platform::FileProblem::kFolderInTheWay,
         "Na místě souboru je složka; hra nebyla uložena"},
        {pipe, platform::FileProblem::kNotRegularFile, nullptr},
        {folder.Path() / "chybi" / "hra.sgf", platform::FileProblem::kNotFound,
         "Složka, do které se má hra uložit, neexistuje; hra nebyla uložena"},
        {folder.Path() / std::string(300, 'x'), platform::FileProblem::kNameTooLong, nullptr},
    };
    const std::vector<std::string> before = NamesIn(folder.Path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string().substr(0, 80));
        try {
            SaveGameFile(c.path, kWonGame, {});
            ADD_FAILURE() << "saved";
        } catch (const GameFileError& error) {
            EXPECT_EQ(error.Action(), FileAction::kSaving);
            EXPECT_EQ(error.Problem(), c.problem);
            EXPECT_EQ(error.Fault(), nullptr);
            EXPECT_EQ(error.what(), FileProblemMessage(FileAction::kSaving, c.problem));
            if (c.message != nullptr) {
                EXPECT_STREQ(error.what(), c.message);
            }
        }
    }
    EXPECT_EQ(NamesIn(folder.Path()), before) << "nothing left behind";
}

TEST(GameFile, EveryFileThatIsNoGameGetsItsMessage) {
    TempFolder folder;
    const fs::path pipe = folder.Path() / "pipe.sgf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const fs::path loop = folder.Path() / "loop.sgf";
    fs::create_symlink(loop, loop);
    WriteBytes(folder.Path() / "big.sgf",
               "(;SZ[15]C[" + std::string(kMaxGameFileBytes, ' ') + "])");
    WriteBytes(folder.Path() / "go.sgf", "(;GM[1]SZ[19];B[pd];W[dp])");
    WriteBytes(folder.Path() / "pass.sgf", "(;SZ[19];B[jj];W[tt])");
    const struct {
        fs::path path;
        platform::FileProblem problem;
        const char* message;
    } files[] = {
        {folder.Path(), platform::FileProblem::kFolderInTheWay,
         "Vybraná položka je složka, ne soubor se záznamem hry"},
        {pipe, platform::FileProblem::kNotRegularFile,
         "Vybraná položka není obyčejný soubor (je to roura, zařízení nebo podobně), záznam "
         "hry z ní číst nelze"},
        {"/dev/zero", platform::FileProblem::kNotRegularFile, nullptr},
        {folder.Path() / "big.sgf", platform::FileProblem::kTooBig,
         "Soubor je na záznam hry příliš velký (víc než 1 MiB)"},
        {folder.Path() / "missing.sgf", platform::FileProblem::kNotFound, "Soubor nebyl nalezen"},
        {loop, platform::FileProblem::kSymbolicLinkLoop,
         "Symbolické odkazy v cestě k souboru vedou v kruhu; soubor nelze přečíst"},
    };
    for (const auto& c : files) {
        SCOPED_TRACE(c.path.string());
        try {
            LoadGameFile(c.path);
            ADD_FAILURE() << "opened";
        } catch (const GameFileError& error) {
            EXPECT_EQ(error.Action(), FileAction::kOpening);
            EXPECT_EQ(error.Problem(), c.problem);
            EXPECT_EQ(error.what(), FileProblemMessage(FileAction::kOpening, c.problem));
            if (c.message != nullptr) {
                EXPECT_STREQ(error.what(), c.message);
            }
        }
    }
    const struct {
        fs::path path;
        RecordProblem problem;
        const char* message;
    } games[] = {
        {folder.Path() / "go.sgf", RecordProblem::kNotGomoku,
         "Soubor je záznam jiné hry než piškvorek (GM[1])"},
        {folder.Path() / "pass.sgf", RecordProblem::kPass,
         "Tah č. 2 (0) je vynechání tahu; hra umí jen partie bez vynechaných tahů"},
    };
    for (const auto& c : games) {
        SCOPED_TRACE(c.path.string());
        try {
            LoadGameFile(c.path);
            ADD_FAILURE() << "opened";
        } catch (const GameFileError& error) {
            EXPECT_EQ(error.Problem(), std::nullopt);
            ASSERT_NE(error.Fault(), nullptr);
            EXPECT_EQ(error.Fault()->problem, c.problem);
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(FileProblemOf, ReadsThePlatformsCode) {
    const auto code = [](std::errc condition) { return static_cast<int>(condition); };
    const struct {
        int code;
        platform::FileProblem problem;
    } cases[] = {
        {platform::InOutError::kFileNotFound, platform::FileProblem::kNotFound},
        {platform::InOutError::kFileAccessDenied, platform::FileProblem::kAccessDenied},
        {platform::InOutError::kDiskFull, platform::FileProblem::kNoSpace},
        {code(std::errc::not_a_directory), platform::FileProblem::kNotFound},
        {code(std::errc::too_many_symbolic_link_levels), platform::FileProblem::kSymbolicLinkLoop},
        {code(std::errc::no_space_on_device), platform::FileProblem::kNoSpace},
        {code(std::errc::read_only_file_system), platform::FileProblem::kReadOnly},
        {code(std::errc::filename_too_long), platform::FileProblem::kNameTooLong},
        {code(std::errc::is_a_directory), platform::FileProblem::kFolderInTheWay},
        {code(std::errc::too_many_files_open), platform::FileProblem::kOther},
        {platform::InOutError::kInvalidNumericInput, platform::FileProblem::kOther},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::FileProblemOf(platform::InOutError(c.code)), c.problem) << c.code;
    }
    // The platform's own mapping of what the system reports, end to end.
    EXPECT_EQ(platform::FileProblemOf(platform::InOutError::FromErrorCode(
                  std::make_error_code(std::errc::too_many_symbolic_link_levels))),
              platform::FileProblem::kSymbolicLinkLoop);
    EXPECT_EQ(platform::FileProblemOf(platform::InOutError::FromErrorCode(
                  std::make_error_code(std::errc::no_space_on_device))),
              platform::FileProblem::kNoSpace);
    EXPECT_EQ(platform::FileProblemOf(platform::InOutError::FromErrorCode(
                  std::make_error_code(std::errc::permission_denied))),
              platform::FileProblem::kAccessDenied);
}

}  // namespace
}  // namespace zeltrin
