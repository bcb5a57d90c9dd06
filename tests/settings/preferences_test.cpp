#include "settings/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/in_out_error.h"
#include "test_support/temp_folder.h"

namespace zeltrin {
namespace {

namespace fs = std::filesystem;
using platform::DriveMapping;
using test_support::NamesIn;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

Preferences Chosen() {
    Preferences p;
    p.opponentLevel = 3;
    p.useBrain = true;
    p.brainPath = " /opt/engines/pbrain x\\y\nz\r ";
    p.brainTurnMs = 1500;
    p.markLastMove = true;
    p.computerStarts = true;
    p.levelScores[0] = {3, 1, 0};
    p.levelScores[3] = {0, 12, 1};
    p.programScores = {{"Pela 1.2", {1, 0, 2}}, {" Wine\\x\nY ", {0, 1, 0}}};
    return p;
}

TEST(PreferencesText, EveryValueComesBackAsWritten) {
    EXPECT_EQ(ParsePreferences(FormatPreferences(Chosen())), Chosen());
    EXPECT_EQ(ParsePreferences(FormatPreferences(Preferences{})), Preferences{});
}

TEST(PreferencesText, TheDefaultsAreWrittenAsAPlayerWouldReadThem) {
    EXPECT_EQ(FormatPreferences(Preferences{}),
              "# Zeltrin: the player's choices beyond the settings window\n"
              "opponent_level=0\n"
              "use_engine=false\n"
              "engine_path=\n"
              "engine_turn_ms=2000\n"
              "mark_last_move=false\n");
}

// Who starts and the record are written only when they are not the defaults: a file holds
// nothing a player has not met.
TEST(PreferencesText, TheLaterChoicesAreWrittenOnlyWhenMade) {
    Preferences p;
    p.levelScores[2] = {4, 0, 1};
    p.programScores = {{"Nula", {}}, {"Pela 1.2", {0, 2, 0}}};
    EXPECT_EQ(FormatPreferences(p),
              "# Zeltrin: the player's choices beyond the settings window\n"
              "opponent_level=0\n"
              "use_engine=false\n"
              "engine_path=\n"
              "engine_turn_ms=2000\n"
              "mark_last_move=false\n"
              "record_level=2 4 0 1\n"
              "record_program=0 2 0 Pela 1.2\n");
}

// A damaged file costs only the values it damaged.
TEST(PreferencesText, WhatCannotBeReadKeepsItsDefault) {
    struct Case {
        const char* name;
        std::string text;
        Preferences expected;
    };
    Preferences level2;
    level2.opponentLevel = 2;
    Preferences marked;
    marked.markLastMove = true;
    Preferences engine;
    engine.useBrain = true;
    engine.brainPath = "/usr/games/pbrain";
    Preferences levelScored;
    levelScored.levelScores[2] = {4, 0, 1};
    Preferences programScored;
    programScored.programScores = {{"Pela 1.2", {0, 2, 0}}};
    const Case cases[] = {
        {"empty", "", Preferences{}},
        {"binary junk", std::string("\0\xff\x01=\x02\n=\n", 9), Preferences{}},
        {"level out of range", "opponent_level=5\nmark_last_move=true\n", marked},
        {"negative level", "opponent_level=-1\n", Preferences{}},
        {"level with junk after it", "opponent_level=2x\n", Preferences{}},
        {"huge number", "engine_turn_ms=99999999999999999999\n", Preferences{}},
        {"turn too short", "engine_turn_ms=5\n", Preferences{}},
        {"word not a boolean", "mark_last_move=yes\n", Preferences{}},
        {"unknown keys and comments", "# x\ncolour=red\nopponent_level=2\n", level2},
        {"blanks and CR LF", "  opponent_level = 2 \r\n", level2},
        {"no line end at the end", "mark_last_move=true", marked},
        {"last value wins", "opponent_level=1\nopponent_level=2\n", level2},
        {"an engine without a path is not used", "use_engine=true\n", Preferences{}},
        {"an engine with a path", "use_engine=true\nengine_path=/usr/games/pbrain\n", engine},
        {"who starts not a boolean", "computer_starts=1\n", Preferences{}},
        {"a record of no level", "record_level=5 1 1 1\nrecord_level=x 1 1 1\n", Preferences{}},
        {"a record short of a number", "record_level=1 1 1\nrecord_program=1 1 1\n", Preferences{}},
        {"a negative record", "record_level=1 -1 1 1\n", Preferences{}},
        {"a record with more after it", "record_level=1 1 1 1 1\n", Preferences{}},
        {"a program's record without a name", "record_program=1 2 3 \n", Preferences{}},
        {"the later of two records of a level", "record_level=2 9 9 9\nrecord_level=2 4 0 1\n",
         levelScored},
        {"the later of two records of a program",
         "record_program=1 1 1 Pela 1.2\nrecord_program=0 2 0 Pela 1.2\n", programScored},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParsePreferences(c.text), c.expected) << c.name;
    }
}

class PreferencesFileTest : public ::testing::Test {
  protected:
    TempFolder folder;
    fs::path config = folder.Path() / "config";
    DriveMapping drives{config, folder.Path()};
};

TEST_F(PreferencesFileTest, SavedPreferencesLoadAgainBesideTheSettingsFile) {
    SavePreferences(Chosen(), drives);  // the configuration folder does not exist yet
    EXPECT_EQ(NamesIn(config), std::vector<std::string>{"Zeltrin-preferences.ini"});
    EXPECT_EQ(LoadPreferences(drives), Chosen());
}

TEST_F(PreferencesFileTest, NoFileOrAnUnreadableOneGivesTheDefaultsSilently) {
    EXPECT_EQ(LoadPreferences(drives), Preferences{});
    fs::create_directories(config / "Zeltrin-preferences.ini");  // a folder in its place
    EXPECT_EQ(LoadPreferences(drives), Preferences{});
}

TEST_F(PreferencesFileTest, AFileTooLargeForPreferencesGivesTheDefaults) {
    fs::create_directories(config);
    WriteBytes(config / "Zeltrin-preferences.ini",
               "opponent_level=2\n" + std::string(100 * 1024, '#'));
    EXPECT_EQ(LoadPreferences(drives), Preferences{});
}

TEST_F(PreferencesFileTest, AFailedWriteRaisesAndLeavesTheOldFile) {
    SavePreferences(Chosen(), drives);
    const std::string before = ReadBytes(config / "Zeltrin-preferences.ini");
    // A configuration folder that is a file: nothing can be written into it.
    const DriveMapping blocked{config / "Zeltrin-preferences.ini", folder.Path()};
    EXPECT_THROW(SavePreferences(Preferences{}, blocked), platform::InOutError);
    EXPECT_EQ(ReadBytes(config / "Zeltrin-preferences.ini"), before);
}

}  // namespace
}  // namespace zeltrin
