#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/drive_mapping.h"
#include "platform/widgets/application.h"
#include "test_support/recording_dialogs.h"
#include "test_support/temp_folder.h"
#include "ui/windows/main_window.h"
#include "ui/windows/settings_window.h"

// Texts and rectangles in test failures as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << '(' << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

namespace zeltrin::test_support {

// The whole program on Qt's offscreen screen: both windows, over a drive root and a current
// directory of the test's own, with boxes and dialogs that answer at once.
class ProgramTest : public ::testing::Test {
  protected:
    using Box = RecordingDialogs::Box;

    ProgramTest() { std::filesystem::create_directories(current); }

    // Creates the two windows as the program does and shows the main one, which activates it;
    // with a saved game named on the command line.
    void Start(const std::optional<std::filesystem::path>& gameToOpen = std::nullopt) {
        okno1 = std::make_unique<TOkno1>(application, platform::DriveMapping(driveRoot, current));
        okno2 = std::make_unique<TOkno2>(*okno1);
        if (gameToOpen) {
            okno1->OpenAtStart(*gameToOpen);
        }
        okno1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno1.get()));
    }
    // Ends the program and starts it anew over the same folders.
    void Restart(const std::optional<std::filesystem::path>& gameToOpen = std::nullopt) {
        okno2.reset();
        okno1.reset();
        dialogs.boxes.clear();
        Start(gameToOpen);
    }

    // The middle of a cell on the board image.
    QPoint CellCentre(int column, int row) const {
        const int s = okno1->GetSettings().CellSize;
        return QPoint((column - 1) * s + s / 2, (row - 1) * s + s / 2);
    }
    void ClickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&okno1->Pole, button, {}, CellCentre(column, row));
    }
    void Click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }
    QStringList Moves() const { return okno1->Tahy.Lines(); }
    std::uint32_t BoardPixel(int x, int y) const { return okno1->Pole.GetBitmap()->Pixel(x, y); }
    // A new game of two players in which the crosses win with A1..E1 against circles on A2..D2.
    void WinWithCrossesInRowOne() {
        okno1->GetSettings().GameMode = GameKind::kTwoPlayers;
        okno1->NovaHraClick();
        for (int column = 1; column <= 5; ++column) {
            ClickCell(column, 1);
            if (column < 5) {
                ClickCell(column, 2);
            }
        }
    }
    // Where the keyboard focus goes at each of the given number of Tab presses.
    static std::vector<QWidget*> TabStops(int presses) {
        std::vector<QWidget*> stops;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops.push_back(QApplication::focusWidget());
        }
        return stops;
    }
    // Opens the settings window with "Nastavení".
    void OpenSettings() {
        Click(okno1->Nastav);
        ASSERT_TRUE(okno2->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno2.get()));
    }

    TempFolder folder;
    std::filesystem::path driveRoot = folder.Path() / "config";
    std::filesystem::path current = folder.Path() / "cwd";
    RecordingDialogs dialogs;
    platform::Application application{QStringLiteral("Zeltrin"), dialogs};
    std::unique_ptr<TOkno1> okno1;
    std::unique_ptr<TOkno2> okno2;
};

inline constexpr std::uint32_t kGridPixel = 0xFF000000u;
inline constexpr std::uint32_t kCellPixel = 0xFFFFFFFFu;
inline constexpr std::uint32_t kCrossPixel = 0xFFFF0000u;

}  // namespace zeltrin::test_support
