/*
 * Checks that ReadFileBytes returns a file's whole content up to an inclusive size limit and
 * reports the rest through two exceptions: FileRefused for things it will not read, InOutError for
 * a missing file.
 */
#include "platform/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/in_out_error.h"
#include "test_support/temp_folder.h"

namespace zeltrin::platform {
namespace {

namespace fs = std::filesystem;
using zeltrin::test_support::TempFolder;
using zeltrin::test_support::WriteBytes;

TEST(ReadFileBytes, ReadsWholeFilesUpToTheLimit) {
    TempFolder folder;
    const std::string big(70000, 'x');  // more than one read's worth
    WriteBytes(folder.Path() / "big", big);
    WriteBytes(folder.Path() / "empty", "");
    EXPECT_EQ(ReadFileBytes(folder.Path() / "big", big.size()), big);
    EXPECT_EQ(ReadFileBytes(folder.Path() / "empty", 0), "");
    try {
        // The limit is one byte short. ADD_FAILURE only records a failure and does not throw, so
        // the test goes on if nothing was refused.
        ReadFileBytes(folder.Path() / "big", big.size() - 1);
        ADD_FAILURE() << "a byte over the limit was read";
    } catch (const FileRefused& refusal) {
        EXPECT_EQ(refusal.GetReason(), FileRefused::Reason::kTooBig);
    }
    try {
        ReadFileBytes(folder.Path() / "missing", 10);
        ADD_FAILURE() << "a missing file was read";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.Code(), InOutError::kFileNotFound);
    }
}

TEST(ReadFileBytes, RefusesFoldersPipesAndDevicesWithoutWaiting) {
    TempFolder folder;
    const fs::path pipe = folder.Path() / "pipe";
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that does not
    // guard against this would hang here instead of failing.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // nobody ever writes to it
    const struct {
        fs::path path;
        FileRefused::Reason reason;
    } cases[] = {
        {folder.Path(), FileRefused::Reason::kDirectory},
        {pipe, FileRefused::Reason::kNotRegularFile},
        {"/dev/zero", FileRefused::Reason::kNotRegularFile},  // would never end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        try {
            ReadFileBytes(c.path, 1000);
            ADD_FAILURE() << "read";
        } catch (const FileRefused& refusal) {
            EXPECT_EQ(refusal.GetReason(), c.reason);
        }
    }
}

}  // namespace
}  // namespace zeltrin::platform
