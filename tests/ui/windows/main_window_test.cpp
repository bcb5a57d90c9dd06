/*
 * Drives the main window with simulated clicks, Tab presses and direct calls of its handlers, then
 * checks layout, board pixels, move list and recorded dialog boxes. Start() brings the program up
 * with a fresh game; ClickCell() plays into it, and Moves(), BoardPixel() and Engine() read back
 * the list, the picture and the state behind them. Board size, cell size and kind of game are
 * written straight into GetSettings() and take hold with the next new game. Byl3 carries a request
 * from one activation to the next: while it is set, the activation keeps the game. Files that
 * should disturb loading or saving are put in place before Start().
 */
#include "ui/windows/main_window.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <filesystem>
#include <vector>

#include "test_support/program_fixture.h"
#include "ui/words/main_window_words.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zeltrin {
namespace {

using platform::Color;
using test_support::kCellPixel;
using test_support::kCrossPixel;
using test_support::kGridPixel;

class MainWindowTest : public test_support::ProgramTest {};

// The length is passed along with the pointer, so the conversion does not depend on a terminating
// zero after the text.
QString Notice() {
    return QString::fromUtf8(kNoticeText.data(), static_cast<qsizetype>(kNoticeText.size()));
}

TEST_F(MainWindowTest, FirstActivationLaysOutStartsAGameAndGreetsOnce) {
    Start();
    EXPECT_TRUE(okno1->Byl.isChecked());
    EXPECT_TRUE(okno1->Byl2.isChecked());
    EXPECT_FALSE(okno1->Byl3.isChecked());
    EXPECT_EQ(dialogs.boxes, (std::vector<Box>{{Box::kInformation, "Information", Notice()}}));
    EXPECT_EQ(okno1->windowTitle(), QStringLiteral("Zeltrin"));
    EXPECT_EQ(okno1->focusWidget(), &okno1->NovaHra);

    // The client area ends 5 pixels right of the move list (381 + 73 + 5 = 459) and 10 below it
    // (102 + 260 + 10 = 372).
    EXPECT_EQ(okno1->ClientWidth(), 459);
    EXPECT_EQ(okno1->ClientHeight(), 372);
    EXPECT_EQ(okno1->Tahy.geometry(), QRect(381, 102, 73, 260));
    EXPECT_EQ(okno2->ClientWidth(), 209);
    EXPECT_EQ(okno2->ClientHeight(), 384);
    EXPECT_FALSE(okno2->isVisible());

    ASSERT_NE(okno1->Pole.GetBitmap(), nullptr);
    // 781 is 26 * 30 + 1, room for 26 cells of 30 pixels, although this board of 19 cells of 18
    // fills just 343 of them.
    EXPECT_EQ(okno1->Pole.GetBitmap()->Width(), 781);
    EXPECT_EQ(okno1->Pole.GetBitmap()->Height(), 781);
    // Grid lines stand at multiples of the cell size 18; 342 = 19 * 18 is the closing one. The
    // other coordinate, 100 = 5 * 18 + 10, falls inside a cell, so each check meets one line and
    // not a crossing.
    for (const int line : {0, 18, 180, 342}) {
        EXPECT_EQ(BoardPixel(line, 100), kGridPixel) << line;
        EXPECT_EQ(BoardPixel(100, line), kGridPixel) << line;
    }
    EXPECT_EQ(BoardPixel(9, 9), kCellPixel);
    EXPECT_EQ(okno1->Engine().SideToMove(), kCross);
    EXPECT_TRUE(Moves().isEmpty());

    // A move is played first, so that the empty list and the empty cell A1 afterwards can come
    // only from the new game.
    ClickCell(1, 1);
    Click(okno1->NovaHra);
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "the notice is shown once a run";
    EXPECT_TRUE(Moves().isEmpty());
    EXPECT_EQ(okno1->Engine().Cells(1, 1), kNoSide);
}

// Where every control stands for a board, with the labels measured in the font the system
// really has: each column letter centred over its column just above the board, each row
// number centred on its row just left of it.
TEST_F(MainWindowTest, LayoutFollowsTheBoardAndTheLabelsRealSizes) {
    Start();
    // The image is boardSize * cellSize + 1 pixels wide, the 1 being the closing grid line: 19 *
    // 18 + 1 = 343. The buttons start 14 pixels right of it: 24 + 343 + 14 = 381. The sizes 1 and
    // 17 are odd, so the halving in the label checks has a remainder to drop.
    const struct {
        int boardSize;
        int cellSize;
        int imageSize;
        int buttonsLeft;
    } cases[] = {{19, 18, 343, 381}, {26, 30, 781, 819}, {5, 1, 6, 44}, {19, 17, 324, 362}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.boardSize << " x " << c.cellSize);
        okno1->GetSettings().BoardSize = c.boardSize;
        okno1->GetSettings().CellSize = c.cellSize;
        okno1->NovaHraClick();
        EXPECT_EQ(okno1->Pole.geometry(), QRect(24, 20, c.imageSize, c.imageSize));
        for (const QWidget* column : std::initializer_list<const QWidget*>{
                 &okno1->NovaHra, &okno1->Nastav, &okno1->Konec, &okno1->Tahy}) {
            EXPECT_EQ(column->x(), c.buttonsLeft);
        }
        EXPECT_EQ(okno1->NovaHra.y(), 8);
        EXPECT_EQ(okno1->Nastav.y(), 40);
        EXPECT_EQ(okno1->Konec.y(), 72);
        EXPECT_EQ(okno1->Tahy.y(), 102);

        const QFontMetrics metrics(okno1->font());
        const int s = c.cellSize;
        // Goes on past the current board, because labels left over from a larger one must be
        // hidden: after the case with 26 cells comes one with 5.
        for (int i = 1; i <= kMaxBoardSize; ++i) {
            const platform::Label& column = okno1->ColumnLabel(i);
            const platform::Label& row = okno1->RowLabel(i);
            ASSERT_EQ(column.isVisible(), i <= c.boardSize) << i;
            ASSERT_EQ(row.isVisible(), i <= c.boardSize) << i;
            if (i > c.boardSize) {
                continue;
            }
            EXPECT_EQ(column.size(),
                      QSize(metrics.horizontalAdvance(QChar('A' + i - 1)), metrics.height()));
            EXPECT_EQ(row.size(),
                      QSize(metrics.horizontalAdvance(QString::number(i)), metrics.height()));
            // The label's width and the cell are halved separately, each rounded down. For column
            // B at size 18 the centre is 24 + 18 + 9 = 51, so a label 7 pixels wide must start at
            // 48.
            EXPECT_EQ(column.x() + column.width() / 2, 24 + (i - 1) * s + s / 2) << i;
            EXPECT_EQ(column.y() + column.height(), 20 - 3) << i;
            EXPECT_EQ(row.x() + row.width(), 24 - 5) << i;
            EXPECT_EQ(row.y() + row.height() / 2, 20 + (i - 1) * s + s / 2) << i;
        }
    }
}

TEST_F(MainWindowTest, PressesPlayByTheKindOfGame) {
    Start();
    ClickCell(10, 10);
    // A move reads as side, column letter, row number, so cell (10, 10) is J10. The exact reply is
    // expected, which needs the computer's first answer to be the same in each run.
    EXPECT_EQ(Moves(), (QStringList{"X J10", "0 I11"})) << "the computer answers at once";

    okno1->GetSettings().GameMode = GameKind::kTwoPlayers;
    okno1->NovaHraClick();
    ClickCell(10, 10);
    ClickCell(11, 10, Qt::RightButton);
    // The double click delivers a press as well as a double-click event, yet one move may come of
    // it. The next free turn therefore still belongs to the circle.
    QTest::mouseDClick(&okno1->Pole, Qt::MiddleButton, {}, CellCentre(12, 10));
    EXPECT_EQ(Moves(), (QStringList{"X J10", "0 K10", "X L10"}))
        << "every button plays; a double click plays once";
    ClickCell(10, 10);
    // 342 = 19 * 18 lies on the closing line, right of the last column here and below the last row
    // in the next press; no cell follows it.
    QTest::mouseClick(&okno1->Pole, Qt::LeftButton, {}, QPoint(342, 5));
    QTest::mouseClick(&okno1->Pole, Qt::LeftButton, {}, QPoint(5, 342));
    EXPECT_EQ(Moves().size(), 3) << "an occupied cell and the closing grid line are ignored";
    // 18 / 18 = 1 counted from zero is the second column, hence B1 and not A1. Three moves are on
    // the board, so the circle is to play.
    QTest::mouseClick(&okno1->Pole, Qt::LeftButton, {}, QPoint(18, 1));
    EXPECT_EQ(Moves().back(), QStringLiteral("0 B1")) << "a grid line belongs to the cell after it";

    // The game is played to its end inside NovaHraClick(), so the result can be checked as soon as
    // the call returns.
    okno1->GetSettings().GameMode = GameKind::kComputerAlone;
    okno1->NovaHraClick();
    EXPECT_TRUE(okno1->Engine().GameOver()) << "a whole game at once";
    const QStringList played = Moves();
    ClickCell(1, 1);
    EXPECT_EQ(Moves(), played);
}

TEST_F(MainWindowTest, WinningFiveBlinksUntilTheNextGame) {
    Start();
    WinWithCrossesInRowOne();
    EXPECT_EQ(Moves().back(), QStringLiteral("X vyhrál!"));
    ASSERT_TRUE(okno1->Blikac.Enabled());
    EXPECT_EQ(okno1->Blikac.Interval(), 200);
    ClickCell(6, 5);
    EXPECT_EQ(okno1->Engine().Cells(6, 5), kNoSide) << "the game is over";

    // The first blinking of the run: nothing, then the five cleared, then drawn again.
    const int crossPixel = 18 * 2 + 2;  // in cell C1, on its first stroke
    // The handler is called directly, which steps the blinking one phase at a time without waiting
    // for the 200 ms timer.
    okno1->BlikacTimer();
    EXPECT_EQ(BoardPixel(crossPixel, 2), kCrossPixel);
    okno1->BlikacTimer();
    EXPECT_EQ(BoardPixel(crossPixel, 2), kCellPixel);
    // Pixel (2, 27) is in cell A2, since 27 = 18 + 9 is half way down the second row; it lies on
    // the left edge of a circle.
    EXPECT_EQ(BoardPixel(2, 27), 0xFF008000u) << "the loser's stones stay";
    okno1->BlikacTimer();
    EXPECT_EQ(BoardPixel(crossPixel, 2), kCrossPixel);

    Click(okno1->NovaHra);
    EXPECT_FALSE(okno1->Blikac.Enabled());
}

TEST_F(MainWindowTest, PressIntoTheMainWindowWhileTheSettingsAreActiveStartsANewGameFirst) {
    Start();
    ClickCell(1, 1);
    OpenSettings();
    EXPECT_EQ(Moves().size(), 2) << "opening the settings keeps the game";
    // This one press does two things in order: it activates the main window, which starts a new
    // game, and then plays J10 in that game. In the other order the move would be wiped out.
    ClickCell(10, 10);
    ASSERT_EQ(Moves().size(), 2) << "the new game's first move and its reply";
    EXPECT_EQ(Moves().front(), QStringLiteral("X J10"));
    EXPECT_EQ(okno1->Engine().Cells(1, 1), kNoSide);
    EXPECT_EQ(application.ActiveForm(), okno1.get());
}

TEST_F(MainWindowTest, TabGoesThroughTheButtonsAndTheMoveList) {
    Start();
    ASSERT_EQ(QApplication::focusWidget(), &okno1->NovaHra);
    // Four stops from NovaHra lead back to NovaHra, so the list is the whole cycle. It differs
    // from the order on the screen, where Nastav stands between NovaHra and Konec.
    EXPECT_EQ(TabStops(4), (std::vector<QWidget*>{&okno1->Konec, &okno1->Tahy, &okno1->Nastav,
                                                  &okno1->NovaHra}));
}

TEST_F(MainWindowTest, MoveListKeepsItsOwnColoursWhateverTheWindowsColours) {
    Start();
    const QImage before = okno1->Tahy.grab().toImage();
    // Color keeps red in the lowest byte, so 0x0000FF is red and 0x00FFFF is red with green, that
    // is yellow.
    okno1->SetFontColor(Color(0x0000FFu));        // red letters
    okno1->SetBackgroundColor(Color(0x00FFFFu));  // on yellow
    // Moves are added and cleared again after the colours change, so the list is compared empty
    // with empty but has been filled in between.
    ClickCell(10, 10);
    okno1->Tahy.Clear();
    EXPECT_EQ(okno1->Tahy.grab().toImage(), before) << "frame, scroll bar and all";
}

TEST_F(MainWindowTest, SkipFlagKeepsTheGameOnce) {
    Start();
    ClickCell(1, 1);
    // The activation finds the flag set, keeps both moves and clears it; the second activation
    // finds it clear and starts a new game.
    okno1->Byl3.setChecked(true);
    okno1->FormActivate();
    EXPECT_EQ(Moves().size(), 2);
    EXPECT_FALSE(okno1->Byl3.isChecked()) << "the skip is used up";
    okno1->FormActivate();
    EXPECT_TRUE(Moves().isEmpty());
}

TEST_F(MainWindowTest, FailedSaveIsShownAndTheWindowStaysOpen) {
    // A plain file now has the name the folder needs, so the folder cannot be made and the save
    // must fail.
    test_support::WriteBytes(driveRoot, "a file where the configuration folder should be");
    Start();
    okno1->GetSettings().SettingsLocation = StorageLocation::kDriveRoot;
    Click(okno1->Konec);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes.back().kind, Box::kError);
    EXPECT_EQ(dialogs.boxes.back().title, QStringLiteral("Zeltrin"));
    EXPECT_TRUE(dialogs.boxes.back().text.endsWith(QLatin1Char('.')));
    EXPECT_TRUE(okno1->isVisible());
    ClickCell(10, 10);
    EXPECT_EQ(Moves().size(), 2) << "the program goes on";
}

#ifndef _WIN32
// A pipe where the settings go is skipped at the start and refused by "Konec", which would
// otherwise wait for ever for somebody to read it.
TEST_F(MainWindowTest, KonecWithAPipeAtTheSaveLocationReportsItAndGoesOn) {
    const std::filesystem::path pipe = current / "Zeltrin.ini";
    // The pipe has to exist before Start(), so that both loading at the start and saving by Konec
    // meet it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Start();
    okno1->GetSettings().SettingsLocation = StorageLocation::kCurrentDirectory;
    Click(okno1->Konec);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes.back(),
              (Box{Box::kError, QStringLiteral("Zeltrin"), QStringLiteral("File access denied.")}));
    EXPECT_TRUE(okno1->isVisible());
    ClickCell(10, 10);
    EXPECT_EQ(Moves().size(), 2) << "the program goes on";
    // The refused save must also leave the pipe itself in place, not replaced by an ordinary file.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}
#endif

TEST_F(MainWindowTest, OnlyKonecSaves) {
    Start();
    okno1->GetSettings().SettingsLocation = StorageLocation::kCurrentDirectory;
    okno1->close();
    EXPECT_FALSE(std::filesystem::exists(current / "Zeltrin.ini"));
    Restart();
    // The choice has to be made again: closing the window saved nothing, so the restarted program
    // does not know it.
    okno1->GetSettings().SettingsLocation = StorageLocation::kCurrentDirectory;
    Click(okno1->Konec);
    EXPECT_FALSE(okno1->isVisible());
    EXPECT_TRUE(std::filesystem::exists(current / "Zeltrin.ini"));
}

}  // namespace
}  // namespace zeltrin
