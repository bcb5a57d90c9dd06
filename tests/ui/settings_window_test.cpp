#include "ui/settings_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <string>

#include "program_fixture.h"
#include "settings/settings_format.h"

namespace zeltrin {
namespace {

using platform::Color;
using testing::kCellPixel;
using testing::kCrossPixel;
using testing::kGridPixel;

class SettingsWindowTest : public testing::ProgramTest {
  protected:
    QString Caption(int level) const {
        const std::string_view text = AggressivenessTexts[static_cast<std::size_t>(level)];
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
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
        EXPECT_EQ(preview->size(), QSize(18, 18));
        ASSERT_NE(preview->GetBitmap(), nullptr);
        EXPECT_EQ(preview->GetBitmap()->Width(), 30) << "made while the field showed 30";
    }
    const platform::Bitmap& cell = *okno2->Policko.GetBitmap();
    EXPECT_EQ(cell.Pixel(0, 5), kGridPixel);
    EXPECT_EQ(cell.Pixel(9, 5), kGridPixel) << "the grid line through the middle";
    EXPECT_EQ(cell.Pixel(4, 4), kCellPixel);
    const platform::Bitmap& cross = *okno2->Krize.GetBitmap();
    EXPECT_EQ(cross.Pixel(2, 2), kCrossPixel);
    EXPECT_EQ(cross.Pixel(15, 2), kCrossPixel);
    EXPECT_EQ(cross.Pixel(16, 16), kCellPixel);
}

TEST_F(SettingsWindowTest, DesignAggressivenessKeepsTheDesignText) {
    Start();
    okno1->GetSettings().Aggressiveness = 12;
    OpenSettings();
    EXPECT_EQ(okno2->ObtiznostL.text(), QStringLiteral("pro ty nejgeniálnější"));
    okno2->ObtiznostT.setFocus();
    QTest::keyClick(&okno2->ObtiznostT, Qt::Key_Right);
    EXPECT_EQ(okno2->ObtiznostL.text(), Caption(13));
    EXPECT_EQ(okno2->ObtiznostS.Value(), 13);
}

TEST_F(SettingsWindowTest, OkStartsANewGameWithTheNewSettings) {
    Start();
    ClickCell(1, 1);
    OpenSettings();
    Type(okno2->Poli, QStringLiteral("9"));
    Type(okno2->VelPo, QStringLiteral("20"));
    Click(okno2->Dvai);
    okno2->ZTahy.setChecked(false);
    dialogs.colorAnswers.push_back(Color(0xFF0000u));
    Click(okno2->XXX);
    Click(okno2->OK);

    const Settings& settings = okno1->GetSettings();
    EXPECT_EQ(settings.BoardSize, 9);
    EXPECT_EQ(settings.CellSize, 20);
    EXPECT_EQ(settings.GameMode, kTwoPlayers);
    EXPECT_EQ(settings.CrossColor, Color(0xFF0000u));
    EXPECT_FALSE(okno2->isVisible());
    EXPECT_EQ(application.ActiveForm(), okno1.get());
    EXPECT_EQ(okno1->Pole.size(), QSize(181, 181));
    EXPECT_TRUE(okno1->Tahy.isHidden());
    EXPECT_EQ(okno1->Engine().Cells(1, 1), kNoSide) << "a new game";
    ClickCell(5, 5);
    EXPECT_EQ(BoardPixel(82, 82), 0xFF0000FFu) << "a blue cross";
    EXPECT_EQ(okno1->Engine().SideToMove(), kCircle) << "two players: no reply";
}

TEST_F(SettingsWindowTest, OkStoresTypedNumbersBroughtIntoRange) {
    Start();
    OpenSettings();
    Type(okno2->Poli, QStringLiteral("40"));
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
    dialogs.colorAnswers.push_back(std::nullopt);
    Click(okno2->PolPo);
    EXPECT_EQ(okno2->PolPo.GetColor(), Color(0xFFFFFFu)) << "a cancelled dialog changes nothing";
    Click(okno2->NaC);
    Click(okno2->Storno);

    EXPECT_FALSE(okno2->isVisible());
    EXPECT_EQ(okno1->GetSettings().CrossColor, Color(255));
    EXPECT_EQ(okno1->GetSettings().SettingsLocation, kNowhere);
    EXPECT_EQ(Moves(), moves);
    EXPECT_TRUE(okno1->Blikac.Enabled());
    EXPECT_FALSE(okno1->Byl3.isChecked()) << "the skip is used up";

    OpenSettings();
    EXPECT_EQ(okno2->XXX.GetColor(), Color(255)) << "the old colour again";
    EXPECT_TRUE(okno2->NaC.isChecked()) << "a storage choice survives Storno";
    Click(okno2->OK);
    EXPECT_EQ(okno1->GetSettings().SettingsLocation, kDriveRoot);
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
    dialogs.colorAnswers = {Color(0x123456u), Color(0x00FFFFu)};
    Click(okno2->PozadU);
    Click(okno2->Texty);
    Click(okno2->OK);
    okno1->SetOuterPosition(120, 90);
    okno1->SetOuterSize(700, 650);
    okno2->SetOuterPosition(40, 30);
    okno2->SetClientSize(230, 400);
    Click(okno1->Konec);
    ASSERT_FALSE(okno1->isVisible());

    Restart();
    EXPECT_TRUE(okno2->AktAdr.isChecked());
    Settings loaded = okno1->GetSettings();
    EXPECT_EQ(loaded.BoardSize, 15);
    EXPECT_EQ(loaded.CellSize, 22);
    EXPECT_EQ(loaded.CrossMargin, 3);
    EXPECT_EQ(loaded.Aggressiveness, 9);
    EXPECT_EQ(loaded.GameMode, kComputerAlone);
    EXPECT_EQ(loaded.SettingsLocation, kCurrentDirectory);
    EXPECT_EQ(okno1->BackgroundColor(), Color(0x123456u));
    EXPECT_EQ(okno1->FontColor(), Color(0x00FFFFu));
    EXPECT_TRUE(okno1->Tahy.isHidden());
    EXPECT_EQ(okno1->OuterBounds(), QRect(120, 90, 700, 650));
    EXPECT_EQ(okno2->OuterBounds().topLeft(), QPoint(40, 30));
    EXPECT_EQ(okno2->ClientWidth(), 230);
    EXPECT_EQ(okno2->ClientHeight(), 400);
    EXPECT_EQ(okno1->Pole.size(), QSize(15 * 22 + 1, 15 * 22 + 1));
}

TEST_F(SettingsWindowTest, BrokenFileIsReportedAndTheProgramStillPlays) {
    // The board size is read, then the cross's margin line holds no number.
    testing::WriteBytes(current / "Zeltrin.ini", "16\r\n9\r\n2px\r\n");
    Start();
    EXPECT_EQ(dialogs.boxes,
              (std::vector<Box>{{Box::kError, "Zeltrin", "Invalid numeric input."}}));
    EXPECT_EQ(okno1->GetSettings().CellSize, 16);
    EXPECT_EQ(okno1->GetSettings().BoardSize, 9);
    EXPECT_TRUE(okno2->AktAdr.isChecked());
    EXPECT_FALSE(okno1->Byl2.isChecked()) << "the notice still waits";
    QTest::mouseClick(&okno1->Pole, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Moves().isEmpty()) << "no game yet";

    Click(okno1->NovaHra);
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes.back().kind, Box::kInformation);
    EXPECT_EQ(okno1->Pole.size(), QSize(9 * 16 + 1, 9 * 16 + 1));
    ClickCell(5, 5);
    EXPECT_EQ(Moves().size(), 2);
}

TEST_F(SettingsWindowTest, StoredPlaceOffEveryScreenLandsOnTheScreen) {
    Settings stored;
    stored.MainWindowLeft = 5000;
    stored.MainWindowTop = -4000;
    stored.SettingsWindowLeft = -3000;
    std::filesystem::create_directories(driveRoot);
    const auto path = driveRoot / "Zeltrin.ini";
    {
        platform::TextFile file;
        file.CreateForWriting(path);
        WriteSettings(file, stored);
        file.Close();
    }
    const std::string written = testing::ReadBytes(path);
    Start();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.intersects(okno1->OuterBounds()));
    EXPECT_TRUE(screen.intersects(okno2->OuterBounds()));
    EXPECT_EQ(okno1->OuterBounds().size(), QSize(466, 400)) << "the stored size is kept";
    EXPECT_EQ(testing::ReadBytes(path), written) << "the file changes only at the end";
}

}  // namespace
}  // namespace zeltrin
