#include "opened_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>

#include "test_support/temp_folder.h"

namespace zeltrin::platform {
namespace {

namespace fs = std::filesystem;
using Access = OpenedFile::Access;
using Kind = OpenedFile::Kind;

#ifndef _WIN32
// What the text files and the whole-file reader open, each without waiting: whatever the name
// turns out to be is learnt from the open file.
TEST(OpenedFileTest, TellsWhatWasOpenedWithoutWaitingForAnybody) {
    const test_support::TempFolder folder;
    const fs::path plain = folder.Path() / "plain";
    const fs::path pipe = folder.Path() / "pipe";
    test_support::WriteBytes(plain, "12345");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // nobody ever comes to its other end
    const struct {
        const char* name;
        fs::path path;
        Access access;
        bool open;
        int error;
        Kind kind;
    } cases[] = {
        {"a file", plain, Access::kRead, true, 0, Kind::kRegular},
        {"a file to write", plain, Access::kWrite, true, 0, Kind::kRegular},
        {"a folder", folder.Path(), Access::kRead, true, 0, Kind::kDirectory},
        {"a folder to write", folder.Path(), Access::kWrite, false, EISDIR, Kind::kOther},
        {"a pipe", pipe, Access::kRead, true, 0, Kind::kOther},
        {"a pipe to write", pipe, Access::kWrite, false, ENXIO, Kind::kOther},
        {"a device", "/dev/zero", Access::kRead, true, 0, Kind::kOther},
        {"nothing", folder.Path() / "missing", Access::kRead, false, ENOENT, Kind::kOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenedFile file(c.path, c.access);
        EXPECT_EQ(file.IsOpen(), c.open);
        EXPECT_EQ(file.Error(), c.error);
        EXPECT_EQ(file.GetKind(), c.kind);
    }
    EXPECT_EQ(OpenedFile(plain, Access::kRead).Size(), 5);
}

TEST(OpenedFileTest, ClosesWhatItOpenedUnlessReleased) {
    const test_support::TempFolder folder;
    test_support::WriteBytes(folder.Path() / "plain", "x");
    int closed = -1;
    {
        const OpenedFile file(folder.Path() / "plain", Access::kRead);
        closed = file.Descriptor();
    }
    EXPECT_EQ(fcntl(closed, F_GETFD), -1) << "closed with the object";
    int kept = -1;
    {
        OpenedFile file(folder.Path() / "plain", Access::kRead);
        kept = file.Release();
        EXPECT_FALSE(file.IsOpen());
    }
    ASSERT_GE(kept, 0);
    EXPECT_NE(fcntl(kept, F_GETFD) & FD_CLOEXEC, 0) << "open, and not handed to other programs";
    close(kept);
}
#endif

}  // namespace
}  // namespace zeltrin::platform
