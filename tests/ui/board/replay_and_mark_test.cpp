// Playing taken-back moves again ("Znovu", the ends of the game) and the last move's mark in the
// main window, with the mark's choice remembered in the player's preferences.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <vector>

#include "platform/bitmap.h"
#include "settings/preferences.h"
#include "test_support/program_fixture.h"
#include "test_support/temp_folder.h"
#include "ui/board/board_layers.h"

namespace zeltrin {
namespace {

// Alpha, red, green and blue from the top byte down.
constexpr std::uint32_t kMarkPixel = 0xFF0000FFu;  // blue on white cells and red or green stones

// The mark lives in a layer over the board, so what is shown (ShownPixel) and what is drawn (the
// bitmap) are checked apart. Replay is checked by comparing both the list of moves and the whole
// bitmap with copies taken while playing.
class ReplayAndMarkTest : public test_support::ProgramTest {
  protected:
    // Sent to the window and not to the focused widget, as these are the window's commands. Ctrl
    // is held unless told otherwise, so Key(Qt::Key_Home) means Ctrl+Home.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(okno1.get(), key, modifiers);
    }
    const platform::Bitmap& Board() const { return *okno1->Pole.GetBitmap(); }
    // What the window shows at each step of playing.
    struct Shown {
        // Both members are copies, so a step stays as it was while the game goes on.
        QStringList moves;
        platform::Bitmap board;
    };
    Shown Now() const { return {Moves(), Board()}; }
    // Found by its caption among the actions of the move list; null when there is none with that
    // text, which one test asserts against before using it.
    QAction* MarkCommand() const {
        for (QAction* command : okno1->Tahy.actions()) {
            if (command->text() == QStringLiteral("Označit poslední tah")) {
                return command;
            }
        }
        return nullptr;
    }
    // Where the mark of a cell shows: the middle of the cell.
    std::uint32_t ShownAtMiddle(BoardCell cell) const {
        // Halves are rounded down: with cells of 18 pixels the middle of J10 is at 9 * 18 + 9 =
        // 171.
        const int s = okno1->GetSettings().CellSize;
        return okno1->Pole.ShownPixel((cell.column - 1) * s + s / 2, (cell.row - 1) * s + s / 2);
    }
    // Under driveRoot, so the file outlives a restart within a test, which is what the remembering
    // is checked by.
    std::filesystem::path PreferencesFile() const { return driveRoot / "Zeltrin-preferences.ini"; }
};

TEST_F(ReplayAndMarkTest, TakeBackAndReplayStepThroughTheGameAsItWasPlayed) {
    const struct {
        const char* name;
        GameKind kind;
    } cases[] = {{"against the computer", GameKind::kAgainstComputer},
                 {"two players", GameKind::kTwoPlayers}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run for each kind of game, so the second does not inherit moves or random state
        // from the first.
        Restart();
        okno1->GetSettings().GameMode = c.kind;
        okno1->NovaHraClick();
        // The empty board is step 0 and each press adds one, making four. Against the computer a
        // step holds the move and its answer, so one take back has to undo both; between two
        // players it holds one move.
        std::vector<Shown> steps{Now()};
        for (const BoardCell cell : {BoardCell{10, 10}, BoardCell{3, 3}, BoardCell{15, 4}}) {
            ClickCell(cell.column, cell.row);
            steps.push_back(Now());
        }
        // Remembered after the last answer. Choosing an answer anew during the replay would draw
        // numbers and change it.
        const std::uint32_t random = okno1->Engine().RandomState();

        // Starts one before the end because the last step is what the board shows already; three
        // take backs lead to the empty board.
        for (auto step = steps.rbegin() + 1; step != steps.rend(); ++step) {
            Key(Qt::Key_Z);
            EXPECT_EQ(Moves(), step->moves);
            EXPECT_EQ(Board(), step->board);
        }
        for (std::size_t i = 1; i < steps.size(); ++i) {
            // Ctrl+Y and Ctrl+Shift+Z alike.
            i % 2 == 1 ? Key(Qt::Key_Y) : Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(Moves(), steps[i].moves) << i;
            EXPECT_EQ(Board(), steps[i].board) << i;
        }
        // With everything replayed the key must do nothing, neither add a move nor wrap round.
        Key(Qt::Key_Y);
        EXPECT_EQ(Moves(), steps.back().moves) << "nothing more to play again";
        EXPECT_EQ(okno1->Engine().RandomState(), random)
            << "the computer's answers came back as they were, not chosen anew";

        // The same way in one go: all moves back at once, then all forward, past every step
        // between.
        Key(Qt::Key_Home);
        EXPECT_EQ(Moves(), steps.front().moves);
        EXPECT_EQ(Board(), steps.front().board);
        Key(Qt::Key_End);
        EXPECT_EQ(Moves(), steps.back().moves);
        EXPECT_EQ(Board(), steps.back().board);
    }
}

TEST_F(ReplayAndMarkTest, AGameReplayedToItsFiveBlinksAsItDid) {
    Start();
    WinWithCrossesInRowOne();
    const QStringList moves = Moves();
    Key(Qt::Key_Home);
    // The blinking belongs to the finished game, so its timer has to stop as soon as the winning
    // move is gone.
    EXPECT_FALSE(okno1->Blikac.Enabled());
    EXPECT_TRUE(Moves().isEmpty());
    Key(Qt::Key_End);
    EXPECT_EQ(Moves(), moves);
    // The result is a line of the list too, so the replay has to write it again and not just put
    // the stones back.
    EXPECT_EQ(Moves().back(), QStringLiteral("X vyhrál!"));
    EXPECT_TRUE(okno1->Blikac.Enabled());
}

TEST_F(ReplayAndMarkTest, ANewMoveANewGameOrAnOpenedGameLeavesNothingToReplay) {
    const std::filesystem::path file = folder.Path() / "hra.sgf";
    // Two moves, at A1 and B2, which is why the opened game is expected to have two entries.
    test_support::WriteBytes(file, "(;FF[4]GM[4]SZ[19];B[aa];W[bb])");
    Start();
    ClickCell(10, 10);
    // Leaves something to replay, so that the new move after it has something to discard.
    Key(Qt::Key_Z);
    ClickCell(4, 4);
    const QStringList afterTheNewMove = Moves();
    Key(Qt::Key_Y);
    EXPECT_EQ(Moves(), afterTheNewMove) << "a new move";

    // Taken back first for the same reason: otherwise the later Ctrl+Y would have nothing to play
    // even if the new game forgot to clear it.
    Key(Qt::Key_Z);
    Click(okno1->NovaHra);
    Key(Qt::Key_Y);
    EXPECT_TRUE(Moves().isEmpty()) << "a new game";

    ClickCell(10, 10);
    Key(Qt::Key_Home);
    // Queued before the key, as the file dialog takes its answer while Ctrl+O is being handled.
    dialogs.fileAnswers.push_back(file);
    Key(Qt::Key_O);
    const QStringList opened = Moves();
    ASSERT_EQ(opened.size(), 2);
    // The game before was wound back to its start and could still be replayed; were its moves
    // kept, they would now be added to the opened ones.
    Key(Qt::Key_End);
    EXPECT_EQ(Moves(), opened) << "an opened game";
    Key(Qt::Key_Home);
    EXPECT_TRUE(Moves().isEmpty()) << "its moves are taken back like any";
    Key(Qt::Key_End);
    EXPECT_EQ(Moves(), opened) << "and played again";
}

TEST_F(ReplayAndMarkTest, TheMarkFollowsTheLastMoveOverTheBoardAndIsOffByDefault) {
    Start();
    ClickCell(10, 10);
    EXPECT_FALSE(okno1->Pole.HasLayer(kLastMoveLayer)) << "off by default";
    ASSERT_NE(MarkCommand(), nullptr);
    EXPECT_FALSE(MarkCommand()->isChecked());
    // A copy from before the mark, to show that switching it on leaves the bitmap alone.
    const platform::Bitmap board = Board();

    Key(Qt::Key_M);
    EXPECT_TRUE(MarkCommand()->isChecked());
    const BoardCell answer = okno1->Engine().Moves().back();
    EXPECT_EQ(ShownAtMiddle(answer), kMarkPixel);
    // J10 holds the player's own cross, which was followed by the answer and so is no longer the
    // last stone.
    EXPECT_NE(ShownAtMiddle({10, 10}), kMarkPixel) << "on the last stone only";
    EXPECT_EQ(Board(), board) << "over the board, not in it";

    ClickCell(3, 3);
    const BoardCell next = okno1->Engine().Moves().back();
    EXPECT_EQ(ShownAtMiddle(next), kMarkPixel);
    // Moving the mark has to clear the old place as well as draw the new one.
    EXPECT_NE(ShownAtMiddle(answer), kMarkPixel);
    Key(Qt::Key_Z);
    EXPECT_EQ(ShownAtMiddle(answer), kMarkPixel) << "back on the answer before";
    Key(Qt::Key_Y);
    EXPECT_EQ(ShownAtMiddle(next), kMarkPixel) << "and on again with the replay";
    Key(Qt::Key_Home);
    EXPECT_FALSE(okno1->Pole.HasLayer(kLastMoveLayer)) << "an empty board has none";
    Key(Qt::Key_End);
    EXPECT_EQ(ShownAtMiddle(next), kMarkPixel);
    Click(okno1->NovaHra);
    EXPECT_FALSE(okno1->Pole.HasLayer(kLastMoveLayer));

    ClickCell(10, 10);
    Key(Qt::Key_M);
    EXPECT_FALSE(okno1->Pole.HasLayer(kLastMoveLayer));
    const platform::Bitmap& shown = Board();
    // 19 cells of 18 pixels and the closing grid line make 343. With the layer gone, every shown
    // pixel has to equal the bitmap's, so no trace of the mark may stay behind.
    for (int y = 0; y < 343; ++y) {
        for (int x = 0; x < 343; ++x) {
            ASSERT_EQ(okno1->Pole.ShownPixel(x, y), shown.Pixel(x, y)) << x << ", " << y;
        }
    }
}

TEST_F(ReplayAndMarkTest, TheMarksChoiceIsRememberedAndWrittenOnlyWhenChanged) {
    Start();
    ClickCell(10, 10);
    Click(okno1->Konec);
    EXPECT_FALSE(std::filesystem::exists(PreferencesFile())) << "nothing changed, nothing written";

    Restart();
    Key(Qt::Key_M);
    // Defaults with one field changed. Comparing the whole parsed value also catches any other
    // preference altered along the way.
    Preferences expected;
    expected.markLastMove = true;
    EXPECT_EQ(ParsePreferences(test_support::ReadBytes(PreferencesFile())), expected);
    // A failed write would have brought a second box.
    EXPECT_TRUE(dialogs.boxes.size() == 1u) << "the greeting alone";

    Restart();
    EXPECT_TRUE(MarkCommand()->isChecked());
    ClickCell(10, 10);
    EXPECT_EQ(ShownAtMiddle(okno1->Engine().Moves().back()), kMarkPixel);
    Key(Qt::Key_M);
    // Switching back is a change too, so it is written: the file stays, now with the default
    // values.
    EXPECT_EQ(ParsePreferences(test_support::ReadBytes(PreferencesFile())), Preferences{});
}

TEST_F(ReplayAndMarkTest, AFailedWriteIsToldOnceAndTheChoiceHoldsForTheRun) {
    // A file where the configuration folder should be: nothing can be written into it.
    std::filesystem::create_directories(driveRoot.parent_path());
    test_support::WriteBytes(driveRoot, "not a folder");
    Start();
    // Drops the greeting, so the count below is of error messages alone.
    dialogs.boxes.clear();
    Key(Qt::Key_M);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes.front().kind, Box::kError);
    EXPECT_TRUE(dialogs.boxes.front().text.startsWith(QStringLiteral("Volbu se nepodařilo uložit")))
        << dialogs.boxes.front().text.toStdString();
    ClickCell(10, 10);
    EXPECT_EQ(ShownAtMiddle(okno1->Engine().Moves().back()), kMarkPixel) << "the choice holds";
    // Off and on again: two more changes that cannot be saved, neither of which may bring another
    // box, and the mark ends up shown.
    Key(Qt::Key_M);
    Key(Qt::Key_M);
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "told once a run";
    EXPECT_TRUE(okno1->Pole.HasLayer(kLastMoveLayer));
}

}  // namespace
}  // namespace zeltrin
