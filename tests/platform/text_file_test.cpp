/*
 * Runs TextFile against real files in a temporary folder and compares the bytes on disk, the names
 * left in the folder and the InOutError raised with what is expected. Writing goes through
 * CreateForWriting, the write calls and Close, and the target shows the new contents after Close.
 * Reading goes through OpenForReading or TryOpenForReading, then ReadInteger or ReadWord, with
 * NextLine between the lines. The last test opens no file and checks how system error numbers turn
 * into codes and texts.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/in_out_error.h"
#include "test_support/temp_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zeltrin::platform {
namespace {

namespace fs = std::filesystem;
using zeltrin::test_support::NamesIn;
using zeltrin::test_support::ReadBytes;
using zeltrin::test_support::TempFolder;
using zeltrin::test_support::WriteBytes;

class TextFileTest : public ::testing::Test {
  protected:
    fs::path In(const std::string& name) const { return folder_.Path() / name; }

    // GoogleTest builds a new fixture for each test, so each has its own TempFolder object and
    // names such as a.ini can be used again.
    TempFolder folder_;
};

TEST_F(TextFileTest, WritesValuesWithLineEndsAndReadsThemBack) {
    TextFile file;
    file.CreateForWriting(In("a.ini"));
    file.WriteInteger(-2147483640);
    file.WriteInteger(18);
    file.WriteString("Sam");
    file.WriteBoolean(true);
    file.WriteBoolean(false);
    file.Close();
    // The raw bytes are compared before anything is read back, so a mistake shared by the writing
    // and the reading side cannot cancel itself out. Each value ends with CR LF, whatever the
    // platform's own line end is.
    EXPECT_EQ(ReadBytes(In("a.ini")), "-2147483640\r\n18\r\nSam\r\nTRUE\r\nFALSE\r\n");

    file.OpenForReading(In("a.ini"));
    EXPECT_EQ(file.ReadInteger(), -2147483640);
    file.NextLine();
    EXPECT_EQ(file.ReadInteger(), 18);
    file.NextLine();
    EXPECT_EQ(file.ReadWord(), "Sam");
    // ReadWord leaves the line end where it is. Had it already moved past it, this NextLine would
    // drop the TRUE line and the next word would be FALSE.
    file.NextLine();
    EXPECT_EQ(file.ReadWord(), "TRUE");
    file.Close();
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(TextFileTest, ReadsAFileLargerThanOneBuffer) {
    // The blanks put the number at offset 10000, and the 5000 letters are more than a word may
    // hold, so ReadWord gives back kMaxWordLength of them.
    WriteBytes(In("big.ini"), std::string(10000, ' ') + "42\r\n" + std::string(5000, 'x'));
    TextFile file;
    file.OpenForReading(In("big.ini"));
    EXPECT_EQ(file.ReadInteger(), 42);
    file.NextLine();
    EXPECT_EQ(file.ReadWord().size(), TextReader::kMaxWordLength);
}

// Gigabytes of zeros (a sparse file, so it costs no disk) read as an empty file: the reading
// stops long before the digit at the end.
TEST_F(TextFileTest, HugeFileIsReadOnlyAsFarAsTheTextLimit) {
    // 4 << 30 is 4294967296, one more than 32 bits can hold, so the shift has to be done in the
    // wide type. The file is first stretched to one byte less, and the appended digit makes up the
    // exact size.
    const std::uintmax_t size = std::uintmax_t{4} << 30;
    WriteBytes(In("huge.ini"), "");
    fs::resize_file(In("huge.ini"), size - 1);
    // The stream is a temporary, destroyed at the end of this statement, so the digit is written
    // out before the size is checked.
    std::ofstream(In("huge.ini"), std::ios::binary | std::ios::app) << '7';
    ASSERT_EQ(fs::file_size(In("huge.ini")), size);
    TextFile file;
    file.OpenForReading(In("huge.ini"));
    // Zero bytes count as blanks. ReadInteger skips them up to the text limit and returns 0, as it
    // does at the end of any text, without an error.
    EXPECT_EQ(file.ReadInteger(), 0);
    file.NextLine();
    EXPECT_EQ(file.ReadWord(), "");
    EXPECT_TRUE(file.Reader().AtEnd());
}

TEST_F(TextFileTest, OldContentsStayUntilTheNewFileIsClosed) {
    WriteBytes(In("a.ini"), "old\r\n");
    // Sets a known mode, independent of the umask, for the check at the end: the replacing file
    // has to take over the permissions of the one it replaces.
    fs::permissions(In("a.ini"), fs::perms::owner_read | fs::perms::owner_write);
    {
        TextFile abandoned;
        abandoned.CreateForWriting(In("a.ini"));
        abandoned.WriteString("half");
        EXPECT_EQ(ReadBytes(In("a.ini")), "old\r\n");
    }  // destroyed without Close, as when a write fails part-way
    EXPECT_EQ(ReadBytes(In("a.ini")), "old\r\n");
    // The abandoned writing must leave no second file behind, so the whole folder is listed and
    // not just a.ini looked at.
    EXPECT_EQ(NamesIn(folder_.Path()), (std::vector<std::string>{"a.ini"}));

    TextFile file;
    file.CreateForWriting(In("a.ini"));
    file.WriteString("new");
    file.Close();
    EXPECT_EQ(ReadBytes(In("a.ini")), "new\r\n");
    EXPECT_EQ(NamesIn(folder_.Path()), (std::vector<std::string>{"a.ini"}));
    EXPECT_EQ(fs::status(In("a.ini")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(TextFileTest, WritingThroughALinkReplacesTheLinkedFile) {
    WriteBytes(In("real.ini"), "old\r\n");
    fs::create_symlink(In("real.ini"), In("link.ini"));
    TextFile file;
    file.CreateForWriting(In("link.ini"));
    file.WriteString("new");
    file.Close();
    // Replacing by the given name would put a plain file in the link's place and leave real.ini
    // old. The link has to survive and its target has to change.
    EXPECT_TRUE(fs::is_symlink(In("link.ini")));
    EXPECT_EQ(ReadBytes(In("real.ini")), "new\r\n");
}

TEST_F(TextFileTest, DeleteRemovesOnlyFiles) {
    WriteBytes(In("a.ini"), "x");
    TextFile::Delete(In("a.ini"));
    EXPECT_FALSE(fs::exists(In("a.ini")));

    // The folder is empty on purpose: std::filesystem::remove would delete an empty directory
    // without complaint, so the refusal has to come from Delete itself.
    fs::create_directory(In("folder"));
    EXPECT_THROW(TextFile::Delete(In("folder")), InOutError);
    EXPECT_TRUE(fs::exists(In("folder")));
}

TEST_F(TextFileTest, ProbeOfAMissingFileOrAFolderIsSilent) {
    fs::create_directory(In("folder"));
    TextFile file;
    // A failed probe returns false instead of throwing and leaves the object usable: the same
    // TextFile opens a.ini afterwards.
    EXPECT_FALSE(file.TryOpenForReading(In("missing.ini")));
    EXPECT_FALSE(file.TryOpenForReading(In("folder")));
    WriteBytes(In("a.ini"), "7");
    EXPECT_TRUE(file.TryOpenForReading(In("a.ini")));
    EXPECT_EQ(file.ReadInteger(), 7);
}

TEST_F(TextFileTest, FailuresCarryTheRunTimesTexts) {
    fs::create_directory(In("folder"));
    WriteBytes(In("plain"), "x");
    // One failing call. The operation gets a newly made, unopened TextFile; code is compared with
    // InOutError::Code and text with what().
    struct Case {
        const char* name;
        std::function<void(TextFile&)> operation;
        int code;
        std::string text;
    };
    // ENOTDIR has no text of its own, so code and text both carry the system's number. It is built
    // from the constant because the number depends on the platform.
    const Case cases[] = {
        {"open missing", [&](TextFile& f) { f.OpenForReading(In("missing.ini")); }, 2,
         "File not found"},
        {"open folder", [&](TextFile& f) { f.OpenForReading(In("folder")); }, 5,
         "File access denied"},
        {"create over folder", [&](TextFile& f) { f.CreateForWriting(In("folder")); }, 5,
         "File access denied"},
        {"create under a file", [&](TextFile& f) { f.CreateForWriting(In("plain") / "a.ini"); },
         ENOTDIR, "I/O error " + std::to_string(ENOTDIR)},
        {"delete missing", [&](TextFile&) { TextFile::Delete(In("missing.ini")); }, 2,
         "File not found"},
        {"read unopened", [](TextFile& f) { f.ReadInteger(); }, 104, "File not open for input"},
        {"write unopened", [](TextFile& f) { f.WriteInteger(1); }, 105, "File not open for output"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextFile file;
        try {
            c.operation(file);
            // ADD_FAILURE records the failure and goes on with the next case, where FAIL would
            // leave the whole test.
            ADD_FAILURE() << "no error";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.Code(), c.code);
            EXPECT_EQ(error.what(), c.text);
        }
        EXPECT_FALSE(file.IsOpen());
    }
    // The folder holds just what the test put there, so the refused creations left nothing behind
    // and removed nothing.
    EXPECT_EQ(NamesIn(folder_.Path()), (std::vector<std::string>{"folder", "plain"}));
}

#ifndef _WIN32
// A pipe would hold the program until somebody came to its other end, and a device would take
// the settings and keep nothing, so neither is opened, whether named directly or through a
// link; the pipe with a reader shows that the refusal does not rely on the open failing.
TEST_F(TextFileTest, PipesAndDevicesAreRefusedWithoutWaiting) {
    ASSERT_EQ(mkfifo(In("pipe").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(In("read pipe").c_str(), 0600), 0);
    // Without O_NONBLOCK this open would itself wait for a writer. With a reader present, opening
    // the pipe for writing would succeed at once.
    const int reader = ::open(In("read pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    fs::create_symlink(In("pipe"), In("link to pipe"));
    fs::create_symlink("/dev/zero", In("link to zero"));
    for (const fs::path& path : {In("pipe"), In("read pipe"), In("link to pipe"),
                                 In("link to zero"), fs::path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        TextFile file;
        try {
            file.CreateForWriting(path);
            ADD_FAILURE() << "written";
        } catch (const InOutError& error) {
            EXPECT_STREQ(error.what(), "File access denied");
        }
        EXPECT_FALSE(file.IsOpen());
        EXPECT_THROW(file.OpenForReading(path), InOutError);
        EXPECT_FALSE(file.TryOpenForReading(path));
    }
    char byte = 0;
    // With no writer connected and nothing in the pipe, read returns 0. A byte written and left
    // behind would make it return 1.
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing went into the pipe";
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(In("pipe")));
    EXPECT_EQ(NamesIn(folder_.Path()),
              (std::vector<std::string>{"link to pipe", "link to zero", "pipe", "read pipe"}));
}
#endif

// Several system errors share one code: EACCES, EPERM, EISDIR and EROFS all become 5. Those
// without a text of their own keep their number, so EFBIG gives EFBIG as the code and "I/O error"
// with that number. A std::error_code for a full disk must end in the same text as ENOSPC.
TEST(InOutErrorTest, SystemErrorsMapToTheRunTimesTexts) {
    const struct {
        int systemError;
        int code;
        std::string text;
    } cases[] = {
        {ENOENT, 2, "File not found"},
        {EACCES, 5, "File access denied"},
        {EPERM, 5, "File access denied"},
        {EISDIR, 5, "File access denied"},
        {EROFS, 5, "File access denied"},
        {ENOSPC, 101, "Disk full"},
        // EIO may be 5 like "File access denied"; it must still read as the system's error.
        {EIO, EIO, "I/O error " + std::to_string(EIO)},
        {EFBIG, EFBIG, "I/O error " + std::to_string(EFBIG)},
    };
    for (const auto& c : cases) {
        const InOutError error = InOutError::FromErrno(c.systemError);
        EXPECT_EQ(error.Code(), c.code) << c.text;
        EXPECT_EQ(error.what(), c.text);
    }
    EXPECT_STREQ(
        InOutError::FromErrorCode(std::make_error_code(std::errc::no_space_on_device)).what(),
        "Disk full");
}

}  // namespace
}  // namespace zeltrin::platform
