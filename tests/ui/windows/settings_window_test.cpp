/*
 * Works the settings window as a player would and checks what reaches the game, the settings and
 * the file. OpenSettings() fills the controls from the settings; OK stores them and starts a new
 * game, while Storno or closing the window keeps the game. Returning to the main window activates
 * it, so Byl3 must be set for one activation to keep the game and be cleared by it. The file is
 * written by Konec, and the tests that need stored values save and Restart(), or write the file
 * before Start().
 */
#include "ui/windows/settings_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdint>
#include <limits>
#include <string>

#include "settings/settings_format.h"
#include "test_support/program_fixture.h"

namespace zeltrin {
namespace {

using platform::Color;
using test_support::kCellPixel;
using test_support::kCrossPixel;
using test_support::kGridPixel;

// What each aggressiveness level says to the player, written out as the game has always shown
// it, misspellings included: a change to the table is a change the player sees.
const char* const kAggressivenessCaptions[] = {
    "stoprocentní obrana",
    "velice silná obrana",
    "intenzivní obrana",
    "přiměřená kombinace (doporučeno)",
    "výce obrana než útok",
    "výce obrana než útok",
    "opatrnosti není nikdy na zbyt",
    "dvakrát měř, jdnou řež",
    "opatrný útok",
    "hlavní je útok",
    "silný útok",
    "intenzivní útok",
    "intenzivní útok",
    "jako tank, dkokuď to jde, tak jede",
    "útok s minimální obranou",
    "stoprocentní útok (nulová obtížnost)",
};

// Adds the expected caption of a level and typing into a number field as a user does it.
class SettingsWindowTest : public test_support::ProgramTest {
  protected:
    static QString Caption(int level) {
        // Levels run from 1 to 16 and the table from 0 to 15, so level 4 reads entry 3, "přiměřená
        // kombinace (doporučeno)".
        return QString::fromUtf8(kAggressivenessCaptions[level - 1]);
    }
    // The click gives the field the focus and selecting all makes the typed text replace the old
    // number. The field keeps the focus afterwards; its correction comes when another control
    // takes it.
    void Type(platform::SpinEdit& field, const QString& text) {
        QTest::mouseClick(&field.Edit(), Qt::LeftButton);
        field.Edit().selectAll();
        QTest::keyClicks(&field.Edit(), text);
    }
};

TEST_F(SettingsWindowTest, FirstOpeningShowsTheDefaultsAndDrawsThePreviews) {
    Start();
    OpenSettings();
    EXPECT_EQ(okno2->windowTitle(), QStringLiteral("Nastavení"));
    EXPECT_EQ(okno2->VelPo.Text(), QStringLiteral("18"));
    EXPECT_EQ(okno2->Poli.Text(), QStringLiteral("19"));
    EXPECT_EQ(okno2->ObtiznostT.Position(), 4);
    EXPECT_EQ(okno2->ObtiznostL.text(), Caption(4));
    EXPECT_TRUE(okno2->Sami.isChecked());
    EXPECT_TRUE(okno2->ZTahy.isChecked());
    EXPECT_TRUE(okno2->Nika.isChecked());
    EXPECT_EQ(okno2->OOO.toolTip(), QStringLiteral("Barva kolečka"));
    EXPECT_EQ(okno2->NaC.toolTip(), QString::fromStdString((driveRoot / "Zeltrin.ini").string()));

    for (const platform::Image* preview : {&okno2->Policko, &okno2->Krize, &okno2->Koloa}) {
        // The control is 18 pixels wide while its bitmap stays 30 wide, so a bitmap's size says
        // nothing about the cell size shown.
        EXPECT_EQ(preview->size(), QSize(18, 18));
        ASSERT_NE(preview->GetBitmap(), nullptr);
        EXPECT_EQ(preview->GetBitmap()->Width(), 30) << "made while the field showed 30";
    }
    const platform::Bitmap& cell = *okno2->Policko.GetBitmap();
    EXPECT_EQ(cell.Pixel(0, 5), kGridPixel);
    // The middle of an 18 pixel preview is 18 / 2 = 9; pixel (4, 4) lies between that line and the
    // one at 0.
    EXPECT_EQ(cell.Pixel(9, 5), kGridPixel) << "the grid line through the middle";
    EXPECT_EQ(cell.Pixel(4, 4), kCellPixel);
    const platform::Bitmap& cross = *okno2->Krize.GetBitmap();
    // (2, 2) and (15, 2) lie on the two strokes of the cross. (16, 16) is further along the first
    // diagonal, past the end of the stroke, and shows the cell's colour.
    EXPECT_EQ(cross.Pixel(2, 2), kCrossPixel);
    EXPECT_EQ(cross.Pixel(15, 2), kCrossPixel);
    EXPECT_EQ(cross.Pixel(16, 16), kCellPixel);
}

TEST_F(SettingsWindowTest, DesignAggressivenessKeepsTheDesignText) {
    Start();
    // Level 12 is set before the window opens. The label then shows words that are not in the
    // caption table, and the first change of level replaces them with the table's.
    okno1->GetSettings().Aggressiveness = 12;
    OpenSettings();
    EXPECT_EQ(okno2->ObtiznostL.text(), QStringLiteral("pro ty nejgeniálnější"));
    okno2->ObtiznostT.setFocus();
    // One step to the right goes from 12 to 13; the label and the number field must both follow
    // the slider.
    QTest::keyClick(&okno2->ObtiznostT, Qt::Key_Right);
    EXPECT_EQ(okno2->ObtiznostL.text(), Caption(13));
    EXPECT_EQ(okno2->ObtiznostS.Value(), 13);
}

TEST_F(SettingsWindowTest, EveryAggressivenessLevelShowsItsCaption) {
    Start();
    OpenSettings();
    for (int level = 1; level <= 16; ++level) {
        // Setting the number field must move the slider and the caption along. The window opens at
        // level 4 and the loop starts at 1, so each step really changes the value.
        okno2->ObtiznostS.SetValue(level);
        EXPECT_EQ(okno2->ObtiznostT.Position(), level);
        EXPECT_EQ(okno2->ObtiznostL.text(), Caption(level)) << "level " << level;
    }
}

TEST_F(SettingsWindowTest, OkStartsANewGameWithTheNewSettings) {
    Start();
    ClickCell(1, 1);
    OpenSettings();
    Type(okno2->Poli, QStringLiteral("9"));
    Type(okno2->VelPo, QStringLiteral("20"));
    Click(okno2->Dvai);
    okno2->ZTahy.setChecked(false);
    // The colour dialog takes its answer from this queue, so it is filled before the click that
    // opens the dialog.
    dialogs.colorAnswers.push_back(Color(0xFF0000u));
    Click(okno2->XXX);
    Click(okno2->OK);

    // A reference to the live settings, so it shows what OK has stored.
    const Settings& settings = okno1->GetSettings();
    EXPECT_EQ(settings.BoardSize, 9);
    EXPECT_EQ(settings.CellSize, 20);
    EXPECT_EQ(settings.GameMode, GameKind::kTwoPlayers);
    EXPECT_EQ(settings.CrossColor, Color(0xFF0000u));
    EXPECT_FALSE(okno2->isVisible());
    EXPECT_EQ(application.ActiveForm(), okno1.get());
    // 9 cells of 20 pixels and the closing line: 9 * 20 + 1 = 181.
    EXPECT_EQ(okno1->Pole.size(), QSize(181, 181));
    EXPECT_TRUE(okno1->Tahy.isHidden());
    EXPECT_EQ(okno1->Engine().Cells(1, 1), kNoSide) << "a new game";
    ClickCell(5, 5);
    // Cell 5 starts at 4 * 20 = 80, and 82 is on the first stroke. Color has blue in its high
    // byte, while the pixel is written as alpha, red, green, blue, so 0xFF0000 shows as
    // 0xFF0000FF.
    EXPECT_EQ(BoardPixel(82, 82), 0xFF0000FFu) << "a blue cross";
    EXPECT_EQ(okno1->Engine().SideToMove(), kCircle) << "two players: no reply";
}

TEST_F(SettingsWindowTest, OkStoresTypedNumbersBroughtIntoRange) {
    Start();
    OpenSettings();
    // 40 is above the largest board and becomes 26. The correction happens when the next Type()
    // clicks into another field and takes the focus away.
    Type(okno2->Poli, QStringLiteral("40"));
    // The text has no number in it and counts as the smallest cell size, 1. This field still has
    // the focus when the previews are checked, so they follow the text before it is corrected.
    Type(okno2->VelPo, QStringLiteral("px"));
    EXPECT_EQ(okno2->Poli.Text(), QStringLiteral("26")) << "corrected when the focus left";
    EXPECT_EQ(okno2->Policko.size(), QSize(1, 1)) << "the previews follow the typed value";
    Click(okno2->OK);
    EXPECT_EQ(okno1->GetSettings().BoardSize, 26);
    EXPECT_EQ(okno1->GetSettings().CellSize, 1);
}

TEST_F(SettingsWindowTest, StornoKeepsTheSettingsTheGameAndItsBlinking) {
    Start();
    WinWithCrossesInRowOne();
    const QStringList moves = Moves();
    OpenSettings();
    dialogs.colorAnswers.push_back(Color(0xFF0000u));
    Click(okno2->XXX);
    EXPECT_EQ(okno2->XXX.GetColor(), Color(0xFF0000u));
    // An empty answer stands for a cancelled colour dialog; the button must then keep its white.
    dialogs.colorAnswers.push_back(std::nullopt);
    Click(okno2->PolPo);
    EXPECT_EQ(okno2->PolPo.GetColor(), Color(0xFFFFFFu)) << "a cancelled dialog changes nothing";
    Click(okno2->NaC);
    Click(okno2->Storno);

    EXPECT_FALSE(okno2->isVisible());
    // Color(255) is 0x0000FF, red. The button showed the new colour, but nothing goes into the
    // settings before OK.
    EXPECT_EQ(okno1->GetSettings().CrossColor, Color(255));
    EXPECT_EQ(okno1->GetSettings().SettingsLocation, StorageLocation::kNowhere);
    EXPECT_EQ(Moves(), moves);
    EXPECT_TRUE(okno1->Blikac.Enabled());
    // Storno returns to the main window, whose activation would start a new game; the skip
    // prevents that once and must not remain for a later activation.
    EXPECT_FALSE(okno1->Byl3.isChecked()) << "the skip is used up";

    OpenSettings();
    EXPECT_EQ(okno2->XXX.GetColor(), Color(255)) << "the old colour again";
    // The colours are filled in again from the settings at each opening, the storage choice is
    // not. It reaches the settings with the next OK, as the last check shows.
    EXPECT_TRUE(okno2->NaC.isChecked()) << "a storage choice survives Storno";
    Click(okno2->OK);
    EXPECT_EQ(okno1->GetSettings().SettingsLocation, StorageLocation::kDriveRoot);
}

// A desktop may close the settings window from outside (a task bar, a window list) without
// giving it the focus first. Closing it keeps the game, as "Storno" does, and leaves no skip
// behind for a "Nová Hra" to swallow.
TEST_F(SettingsWindowTest, ClosingTheActiveSettingsWindowKeepsTheGameAsStornoDoes) {
    Start();
    ClickCell(1, 1);
    const QStringList moves = Moves();
    OpenSettings();
    // The settings window is active here, so closing it activates the main window, and that
    // activation uses up the skip.
    okno2->Close();
    EXPECT_FALSE(okno2->isVisible());
    EXPECT_EQ(application.ActiveForm(), okno1.get());
    EXPECT_EQ(Moves(), moves);
    EXPECT_FALSE(okno1->Byl3.isChecked()) << "the skip is used up";
}

TEST_F(SettingsWindowTest, ClosingTheSettingsWindowFromOutsideLeavesNoSkipBehind) {
    Start();
    OpenSettings();
    // Two turns against the computer follow, hence four moves. The main window is active by then.
    ClickCell(1, 1);  // activates the main window, which starts a new game, then plays
    ClickCell(3, 3);
    const QStringList moves = Moves();
    ASSERT_EQ(moves.size(), 4);
    // Closing an inactive window brings no activation of the main window. A skip set now would
    // stay pending, and the next "Nová Hra" would keep the game instead of starting one.
    okno2->Close();
    EXPECT_FALSE(okno2->isVisible());
    EXPECT_EQ(Moves(), moves) << "closing changes nothing on the board";
    EXPECT_FALSE(okno1->Byl3.isChecked());
    Click(okno1->NovaHra);
    EXPECT_TRUE(Moves().isEmpty()) << "the first Nová Hra starts a new game";
    EXPECT_EQ(okno1->Engine().Cells(1, 1), kNoSide);
}

TEST_F(SettingsWindowTest, ChosenSettingsComeBackAtTheNextStart) {
    Start();
    OpenSettings();
    Click(okno2->AktAdr);
    Type(okno2->Poli, QStringLiteral("15"));
    Type(okno2->VelPo, QStringLiteral("22"));
    Type(okno2->VelKr, QStringLiteral("3"));
    Type(okno2->ObtiznostS, QStringLiteral("9"));
    Click(okno2->Pci);
    okno2->ZTahy.setChecked(false);
    // The answers are used in order: the first goes to the background, the second to the texts.
    dialogs.colorAnswers = {Color(0x123456u), Color(0x00FFFFu)};
    Click(okno2->PozadU);
    Click(okno2->Texty);
    // OK moves the values from the controls into the settings; without it Konec would save the old
    // ones.
    Click(okno2->OK);
    // The places are set after OK and before Konec, because the save stores the windows as they
    // stand at that moment. The settings window is sized by its client area, the main window by
    // its outer frame.
    okno1->SetOuterPosition(120, 90);
    okno1->SetOuterSize(700, 650);
    okno2->SetOuterPosition(40, 30);
    okno2->SetClientSize(230, 400);
    Click(okno1->Konec);
    ASSERT_FALSE(okno1->isVisible());

    // The new run knows just what the file in the current directory holds, so each value below has
    // been written and read back.
    Restart();
    EXPECT_TRUE(okno2->AktAdr.isChecked());
    Settings loaded = okno1->GetSettings();
    EXPECT_EQ(loaded.BoardSize, 15);
    EXPECT_EQ(loaded.CellSize, 22);
    EXPECT_EQ(loaded.CrossMargin, 3);
    EXPECT_EQ(loaded.Aggressiveness, 9);
    EXPECT_EQ(loaded.GameMode, GameKind::kComputerAlone);
    EXPECT_EQ(loaded.SettingsLocation, StorageLocation::kCurrentDirectory);
    EXPECT_EQ(okno1->BackgroundColor(), Color(0x123456u));
    EXPECT_EQ(okno1->FontColor(), Color(0x00FFFFu));
    EXPECT_TRUE(okno1->Tahy.isHidden());
    EXPECT_EQ(okno1->OuterBounds(), QRect(120, 90, 700, 650));
    EXPECT_EQ(okno2->OuterBounds().topLeft(), QPoint(40, 30));
    EXPECT_EQ(okno2->ClientWidth(), 230);
    EXPECT_EQ(okno2->ClientHeight(), 400);
    // 15 * 22 + 1 = 331 pixels, laid out from the loaded settings without a click.
    EXPECT_EQ(okno1->Pole.size(), QSize(15 * 22 + 1, 15 * 22 + 1));
}

TEST_F(SettingsWindowTest, BrokenFileIsReportedAndTheGameGoesOnWithWhatWasRead) {
    // The board size is read, then the cross's margin line holds no number.
    test_support::WriteBytes(current / "Zeltrin.ini", "16\r\n9\r\n2px\r\n");
    Start();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes.front(), (Box{Box::kError, "Zeltrin", "Invalid numeric input."}));
    EXPECT_EQ(dialogs.boxes.back().kind, Box::kInformation) << "then the greeting";
    EXPECT_EQ(okno1->GetSettings().CellSize, 16);
    EXPECT_EQ(okno1->GetSettings().BoardSize, 9);
    EXPECT_EQ(okno1->GetSettings().CrossMargin, 1) << "the lines after the error keep defaults";
    // The storage choice follows the place where the file was found, even though reading it broke
    // off.
    EXPECT_TRUE(okno2->AktAdr.isChecked());
    EXPECT_EQ(okno1->Pole.size(), QSize(9 * 16 + 1, 9 * 16 + 1)) << "a board at once";
    // 16 is the second grid line at this cell size, and (5, 5) lies inside A1, so the board is
    // really drawn and not merely sized.
    EXPECT_EQ(BoardPixel(16, 5), kGridPixel);
    EXPECT_EQ(BoardPixel(5, 5), kCellPixel);
    ClickCell(5, 5);
    EXPECT_EQ(Moves().size(), 2);
}

TEST_F(SettingsWindowTest, TabGoesThroughTheControlsParentByParentAndIntoEachGroupAtItsChoice) {
    Start();
    OpenSettings();
    ASSERT_EQ(QApplication::focusWidget(), &okno2->OK);
    // Builds the expected round of eleven stops. A group of radio buttons is a single stop, at its
    // chosen button, so the two buttons that vary are passed in.
    const auto cycle = [&](QWidget& kindOfGame, QWidget& storage) {
        return std::vector<QWidget*>{&okno2->Storno,
                                     &okno2->ObtiznostT,
                                     &okno2->ObtiznostS.Edit(),
                                     &okno2->VelKr.Edit(),
                                     &okno2->VelKo.Edit(),
                                     &okno2->VelPo.Edit(),
                                     &okno2->Poli.Edit(),
                                     &kindOfGame,
                                     &okno2->ZTahy,
                                     &storage,
                                     &okno2->OK};
    };
    EXPECT_EQ(TabStops(11), cycle(okno2->Sami, okno2->Nika)) << "the first opening";

    // Storno drops the kind of game but keeps the storage choice. The next opening therefore shows
    // Sami again, and its OK stores AktAdr.
    okno2->Dvai.setChecked(true);
    okno2->AktAdr.setChecked(true);
    Click(okno2->Storno);
    OpenSettings();
    Click(okno2->OK);
    OpenSettings();
    // Puts the focus on OK, where the first round began, so that the same eleven stops can be
    // expected.
    okno2->OK.setFocus();
    EXPECT_EQ(TabStops(11), cycle(okno2->Sami, okno2->AktAdr))
        << "a reopening: the kind of game as the settings have it, the storage as chosen";
}

// Stored places and sizes, sound or damaged, and where the windows end up. The offscreen screen
// is 800 x 800; it frames the settings window, which is stored by its inside, with 2 pixels.
struct StoredBounds {
    const char* name;
    std::int32_t left, top, width, height;  // the main window's outer frame
    std::int32_t settingsLeft, settingsTop, settingsWidth, settingsHeight;  // its client area
    QRect main;      // where its outer frame ends up
    QRect settings;  // where the settings window's outer frame ends up
};

// Joins the program fixture with a table row as parameter; each row runs as a test with a program
// of its own.
class StoredBoundsTest : public test_support::ProgramTest,
                         public ::testing::WithParamInterface<StoredBounds> {};

// The ends of the 32-bit range: adding a width to such a left edge in 32 bits would overflow, so
// these rows test the arithmetic of the placing as well.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST_P(StoredBoundsTest, EveryWindowIsShownOnTheScreen) {
    const StoredBounds& stored = GetParam();
    // Fields not set here keep their defaults, so the row's numbers are what sets the files apart.
    Settings file;
    file.MainWindowLeft = stored.left;
    file.MainWindowTop = stored.top;
    file.MainWindowWidth = stored.width;
    file.MainWindowHeight = stored.height;
    file.SettingsWindowLeft = stored.settingsLeft;
    file.SettingsWindowTop = stored.settingsTop;
    file.SettingsWindowClientWidth = stored.settingsWidth;
    file.SettingsWindowClientHeight = stored.settingsHeight;
    // The folder has to exist before the file can be created in it, and both before Start(), which
    // reads the file.
    std::filesystem::create_directories(driveRoot);
    const auto path = driveRoot / "Zeltrin.ini";
    {
        // The file is closed before its bytes are read for comparison and before the program opens
        // it.
        platform::TextFile text;
        text.CreateForWriting(path);
        WriteSettings(text, file);
        text.Close();
    }
    const std::string written = test_support::ReadBytes(path);
    Start();
    EXPECT_EQ(okno1->OuterBounds(), stored.main);
    // The settings window is measured after it has opened, the main window right after the start.
    OpenSettings();
    EXPECT_EQ(okno2->OuterBounds(), stored.settings);
    EXPECT_EQ(test_support::ReadBytes(path), written) << "the file changes only at the end";
}

// The settings window gains 2 pixels on each side: 230 x 400 inside becomes 234 x 404. A main
// window under 40 pixels, or a client size under 1, gets the default 466 x 400 or 209 x 384, both
// numbers together: 39 x 500 becomes 466 x 400. A window wholly off the screen is centred: (800 -
// 466) / 2 = 167, (800 - 400) / 2 = 200. Huge sizes end at 800, for the settings inside the frame,
// hence 804. The first argument is left empty, so the suite has no prefix.
INSTANTIATE_TEST_SUITE_P(
    , StoredBoundsTest,
    ::testing::Values(
        StoredBounds{"Sound", 120, 90, 500, 450, 40, 30, 230, 400, QRect(120, 90, 500, 450),
                     QRect(40, 30, 234, 404)},
        StoredBounds{"PartlyOffScreen", 500, 600, 466, 400, 700, 700, 209, 384,
                     QRect(500, 600, 466, 400), QRect(700, 700, 213, 388)},
        StoredBounds{"SmallestKept", 10, 10, 40, 40, 10, 10, 1, 1, QRect(10, 10, 40, 40),
                     QRect(10, 10, 5, 5)},
        // An empty or cut-short file: every number is 0.
        StoredBounds{"Zeros", 0, 0, 0, 0, 0, 0, 0, 0, QRect(0, 0, 466, 400), QRect(0, 0, 213, 388)},
        StoredBounds{"TooSmallOrNegative", 10, 10, 39, 500, 10, 10, -5, 300,
                     QRect(10, 10, 466, 400), QRect(10, 10, 213, 388)},
        StoredBounds{"WhollyOffScreen", 5000, -4000, 466, 400, -3000, 100, 209, 384,
                     QRect(167, 200, 466, 400), QRect(293, 206, 213, 388)},
        StoredBounds{"EndsOfTheIntegerRange", kMax, kMin, kMin, kMin, kMin, kMax, kMin, kMin,
                     QRect(167, 200, 466, 400), QRect(293, 206, 213, 388)},
        // No window grows past the desktop.
        StoredBounds{"HugeSizes", kMax, kMax, kMax, kMax, 0, 0, kMax, kMax, QRect(0, 0, 800, 800),
                     QRect(0, 0, 804, 804)}),
    [](const ::testing::TestParamInfo<StoredBounds>& row) { return row.param.name; });

}  // namespace
}  // namespace zeltrin
