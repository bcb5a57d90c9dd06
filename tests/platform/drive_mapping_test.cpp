/*
 * Checks how file names in the game's drive-letter style turn into paths of the host system. A
 * DriveMapping holds two folders: names on drive C go below its drive root, and other relative
 * names below its current directory. Plain resolving is tested on folders that need not exist,
 * writing on temporary ones, and the system's own choice of folders by changing environment
 * variables.
 */
#include "platform/drive_mapping.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/in_out_error.h"
#include "test_support/temp_folder.h"

namespace zeltrin::platform {
namespace {

namespace fs = std::filesystem;
using zeltrin::test_support::TempFolder;
using zeltrin::test_support::WriteBytes;

TEST(DriveMappingTest, ResolvesTheGamesNames) {
    const DriveMapping drives("/config", "/work/game");
    // The drive letter's case and the direction of the slashes make no difference, and a path that
    // is already absolute passes through unchanged.
    const struct {
        const char* name;
        fs::path expected;
    } cases[] = {
        {"C:\\Zeltrin.ini", "/config/Zeltrin.ini"},
        {"c:/Zeltrin.ini", "/config/Zeltrin.ini"},
        {"Zeltrin.ini", "/work/game/Zeltrin.ini"},
        {"sub\\Zeltrin.ini", "/work/game/sub/Zeltrin.ini"},
        {"/etc/Zeltrin.ini", "/etc/Zeltrin.ini"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drives.Resolve(c.name), c.expected) << c.name;
    }
    EXPECT_EQ(DriveMapping("/config", "/work/game/../other/.").FullPathName("Zeltrin.ini"),
              "/work/other/Zeltrin.ini");
}

// A relative name leaves its missing folder missing, whereas a name on drive C creates the whole
// chain, here both home and .config.
TEST(DriveMappingTest, WritingCreatesTheDriveRootOnly) {
    TempFolder folder;
    const DriveMapping drives(folder.Path() / "home" / ".config", folder.Path() / "cwd");
    EXPECT_EQ(drives.ResolveForWriting("Zeltrin.ini"), folder.Path() / "cwd" / "Zeltrin.ini");
    EXPECT_FALSE(fs::exists(folder.Path() / "cwd"));

    EXPECT_EQ(drives.ResolveForWriting("C:\\Zeltrin.ini"),
              folder.Path() / "home" / ".config" / "Zeltrin.ini");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "home" / ".config"));
}

TEST(DriveMappingTest, DriveRootThatCannotBeCreatedIsAnInOutError) {
    TempFolder folder;
    // A file stands where the folder home would have to be, so .config cannot be created below it.
    // The failure must arrive as an InOutError.
    WriteBytes(folder.Path() / "home", "a file, not a folder");
    const DriveMapping drives(folder.Path() / "home" / ".config", folder.Path());
    EXPECT_THROW(drives.ResolveForWriting("C:\\Zeltrin.ini"), InOutError);
}

#ifndef _WIN32
// Sets environment variables for one test and puts the old values back.
class EnvironmentTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Restore("HOME", home_);
        Restore("XDG_CONFIG_HOME", config_);
    }

    // Copies the value, as the pointer from getenv may go stale once the variable is set again. An
    // unset variable gives nullopt, which keeps it apart from an empty one.
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    // Read while the fixture is constructed, before the test body changes anything, so TearDown
    // has the original values to put back.
    std::optional<std::string> home_ = Get("HOME");
    std::optional<std::string> config_ = Get("XDG_CONFIG_HOME");
};

TEST_F(EnvironmentTest, DriveRootIsTheUsersConfigurationFolder) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/elsewhere/config", 1);
    EXPECT_EQ(DriveMapping::ForThisSystem().DriveRoot(), "/elsewhere/config");

    setenv("XDG_CONFIG_HOME", "relative/config", 1);  // only an absolute one counts
    EXPECT_EQ(DriveMapping::ForThisSystem().DriveRoot(), "/home/player/.config");

    unsetenv("XDG_CONFIG_HOME");
    const DriveMapping drives = DriveMapping::ForThisSystem();
    EXPECT_EQ(drives.DriveRoot(), "/home/player/.config");
    EXPECT_EQ(drives.CurrentDirectory(), fs::current_path());
}
#endif

}  // namespace
}  // namespace zeltrin::platform
