/*
 * Checks how settings text becomes a Settings record and how that record travels to and from
 * Zeltrin.ini in the drive root or the current directory. The reading cases hand text straight to
 * ReadSettings through a TextReader, while the fixture tests save, probe and load through a
 * DriveMapping onto a temporary folder and then compare bytes and folder contents. kDefaultFile,
 * kOwnLines and OwnSettings are shared reference data that follow the file's line order, so a
 * change of format has to be made in them together. The Linux tests provoke failures with limits,
 * locks, pipes and devices; limits and locks are undone by scope before the fixture removes its
 * folder.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/in_out_error.h"
#include "platform/text_reader.h"
#include "settings/settings_format.h"
#include "test_support/temp_folder.h"

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zeltrin {
namespace {

namespace fs = std::filesystem;
using platform::DriveMapping;
using platform::InOutError;
using platform::TextReader;
using test_support::NamesIn;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// The file of a first run in which the player only chose where to store the settings.
const std::string kDefaultFile =
    "18\r\n19\r\n1\r\n1\r\n-2147483633\r\n-2147483640\r\n16777215\r\n0\r\n255\r\n32768\r\n4\r\n"
    "187\r\n144\r\n400\r\n466\r\n298\r\n97\r\n384\r\n209\r\nSam\r\nTRUE\r\n";

// The last line gets its CR LF too, so the result can be compared byte for byte with a saved file.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Nineteen numbers that differ from every default and from each other, and the two words.
const std::vector<std::string> kOwnLines = {"20",  "10",  "2",   "3",   "100", "101", "102",
                                            "103", "104", "105", "6",   "11",  "12",  "500",
                                            "600", "13",  "14",  "300", "200", "PC",  "FALSE"};

// The record that kOwnLines must read into and be written from, with the fields set in the order
// of the lines. SettingsLocation is left at its default because the file has no line for it; tests
// that save set it themselves.
Settings OwnSettings() {
    Settings s;
    s.CellSize = 20;
    s.BoardSize = 10;
    s.CrossMargin = 2;
    s.CircleMargin = 3;
    s.MainWindowColor = Color(100);
    s.MainWindowFontColor = Color(101);
    s.CellColor = Color(102);
    s.GridColor = Color(103);
    s.CrossColor = Color(104);
    s.CircleColor = Color(105);
    s.Aggressiveness = 6;
    s.MainWindowLeft = 11;
    s.MainWindowTop = 12;
    s.MainWindowHeight = 500;
    s.MainWindowWidth = 600;
    s.SettingsWindowLeft = 13;
    s.SettingsWindowTop = 14;
    s.SettingsWindowClientHeight = 300;
    s.SettingsWindowClientWidth = 200;
    s.GameMode = GameKind::kComputerAlone;
    s.MoveListVisible = false;
    return s;
}

// Line numbers count from 1, so With(kOwnLines, 3, "2px") replaces the cross margin. The number
// must lie between 1 and the count of lines, as the index is not checked. Taking the vector by
// value leaves kOwnLines untouched and lets calls be nested.
std::vector<std::string> With(std::vector<std::string> lines, std::size_t lineNumber,
                              const std::string& text) {
    lines[lineNumber - 1] = text;
    return lines;
}

// One text for ReadSettings and the record it must leave behind. When fails is set, expect
// describes the values stored before the error.
struct ReadCase {
    const char* name;
    std::string text;
    std::function<void(Settings&)> expect;  // applied to a default record
    bool fails;                             // with "Invalid numeric input"
};

class ReadSettingsTest : public ::testing::TestWithParam<ReadCase> {};

// Expected and actual records both start from defaults, so a field that the reader does not reach
// must still hold its default. The comparison at the end runs after an expected error as well,
// which pins down how far reading got.
TEST_P(ReadSettingsTest, ReadsTheLinesIntoTheRecord) {
    const ReadCase& c = GetParam();
    Settings expected;
    c.expect(expected);
    Settings settings;
    TextReader reader(c.text);
    if (c.fails) {
        try {
            ReadSettings(reader, settings);
            // FAIL leaves the test here, so a missing error is not followed by a second,
            // misleading mismatch of the records.
            FAIL() << "no error";
        } catch (const InOutError& error) {
            EXPECT_STREQ(error.what(), "Invalid numeric input");
        }
    } else {
        ReadSettings(reader, settings);
    }
    EXPECT_EQ(settings, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettingsTest,
    ::testing::Values(
        ReadCase{"DefaultFile", kDefaultFile, [](Settings&) {}, false},
        ReadCase{"OwnValues", Lines(kOwnLines), [](Settings& s) { s = OwnSettings(); }, false},
        ReadCase{"BlankThenLettersAfterANumber", Lines(With(kOwnLines, 1, "18 px")),
                 [](Settings& s) {
                     s = OwnSettings();
                     s.CellSize = 18;
                 },
                 false},
        ReadCase{"LettersRightBehindANumber", Lines(With(kOwnLines, 3, "2px")),
                 [](Settings& s) {
                     s.CellSize = 20;
                     s.BoardSize = 10;
                 },
                 true},
        ReadCase{
            "TenLines", Lines(std::vector<std::string>(kOwnLines.begin(), kOwnLines.begin() + 10)),
            [](Settings& s) {
                // The text stops after CircleColor. Numbers wanted beyond the end read as 0
                // without an error, and the two words read as empty.
                s = OwnSettings();
                s.Aggressiveness = 1;  // 0, brought into range
                s.MainWindowLeft = s.MainWindowTop = s.MainWindowHeight = s.MainWindowWidth = 0;
                s.SettingsWindowLeft = s.SettingsWindowTop = s.SettingsWindowClientHeight =
                    s.SettingsWindowClientWidth = 0;
                // An empty word matches no game mode, so the default stays; it has to be put back
                // here because OwnSettings changed it.
                s.GameMode = GameKind::kAgainstComputer;
                s.MoveListVisible = false;
            },
            false},
        ReadCase{"ExtraBlankLineChangesNothing",
                 [] {
                     std::vector<std::string> lines = kOwnLines;
                     lines.insert(lines.begin() + 5, "   ");
                     return Lines(lines);
                 }(),
                 [](Settings& s) { s = OwnSettings(); }, false},
        // Every number after the empty line comes one line late; the last meets "PC".
        ReadCase{"EmptyLineInPlaceOfANumber", Lines(With(kOwnLines, 2, "")),
                 [](Settings& s) {
                     s.CellSize = 20;
                     s.BoardSize = 5;  // 2, brought into range
                     s.CrossMargin = 3;
                     s.CircleMargin = 7;  // 100
                     s.MainWindowColor = Color(101);
                     s.MainWindowFontColor = Color(102);
                     s.CellColor = Color(103);
                     s.GridColor = Color(104);
                     s.CrossColor = Color(105);
                     s.CircleColor = Color(6);
                     s.Aggressiveness = 11;
                     s.MainWindowLeft = 12;
                     s.MainWindowTop = 500;
                     s.MainWindowHeight = 600;
                     s.MainWindowWidth = 13;
                     s.SettingsWindowLeft = 14;
                     s.SettingsWindowTop = 300;
                     // The last number stored. SettingsWindowClientWidth then finds "PC" and
                     // fails, so it keeps its default, and so do the game mode and the move list,
                     // which are not reached.
                     s.SettingsWindowClientHeight = 200;
                 },
                 true},
        ReadCase{"EmptyFile", "",
                 [](Settings& s) {
                     s = Settings{};
                     // With nothing to read, the numbers are 0 and then brought into range, which
                     // shows the lower bounds: 1 for the cell size, 5 for the board and 1 for the
                     // aggressiveness, while margins, colours and window places may stay 0.
                     s.CellSize = 1;
                     s.BoardSize = 5;
                     s.CrossMargin = s.CircleMargin = 0;
                     s.MainWindowColor = s.MainWindowFontColor = s.CellColor = s.GridColor =
                         s.CrossColor = s.CircleColor = Color(0);
                     s.Aggressiveness = 1;
                     s.MainWindowLeft = s.MainWindowTop = s.MainWindowHeight = s.MainWindowWidth =
                         0;
                     s.SettingsWindowLeft = s.SettingsWindowTop = s.SettingsWindowClientHeight =
                         s.SettingsWindowClientWidth = 0;
                     s.MoveListVisible = false;
                 },
                 false},
        ReadCase{"OutOfRangeValuesBroughtIntoRange",
                 Lines(With(With(With(With(kOwnLines, 1, "0031"), 2, "-3"), 4, "8"), 11, "$FF")),
                 [](Settings& s) {
                     // "0031" is decimal 31 and drops to 30; taken as octal it would be 25 and
                     // stay in range. -3 rises to 5, 8 drops to 7, and $FF is 255, which drops to
                     // 16.
                     s = OwnSettings();
                     s.CellSize = 30;
                     s.BoardSize = 5;
                     s.CircleMargin = 7;
                     s.Aggressiveness = 16;
                 },
                 false},
        ReadCase{"OutOfRangeBeforeAFailure", Lines({"99", "2147483648"}),
                 [](Settings& s) { s.CellSize = 30; }, true},
        ReadCase{"HexColours", Lines(With(With(kOwnLines, 5, "$80000008"), 6, "$FFFFFFFF")),
                 [](Settings& s) {
                     // Hex may use the full 32 bits, whereas the decimal 2147483648 is an error in
                     // the case above. $80000008 is the same bit pattern as the -2147483640 in
                     // kDefaultFile.
                     s = OwnSettings();
                     s.MainWindowColor = platform::kWindowText;
                     s.MainWindowFontColor = Color(0xFFFFFFFFu);
                 },
                 false},
        ReadCase{"SignBeforeHex", Lines(With(kOwnLines, 1, "-$1")), [](Settings&) {}, true},
        ReadCase{"EndOfTextMark", Lines(With(kOwnLines, 19, "200\x1a")) + "Dva\r\nTRUE\r\n",
                 [](Settings& s) {
                     // The mark directly behind 200 ends the number without spoiling it, and the
                     // text with it. Neither "PC" and "FALSE" nor the appended "Dva" and "TRUE" is
                     // seen, so the mode keeps its default and the move list is hidden.
                     s = OwnSettings();
                     s.GameMode = GameKind::kAgainstComputer;
                     s.MoveListVisible = false;
                 },
                 false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Case and trailing blanks count, but the two words treat a mismatch differently: the game mode
// keeps its earlier value, while the move list becomes hidden.
TEST(ReadSettingsWordsTest, WordsAreComparedExactly) {
    const struct {
        const char* gameMode;
        const char* moveList;
        GameKind expectedMode;
        bool expectedVisible;
    } cases[] = {
        {"Sam", "TRUE", GameKind::kAgainstComputer, true},
        {"Dva", "TRUE", GameKind::kTwoPlayers, true},
        {"PC", "TRUE", GameKind::kComputerAlone, true},
        {"sam", "True", GameKind::kTwoPlayers, false},
        {"Sam ", "FALSE", GameKind::kTwoPlayers, false},
        {"", "", GameKind::kTwoPlayers, false},
        {"PC", "TRUE ", GameKind::kComputerAlone, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gameMode) + "/" + c.moveList);
        Settings settings;
        settings.GameMode = GameKind::kTwoPlayers;  // an unknown word leaves what was there
        TextReader reader(Lines(With(With(kOwnLines, 20, c.gameMode), 21, c.moveList)));
        ReadSettings(reader, settings);
        EXPECT_EQ(settings.GameMode, c.expectedMode);
        // The record starts with a visible list, so false here shows that the word was read and
        // turned down, not skipped.
        EXPECT_EQ(settings.MoveListVisible, c.expectedVisible);
    }
}

// A drive root and a current directory of the test's own.
class SettingsFileTest : public ::testing::Test {
  protected:
    // Only the current directory is created. Tests that need a file in the drive root beforehand
    // create root_ themselves; the others show what happens without it.
    SettingsFileTest() { fs::create_directories(current_); }

    fs::path DriveRootFile() const { return root_ / "Zeltrin.ini"; }
    fs::path CurrentFile() const { return current_ / "Zeltrin.ini"; }

    // The order of these members matters: the two paths are built from folder_, and drives_ from
    // the paths. Destruction runs backwards, so the folder is removed last.
    TempFolder folder_;
    fs::path root_ = folder_.Path() / "config";  // not there until first written
    fs::path current_ = folder_.Path() / "cwd";
    DriveMapping drives_{root_, current_};
};

// Saving has to create the missing drive root folder as well. The list of names shows that no
// temporary file stays behind.
TEST_F(SettingsFileTest, DefaultsWrittenToTheDriveRootAreTheKnownBytes) {
    Settings settings;
    settings.SettingsLocation = StorageLocation::kDriveRoot;
    SaveSettings(settings, drives_);
    EXPECT_EQ(ReadBytes(DriveRootFile()), kDefaultFile);
    EXPECT_EQ(NamesIn(root_), std::vector<std::string>{"Zeltrin.ini"});
}

// The second round depends on saving to the current directory removing the first round's file;
// otherwise the probe would find the drive root's copy first and return the wrong location.
TEST_F(SettingsFileTest, SavedSettingsLoadBackWhole) {
    for (const StorageLocation location :
         {StorageLocation::kDriveRoot, StorageLocation::kCurrentDirectory}) {
        Settings saved = OwnSettings();
        saved.MainWindowColor = platform::kButtonFace;
        // Too large for a signed 32-bit number, so this checks that the top bit of a colour
        // survives writing and reading.
        saved.CrossColor = Color(0xFFFFFFFFu);
        saved.SettingsLocation = location;
        SaveSettings(saved, drives_);

        Settings loaded;
        EXPECT_EQ(LoadSettings(loaded, drives_), location);
        EXPECT_EQ(loaded, saved);
    }
}

TEST_F(SettingsFileTest, ProbeLooksInTheDriveRootFirst) {
    EXPECT_EQ(ProbeSettingsLocation(drives_), StorageLocation::kNowhere);
    Settings settings;
    settings.MainWindowHeight = 432;  // as the window was laid out
    // Finding no file is not an error, and the record keeps what it held, here the height of 432.
    EXPECT_EQ(LoadSettings(settings, drives_), StorageLocation::kNowhere);
    Settings expected;
    expected.MainWindowHeight = 432;
    EXPECT_EQ(settings, expected);

    // 25 here against 20 in the drive root's file lets the cell size at the end tell which of the
    // two was read.
    WriteBytes(CurrentFile(), Lines(With(kOwnLines, 1, "25")));
    EXPECT_EQ(ProbeSettingsLocation(drives_), StorageLocation::kCurrentDirectory);

    fs::create_directories(root_);
    WriteBytes(DriveRootFile(), Lines(kOwnLines));
    settings = Settings{};
    EXPECT_EQ(LoadSettings(settings, drives_), StorageLocation::kDriveRoot);
    EXPECT_EQ(settings.SettingsLocation, StorageLocation::kDriveRoot);
    EXPECT_EQ(settings.CellSize, 20);
}

TEST_F(SettingsFileTest, FailedLoadKeepsTheLocationAndTheValuesSoFar) {
    WriteBytes(CurrentFile(), Lines(With(kOwnLines, 3, "2px")));
    Settings settings;
    settings.MainWindowHeight = 432;
    EXPECT_THROW(LoadSettings(settings, drives_), InOutError);
    EXPECT_EQ(settings.SettingsLocation, StorageLocation::kCurrentDirectory);
    EXPECT_EQ(settings.BoardSize, 10);
    // Still the default; the file's "2px" was not stored as 2.
    EXPECT_EQ(settings.CrossMargin, 1);
    EXPECT_EQ(settings.MainWindowHeight, 432);
}

TEST_F(SettingsFileTest, NowhereTouchesNoFile) {
    WriteBytes(CurrentFile(), "old\r\n");
    Settings settings;
    settings.SettingsLocation = StorageLocation::kNowhere;
    SaveSettings(settings, drives_);
    EXPECT_FALSE(fs::exists(root_));
    EXPECT_EQ(ReadBytes(CurrentFile()), "old\r\n");
    EXPECT_EQ(NamesIn(current_), std::vector<std::string>{"Zeltrin.ini"});
}

TEST_F(SettingsFileTest, DriveRootLeavesTheCurrentDirectorysFileAlone) {
    WriteBytes(CurrentFile(), "old\r\n");
    Settings settings;
    settings.SettingsLocation = StorageLocation::kDriveRoot;
    SaveSettings(settings, drives_);
    EXPECT_EQ(ReadBytes(CurrentFile()), "old\r\n");
    EXPECT_EQ(ReadBytes(DriveRootFile()), kDefaultFile);
}

// Leaving the old file would undo the player's choice, since the probe looks in the drive root
// first.
TEST_F(SettingsFileTest, CurrentDirectoryMovesTheFileOutOfTheDriveRoot) {
    fs::create_directories(root_);
    WriteBytes(DriveRootFile(), "old\r\n");
    Settings settings = OwnSettings();
    settings.SettingsLocation = StorageLocation::kCurrentDirectory;
    SaveSettings(settings, drives_);
    EXPECT_FALSE(fs::exists(DriveRootFile()));
    EXPECT_EQ(ReadBytes(CurrentFile()), Lines(kOwnLines));
    EXPECT_EQ(ProbeSettingsLocation(drives_), StorageLocation::kCurrentDirectory);
}

// With both places in one folder, removing the drive root's copy would delete the file just
// written, so SaveSettings must leave it out in this case.
TEST_F(SettingsFileTest, CurrentDirectoryThatIsTheDriveRootKeepsTheFile) {
    const DriveMapping sameFolder(current_, current_);
    Settings settings = OwnSettings();
    settings.SettingsLocation = StorageLocation::kCurrentDirectory;
    SaveSettings(settings, sameFolder);
    EXPECT_EQ(ReadBytes(CurrentFile()), Lines(kOwnLines));
}

// The drive root's file may go only after the new one has been written. Removing it first would
// lose the settings when the write fails.
TEST_F(SettingsFileTest, FailedWriteToTheCurrentDirectoryKeepsTheDriveRootsFile) {
    fs::create_directories(root_);
    WriteBytes(DriveRootFile(), kDefaultFile);
    WriteBytes(folder_.Path() / "plain", "a file where a folder should be");
    // A path below a regular file cannot be created, whatever the user's rights, so this failure
    // also happens for root.
    const DriveMapping drives(root_, folder_.Path() / "plain" / "cwd");
    Settings settings = OwnSettings();
    settings.SettingsLocation = StorageLocation::kCurrentDirectory;
    EXPECT_THROW(SaveSettings(settings, drives), InOutError);
    EXPECT_EQ(ReadBytes(DriveRootFile()), kDefaultFile);
}

TEST_F(SettingsFileTest, DriveRootThatCannotBeCreatedIsReported) {
    WriteBytes(folder_.Path() / "plain", "a file where a folder should be");
    const DriveMapping drives(folder_.Path() / "plain" / "config", current_);
    Settings settings;
    settings.SettingsLocation = StorageLocation::kDriveRoot;
    EXPECT_THROW(SaveSettings(settings, drives), InOutError);
}

#ifdef __linux__
// Lets no file of this process grow beyond a few bytes, so that a write fails part-way as on a
// full disk; also for root, unlike permissions.
class ScopedFileSizeLimit {
  public:
    // Lowers the soft limit and keeps the hard one, so the old value can be restored without
    // privileges. The limit holds for the whole process, so keep the scope short.
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default the signal for exceeding the limit ends the process. Ignored, it lets the
        // write return an error that the code under test can handle.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit before the signal handling goes back, so no write meets the limit with the
    // default action in place.
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Makes a folder refuse new files: with the immutable flag, which binds root too, or else with
// its permissions. Locked() tells whether it worked on this file system.
class ScopedLockedFolder {
  public:
    // Either way only the folder's list of entries is frozen: names can't be added, removed or
    // renamed, but a file already there can still be opened and written.
    explicit ScopedLockedFolder(const fs::path& folder) : folder_(folder) {
        if (geteuid() == 0) {
            SetImmutable(true);
        } else {
            // Read and execute stay so that files in the folder can still be listed and opened;
            // the missing write permission is what refuses new ones.
            fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        }
    }
    // Must run before the fixture's TempFolder goes, as a locked folder's contents can't be
    // deleted and TempFolder ignores that error.
    ~ScopedLockedFolder() {
        if (geteuid() == 0) {
            SetImmutable(false);
        } else {
            fs::permissions(folder_, fs::perms::owner_all);
        }
    }
    // Tries to create a file, because the constructor does not report a lock that failed. The
    // probe file is removed again, so checks of the folder's names don't see it.
    bool Locked() const {
        const fs::path probe = folder_ / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) {
            return true;
        }
        ::close(fd);
        fs::remove(probe);
        return false;
    }

  private:
    // Reads the flags, changes one bit and writes them back, so the folder's other flags survive.
    // Failures are passed over here and show up in Locked().
    void SetImmutable(bool immutable) {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) {
            return;
        }
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }

    fs::path folder_;
};

// A folder that takes no new file cannot hold the new file beside the old one; a writable
// settings file in it is then written in place rather than not at all.
TEST_F(SettingsFileTest, WritableFileInALockedFolderIsWrittenInPlace) {
    WriteBytes(CurrentFile(), kDefaultFile);
    Settings settings = OwnSettings();
    settings.SettingsLocation = StorageLocation::kCurrentDirectory;
    {
        ScopedLockedFolder lock(current_);
        if (!lock.Locked()) {
            // Skipping returns from the test, and the destructor of lock still runs on the way
            // out.
            GTEST_SKIP() << "this file system cannot lock a folder";
        }
        SaveSettings(settings, drives_);
    }
    Settings loaded;
    EXPECT_EQ(LoadSettings(loaded, drives_), StorageLocation::kCurrentDirectory);
    EXPECT_EQ(loaded, settings);
    EXPECT_EQ(NamesIn(current_), std::vector<std::string>{"Zeltrin.ini"});
}

// A pipe would block the start until somebody writes to it, a device would never end.
TEST_F(SettingsFileTest, ProbeCountsOnlyRegularFiles) {
    fs::create_directories(root_);
    fs::create_symlink("/dev/zero", DriveRootFile());
    ASSERT_EQ(mkfifo(CurrentFile().c_str(), 0600), 0);
    Settings settings;
    // Both places are taken, one by a link to a device and one by a pipe, and neither counts as a
    // settings file.
    EXPECT_EQ(LoadSettings(settings, drives_), StorageLocation::kNowhere);
    EXPECT_EQ(settings, Settings{});
    WriteBytes(folder_.Path() / "kept.ini", Lines(kOwnLines));
    fs::remove(CurrentFile());
    fs::create_symlink(folder_.Path() / "kept.ini", CurrentFile());
    // A link is judged by its target, so this one to a regular file counts, while the device link
    // still in the drive root is passed over.
    EXPECT_EQ(LoadSettings(settings, drives_), StorageLocation::kCurrentDirectory);
    EXPECT_EQ(settings.CellSize, 20);
}

// Saving to a pipe or a device fails at once with the usual error, and the file is reported
// unsaved rather than lost; a link to a regular file is written through.
TEST_F(SettingsFileTest, SaveRefusesPipesAndDevices) {
    fs::create_directories(root_);
    fs::create_symlink("/dev/zero", DriveRootFile());
    ASSERT_EQ(mkfifo(CurrentFile().c_str(), 0600), 0);
    Settings settings = OwnSettings();
    for (const StorageLocation location :
         {StorageLocation::kDriveRoot, StorageLocation::kCurrentDirectory}) {
        SCOPED_TRACE(static_cast<int>(location));
        settings.SettingsLocation = location;
        try {
            SaveSettings(settings, drives_);
            // Unlike FAIL, this does not leave the test, so the second location is tried as well.
            ADD_FAILURE() << "saved";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.Code(), InOutError::kFileAccessDenied);
        }
    }
    // The pipe must not be replaced by a regular file of the same name.
    EXPECT_TRUE(fs::is_fifo(CurrentFile()));
    EXPECT_EQ(NamesIn(current_), std::vector<std::string>{"Zeltrin.ini"});

    fs::remove(CurrentFile());
    WriteBytes(folder_.Path() / "kept.ini", kDefaultFile);
    fs::create_symlink(folder_.Path() / "kept.ini", CurrentFile());
    // The location is still the current directory, left over from the loop's last round.
    SaveSettings(settings, drives_);
    // Moving a new file over the name would have replaced the link itself, so the link and its
    // target are both checked.
    EXPECT_TRUE(fs::is_symlink(CurrentFile()));
    EXPECT_EQ(ReadBytes(folder_.Path() / "kept.ini"), Lines(kOwnLines));
}

TEST_F(SettingsFileTest, WriteFailingPartWayLeavesTheOldFileWhole) {
    const std::string old = Lines(kOwnLines);
    fs::create_directories(root_);
    WriteBytes(DriveRootFile(), old);
    WriteBytes(CurrentFile(), old);
    Settings settings;
    for (const StorageLocation location :
         {StorageLocation::kDriveRoot, StorageLocation::kCurrentDirectory}) {
        SCOPED_TRACE(static_cast<int>(location));
        settings.SettingsLocation = location;
        {
            // In the default file 40 bytes are exactly the first six lines: 4 + 4 + 3 + 3 + 13 +
            // 13. The write therefore breaks off with fifteen lines missing.
            ScopedFileSizeLimit limit(40);
            EXPECT_THROW(SaveSettings(settings, drives_), InOutError);
        }
        // Both files are checked in both rounds: the target must not be cut short, and a failed
        // save to the current directory must not remove the drive root's copy.
        EXPECT_EQ(ReadBytes(DriveRootFile()), old);
        EXPECT_EQ(ReadBytes(CurrentFile()), old);
        EXPECT_EQ(NamesIn(root_), std::vector<std::string>{"Zeltrin.ini"});
        EXPECT_EQ(NamesIn(current_), std::vector<std::string>{"Zeltrin.ini"});
    }
}
#endif

TEST_F(SettingsFileTest, HintNamesTheFileOnlyWhenRunFromTheProgramsFolder) {
    EXPECT_EQ(CurrentDirectoryHint(drives_), "");
    WriteBytes(current_ / kProgramFileName, "program");
    // The settings file itself does not exist yet; the program's file in the current directory is
    // enough for the hint.
    EXPECT_EQ(CurrentDirectoryHint(drives_), CurrentFile().string());
}

}  // namespace
}  // namespace zeltrin
