// The player's extras in the main window: taking back, the hint, saved games, copying the moves
// and the help box, each from its key and from the move list's menu; the commands greyed out
// while they can do nothing; a replaced game brought back.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <string>

#include "platform/bitmap.h"
#include "test_support/program_fixture.h"
#include "test_support/temp_folder.h"
#include "ui/board/board_layers.h"

namespace zeltrin {
namespace {

using test_support::kCellPixel;
using test_support::kCrossPixel;
using test_support::kGridPixel;

// Adds to the fixture the means to press a key, find a menu command and take a snapshot of the
// game. The commands are the actions attached to the move list, so the menu and the keys can be
// tested against the same objects.
class PlayerExtrasTest : public test_support::ProgramTest {
  protected:
    // Ctrl is the default because it goes with nearly every command key here; Backspace and F1
    // must pass Qt::NoModifier. The key is sent to the main window itself, whichever control has
    // the focus.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(okno1.get(), static_cast<Qt::Key>(key), modifiers);
    }
    // Refers to the window's live bitmap, so a test that compares before and after stores it in a
    // Bitmap of its own first. It needs the window to have a board, that is, a call of Start()
    // before it.
    const platform::Bitmap& Board() const { return *okno1->Pole.GetBitmap(); }
    // What the board image shows at a pixel, a hint included.
    std::uint32_t Shown(int x, int y) const { return okno1->Pole.ShownPixel(x, y); }
    // Compares the whole text, the single character "…" included, and gives null when no action
    // has it. The callers use the result at once, so a command renamed in the program has to be
    // renamed here too.
    QAction* MenuCommand(const QString& text) const {
        for (QAction* command : okno1->Tahy.actions()) {
            if (command->text() == text) {
                return command;
            }
        }
        return nullptr;
    }
    // The commands of the move list's menu that are not greyed out, of those that can be.
    QStringList Enabled() const {
        // The result follows the order of this list, not of the menu, and the expected lists in
        // the tests must keep to it. Commands outside the list, such as saving and opening, never
        // appear in it.
        QStringList enabled;
        for (const char* text : {"Kopírovat", "Vybrat vše", "Vrátit tah", "Znovu", "Na začátek",
                                 "Na konec", "Nápověda tahu"}) {
            if (MenuCommand(QString::fromUtf8(text))->isEnabled()) {
                enabled << QString::fromUtf8(text);
            }
        }
        return enabled;
    }
    // What the window shows of a game: its moves, its board, whether a five blinks.
    struct Seen {
        QStringList moves;
        // Held by value, so that the snapshot can be compared after the window has drawn something
        // else.
        platform::Bitmap board;
        bool blinking;
        // Compares moves, board and blinking in turn; the language derives != from it, which
        // ASSERT_NE relies on.
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    // The values are given in the order in which Seen declares its members.
    Seen Now() const { return {Moves(), Board(), okno1->Blikac.Enabled()}; }
};

// The same seven texts as in Enabled(); a command added to one belongs in the other as well.
const QStringList kEveryCommand{"Kopírovat",  "Vybrat vše", "Vrátit tah",   "Znovu",
                                "Na začátek", "Na konec",   "Nápověda tahu"};

// Greyed out in the menu, a command's keys do nothing either; each comes back as soon as it
// can do something again.
TEST_F(PlayerExtrasTest, CommandsThatCanDoNothingAreGreyedOutAtEveryStep) {
    Start();
    EXPECT_EQ(Enabled(), (QStringList{"Nápověda tahu"})) << "an empty board";
    // With one turn played there is something to copy and to take back, but nothing ahead to
    // replay, so "Znovu" and "Na konec" stay grey.
    ClickCell(10, 10);
    EXPECT_EQ(Enabled(), (QStringList{"Kopírovat", "Vybrat vše", "Vrátit tah", "Na začátek",
                                      "Nápověda tahu"}));
    // Taking back the one turn empties the move list, which greys out copying and selecting, and
    // leaves a turn ahead to replay.
    Key(Qt::Key_Z);
    EXPECT_EQ(Enabled(), (QStringList{"Znovu", "Na konec", "Nápověda tahu"}))
        << "the empty board again, the turn to play again";
    Key(Qt::Key_Y);
    EXPECT_EQ(Enabled(), (QStringList{"Kopírovat", "Vybrat vše", "Vrátit tah", "Na začátek",
                                      "Nápověda tahu"}));
    // Ctrl+Home takes back the whole game and leaves it replayable. The different move at C3 then
    // starts another line of play and drops what could have been replayed.
    Key(Qt::Key_Home);
    ClickCell(3, 3);
    EXPECT_FALSE(MenuCommand(QStringLiteral("Znovu"))->isEnabled()) << "a new move";

    WinWithCrossesInRowOne();
    EXPECT_EQ(Enabled(), (QStringList{"Kopírovat", "Vybrat vše", "Vrátit tah", "Na začátek"}))
        << "no hint in a decided game";
    okno1->GetSettings().GameMode = GameKind::kComputerAlone;
    Click(okno1->NovaHra);
    EXPECT_FALSE(MenuCommand(QStringLiteral("Nápověda tahu"))->isEnabled())
        << "no hint when the computer plays alone";

    // Greyed out, a command's key does nothing: Backspace on the empty board of a first game.
    Restart();
    // Drops the greeting of the restarted program, so that a box found below can come only from
    // the two keys.
    dialogs.boxes.clear();
    Key(Qt::Key_Backspace, Qt::NoModifier);
    // Ctrl+End has no turn to replay here, just as Backspace had none to take back.
    Key(Qt::Key_End);
    EXPECT_TRUE(Moves().isEmpty());
    EXPECT_TRUE(dialogs.boxes.empty());
    for (const QString& command : kEveryCommand) {
        EXPECT_EQ(MenuCommand(command)->isEnabled(), command == QStringLiteral("Nápověda tahu"))
            << command.toStdString();
    }
}

// A click into the main window while the settings window is open starts a new game, as it
// always did, and plays there; "Vrátit tah" takes that turn back and then brings the game before
// back as it stood: its moves, its result, its five blinking.
TEST_F(PlayerExtrasTest, AGameReplacedByAClickComesBackWithTakeBack) {
    Start();
    ClickCell(10, 10);
    ClickCell(3, 3);
    // Two turns against the computer make four moves; this snapshot is what two presses of Ctrl+Z
    // must restore later.
    const Seen open = Now();
    OpenSettings();
    ClickCell(5, 5);
    ASSERT_EQ(Moves().size(), 2) << "a new game, and the click played in it";
    // Shortcuts work in the active window, so the keys wait until the system has really moved the
    // activation over from the settings.
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno1.get()));
    ASSERT_NE(Now(), open);
    // The first take back removes the turn just played and stops at the empty board of the new
    // game; the next one crosses over to the game before.
    Key(Qt::Key_Z);
    EXPECT_TRUE(Moves().isEmpty());
    EXPECT_TRUE(MenuCommand(QStringLiteral("Vrátit tah"))->isEnabled()) << "the game before";
    // "Na začátek" looks at the current game alone, so it is grey although "Vrátit tah" still has
    // the earlier game to bring back.
    EXPECT_FALSE(MenuCommand(QStringLiteral("Na začátek"))->isEnabled());
    Key(Qt::Key_Z);
    EXPECT_EQ(Now(), open);
    ClickCell(1, 1);
    EXPECT_EQ(Moves().size(), open.moves.size() + 2) << "play goes on";

    // A won game comes back blinking; what was taken back of it can be played again.
    WinWithCrossesInRowOne();
    const Seen won = Now();
    // The two take backs remove three lines of the list: the result and the winning cross with the
    // first, the circle's D2 with the second.
    Key(Qt::Key_Z);
    Key(Qt::Key_Z);
    OpenSettings();
    // OK starts a new game, which puts the half taken back one aside together with the moves that
    // can still be replayed.
    Click(okno2->OK);
    ASSERT_TRUE(Moves().isEmpty());
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno1.get()));
    Key(Qt::Key_Z);
    // The game returns as it was left, three lines short of the win, not as it once ended.
    EXPECT_EQ(Moves(), won.moves.mid(0, won.moves.size() - 3));
    // Replaying to the end restores the move, the result line and the blinking, so the snapshot of
    // the won game matches again.
    Key(Qt::Key_End);
    EXPECT_EQ(Now(), won);
    // At the start of the game brought back there is no turn left, and the empty new game it
    // replaced must not be exchanged for it again.
    Key(Qt::Key_Home);
    Key(Qt::Key_Z);
    EXPECT_TRUE(Moves().isEmpty()) << "once brought back, a game is not brought back again";
}

TEST_F(PlayerExtrasTest, AReplacedGameComesBackOnItsOwnBoardAndNothingComesBackUnasked) {
    Start();
    okno1->GetSettings().GameMode = GameKind::kTwoPlayers;
    okno1->NovaHraClick();
    ClickCell(2, 2);
    // The lambda runs at once and returns the snapshot of a game with two moves on a board of 9.
    // The game with B2 on 19 cells before it is the one that must not turn up later.
    const Seen nine = [&] {
        okno1->GetSettings().BoardSize = 9;
        okno1->NovaHraClick();
        ClickCell(4, 4);
        ClickCell(5, 5);
        return Now();
    }();
    okno1->GetSettings().BoardSize = 15;
    okno1->NovaHraClick();
    // 15 * 18 + 1 = 271 pixels, against 9 * 18 + 1 = 163 once the old game is back.
    EXPECT_EQ(okno1->Pole.width(), 15 * 18 + 1);
    Key(Qt::Key_Backspace, Qt::NoModifier);
    // The board size is written back into the settings too, so the window and the next new game
    // agree with the board shown.
    EXPECT_EQ(okno1->GetSettings().BoardSize, 9) << "the game's own board";
    EXPECT_EQ(okno1->Pole.width(), 9 * 18 + 1);
    EXPECT_EQ(Now(), nine);

    // A new game the player played nothing in keeps the game before it.
    okno1->NovaHraClick();
    // The second of two new games replaces one without moves. If that empty game were kept in
    // place of the one before, the take back would bring an empty board.
    okno1->NovaHraClick();
    Key(Qt::Key_Z);
    EXPECT_EQ(Now(), nine);
    // Without a take back, a new game is just a new game.
    okno1->NovaHraClick();
    // The list holds this move alone, so nothing of the game put aside has slipped into the new
    // one.
    ClickCell(1, 1);
    EXPECT_EQ(Moves(), (QStringList{"X A1"}));
}

TEST_F(PlayerExtrasTest, TakeBackAgainstTheComputerRemovesAWholeTurn) {
    Start();
    const platform::Bitmap empty = Board();
    ClickCell(10, 10);
    const platform::Bitmap afterOne = Board();
    const QStringList movesAfterOne = Moves();
    ClickCell(3, 3);
    // Two turns of two moves each, the player's and the reply; one take back must remove a pair,
    // so that the player is to move again.
    ASSERT_EQ(Moves().size(), 4);

    Key(Qt::Key_Z);
    EXPECT_EQ(Moves(), movesAfterOne);
    // The bitmaps are compared pixel by pixel, so a trace of a removed stone or a damaged grid
    // line would show here.
    EXPECT_EQ(Board(), afterOne) << "the cells drawn empty as the empty board draws them";
    Key(Qt::Key_Backspace, Qt::NoModifier);
    EXPECT_TRUE(Moves().isEmpty());
    EXPECT_EQ(Board(), empty);
    Key(Qt::Key_Backspace, Qt::NoModifier);
    EXPECT_TRUE(Moves().isEmpty()) << "nothing to take back";
    // A take back with nothing to remove must not pass the turn on either; otherwise the next
    // click would place a circle.
    EXPECT_EQ(okno1->Engine().SideToMove(), kCross);
    ClickCell(3, 3);
    EXPECT_EQ(Moves().size(), 2) << "play goes on";
}

TEST_F(PlayerExtrasTest, TakeBackReopensAWonGame) {
    Start();
    WinWithCrossesInRowOne();
    ASSERT_TRUE(okno1->Blikac.Enabled());
    okno1->BlikacTimer();
    // After the second step the five stones are not drawn. Taking back now must therefore draw the
    // four that remain, and not just clear the fifth.
    okno1->BlikacTimer();  // the five cleared by the blinking
    ASSERT_EQ(Moves().back(), QStringLiteral("X vyhrál!"));

    MenuCommand(QStringLiteral("Vrátit tah"))->trigger();
    EXPECT_FALSE(okno1->Blikac.Enabled());
    EXPECT_FALSE(okno1->Engine().GameOver());
    EXPECT_EQ(Moves().back(), QStringLiteral("0 D2")) << "the move and the result line go";
    const int s = okno1->GetSettings().CellSize;
    // The pixels tested are 2, 20, 38 and 56 at cell size 18, each two pixels into its cell, on
    // the first stroke of the cross.
    for (int column = 1; column <= 4; ++column) {
        EXPECT_EQ(BoardPixel((column - 1) * s + 2, 2), kCrossPixel) << "drawn whole: " << column;
    }
    // 4 * 18 + 2 = 74 lies in E1, now empty; 72 is the grid line at its left edge, which clearing
    // the stone must leave whole.
    EXPECT_EQ(BoardPixel(4 * s + 2, 2), kCellPixel) << "the winning stone is gone";
    EXPECT_EQ(BoardPixel(4 * s, 2), kGridPixel);
    // Playing E1 again must win again, which shows that the engine has really reopened the game
    // and still counts the four crosses.
    ClickCell(5, 1);
    EXPECT_EQ(Moves().back(), QStringLiteral("X vyhrál!"));
}

TEST_F(PlayerExtrasTest, HintFlashesTheComputersChoiceAndChangesNothing) {
    Start();
    ClickCell(10, 10);
    ClickCell(5, 5);
    // The run without a hint gives the moves to expect; the second run plays the same two cells
    // and asks for a hint between them.
    const QStringList expected = Moves();
    Restart();
    ClickCell(10, 10);
    const platform::Bitmap before = Board();
    // The random state is read before the engine is asked directly, so the later check covers that
    // call as well as the Ctrl+H. A changed state could lead to other replies.
    const std::uint32_t random = okno1->Engine().RandomState();
    // The test asks the engine for the same cell the window should flash, with the aggressiveness
    // from the settings, instead of naming a fixed one.
    const BoardCell cell = okno1->Engine().Hint(okno1->GetSettings().Aggressiveness);

    Key(Qt::Key_H);
    ASSERT_TRUE(okno1->Hint().Running());
    const int s = okno1->GetSettings().CellSize;
    // Cells count from 1 and pixels from 0: column 10 at size 18 starts at 9 * 18 = 162.
    const int left = (cell.column - 1) * s;
    const int top = (cell.row - 1) * s;
    EXPECT_EQ(Shown(left + 2, top + 2), kCrossPixel) << "the cross to move, in its cell";
    EXPECT_EQ(Board(), before) << "drawn over the board, not on it";
    EXPECT_EQ(okno1->Engine().RandomState(), random);
    // The hint has to end by itself; the wait runs the event loop until then, for 3 seconds at the
    // longest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !okno1->Hint().Running(); }, 3000));
    EXPECT_EQ(Shown(left + 2, top + 2), before.Pixel(left + 2, top + 2));

    ClickCell(5, 5);
    EXPECT_EQ(Moves(), expected) << "the game goes on as if no hint had been asked";
}

TEST_F(PlayerExtrasTest, HintEndsAtTheNextMoveAndIsNotGivenWhenTheComputerPlaysAlone) {
    Start();
    Key(Qt::Key_H);
    ASSERT_TRUE(okno1->Hint().Running());
    ClickCell(1, 1);
    EXPECT_FALSE(okno1->Hint().Running());
    // The flag alone would not show a leftover picture, so the layer must be gone from the board
    // image as well.
    EXPECT_FALSE(okno1->Pole.HasLayer(kHintLayer));
    EXPECT_EQ(BoardPixel(2, 2), kCrossPixel) << "the move shows";

    okno1->GetSettings().GameMode = GameKind::kComputerAlone;
    Click(okno1->NovaHra);
    Key(Qt::Key_H);
    EXPECT_FALSE(okno1->Hint().Running());
}

TEST_F(PlayerExtrasTest, SavedGameOpensAgainAsPlayed) {
    const std::filesystem::path file = folder.Path() / "hra.sgf";
    Start();
    ClickCell(10, 10);
    ClickCell(11, 11);
    const QStringList moves = Moves();
    const platform::Bitmap board = Board();
    // The answer is queued before the key is pressed, because the file dialog takes it while the
    // key is being handled.
    dialogs.fileAnswers.push_back(file);
    Key(Qt::Key_S);
    const std::string saved = test_support::ReadBytes(file);
    EXPECT_TRUE(saved.starts_with("(;FF[4]GM[4]")) << saved;
    // SGF writes a point as two letters, column then row, counted from a. The tenth letter is j,
    // so J10 becomes jj, and the crosses, who begin, are B.
    EXPECT_NE(saved.find(";B[jj]"), std::string::npos) << saved;

    Restart();
    dialogs.fileAnswers.push_back(file);
    MenuCommand(QStringLiteral("Otevřít hru…"))->trigger();
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(Board(), board);
    ClickCell(1, 1);
    EXPECT_EQ(Moves().size(), moves.size() + 2) << "play goes on";

    // The third way in: the file is passed at the start, and the list must equal the saved one
    // without the two moves added since.
    Restart(file);
    EXPECT_EQ(Moves(), moves) << "named on the command line";
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "after the greeting, and nothing else";
}

TEST_F(PlayerExtrasTest, OpenedGameTakesItsSizeAndStopsWhereTheGameEnded) {
    const std::filesystem::path file = folder.Path() / "dlouha.sgf";
    // Crosses A1..E1 win at the ninth move; two more moves follow in the file.
    test_support::WriteBytes(
        file,
        "(;FF[4]GM[4]SZ[9];B[aa];W[ab];B[ba];W[bb];B[ca];W[cb];B[da];W[db];B[ea];"
        "W[ec];B[fd])");
    Start();
    // The current board has 19 cells; opening the file has to change the setting and the image to
    // 9 * 18 + 1 = 163 pixels.
    dialogs.fileAnswers.push_back(file);
    Key(Qt::Key_O);
    EXPECT_EQ(okno1->GetSettings().BoardSize, 9);
    EXPECT_EQ(okno1->Pole.size(), QSize(9 * 18 + 1, 9 * 18 + 1));
    EXPECT_EQ(Moves().back(), QStringLiteral("X vyhrál!"));
    EXPECT_TRUE(okno1->Blikac.Enabled()) << "the five blinks";
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes.back().kind, Box::kInformation);
    // The file holds eleven moves and the ninth wins, so 11 - 9 = 2 moves are left out, and the
    // message gives that number.
    EXPECT_TRUE(dialogs.boxes.back().text.contains(QStringLiteral("(2)")))
        << dialogs.boxes.back().text.toStdString();
    EXPECT_FALSE(std::filesystem::exists(current / "Zeltrin.ini")) << "only Konec writes";
}

TEST_F(PlayerExtrasTest, BadGameFilesAreReportedAndLeaveTheGameAlone) {
    const std::filesystem::path notAGame = folder.Path() / "text.sgf";
    test_support::WriteBytes(notAGame, "Dobrý den");
    Start();
    ClickCell(10, 10);
    const QStringList moves = Moves();
    const platform::Bitmap board = Board();
    // Three ways to fail: a file that is no game, a folder in place of a file, and a path where
    // nothing exists. Each must give one error box and leave both list and board as they were.
    for (const std::filesystem::path& file : {notAGame, folder.Path(), folder.Path() / "none"}) {
        dialogs.boxes.clear();
        dialogs.fileAnswers.push_back(file);
        Key(Qt::Key_O);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << file;
        EXPECT_EQ(dialogs.boxes.front().kind, Box::kError);
        EXPECT_EQ(dialogs.boxes.front().title, QStringLiteral("Zeltrin"));
        EXPECT_EQ(Moves(), moves);
        EXPECT_EQ(Board(), board);
    }
    dialogs.boxes.clear();
    // No answer is queued this time, which the dialog takes as a cancel: no box and no change.
    Key(Qt::Key_O);  // the dialog cancelled
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Moves(), moves);
}

TEST_F(PlayerExtrasTest, FileFailuresAreToldInCzech) {
    const std::filesystem::path loop = folder.Path() / "smycka.sgf";
    // The link points to itself, so following it never reaches a file and the system reports a
    // loop.
    std::filesystem::create_symlink(loop, loop);
    Start();
    ClickCell(10, 10);
    const QStringList moves = Moves();
    // Each row pairs the key with the path the dialog returns. The message has to name the cause,
    // and for saving also say that the game was not stored.
    const struct {
        int key;
        std::filesystem::path file;
        const char* message;
    } cases[] = {
        {Qt::Key_O, loop,
         "Symbolické odkazy v cestě k souboru vedou v kruhu; soubor nelze přečíst."},
        {Qt::Key_S, folder.Path(), "Na místě souboru je složka; hra nebyla uložena."},
        {Qt::Key_S, folder.Path() / "chybi" / "hra.sgf",
         "Složka, do které se má hra uložit, neexistuje; hra nebyla uložena."},
    };
    for (const auto& c : cases) {
        dialogs.boxes.clear();
        dialogs.fileAnswers.push_back(c.file);
        Key(c.key);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.file;
        EXPECT_EQ(dialogs.boxes.front(),
                  (Box{Box::kError, QStringLiteral("Zeltrin"), QString::fromUtf8(c.message)}));
        EXPECT_EQ(Moves(), moves);
    }
}

TEST_F(PlayerExtrasTest, OpeningAGameWhileASkipIsPendingShowsTheOpenedGameAlone) {
    const std::filesystem::path file = folder.Path() / "hra.sgf";
    test_support::WriteBytes(file, "(;FF[4]GM[4]SZ[19];B[cc];W[dd])");
    Start();
    dialogs.fileAnswers.push_back(file);
    Key(Qt::Key_O);
    // The picture from a fresh start serves as the model for the second run, where stones of
    // another game lie on the board first.
    const platform::Bitmap opened = Board();
    ASSERT_EQ(Moves(), (QStringList{"X C3", "0 D4"}));

    Restart();
    ClickCell(10, 10);
    ClickCell(1, 1);
    // A pending skip means "keep the game" to the next activation. Opening a file must replace the
    // game all the same and leave the flag for that activation.
    okno1->Byl3.setChecked(true);
    dialogs.boxes.clear();
    dialogs.fileAnswers.push_back(file);
    Key(Qt::Key_O);
    EXPECT_EQ(Moves(), (QStringList{"X C3", "0 D4"}));
    EXPECT_EQ(Board(), opened) << "the old stones are gone";
    EXPECT_TRUE(dialogs.boxes.empty()) << "no greeting";
    EXPECT_TRUE(okno1->Byl3.isChecked()) << "opening a game leaves the flags alone";
}

TEST_F(PlayerExtrasTest, MovesAreCopiedSelectedOrAll) {
    Start();
    ClickCell(10, 10);
    ClickCell(3, 3);
    // With nothing selected the whole list is copied, and a line break follows every move, the
    // last one included.
    Key(Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              Moves().join(QLatin1Char('\n')) + QLatin1Char('\n'));

    // The click near the top of the list selects its first line, which limits the copy to that
    // line.
    QTest::mouseClick(okno1->Tahy.viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    MenuCommand(QStringLiteral("Kopírovat"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Moves().front() + QLatin1Char('\n'));
}

TEST_F(PlayerExtrasTest, MoveListMenuHoldsEveryCommandWithItsKeysAndF1Helps) {
    Start();
    QStringList items;
    for (const QAction* command : okno1->Tahy.actions()) {
        // A command without keys gives its text and a trailing space, which trimmed() removes, as
        // for "Soupeř". PortableText writes the keys as "Ctrl+C" whatever the language of the
        // system.
        items << (command->isSeparator()
                      ? QStringLiteral("-")
                      : (command->text() + QLatin1Char(' ') +
                         command->shortcut().toString(QKeySequence::PortableText))
                            .trimmed());
    }
    EXPECT_EQ(items, (QStringList{
                         QStringLiteral("Kopírovat Ctrl+C"),
                         QStringLiteral("Vybrat vše Ctrl+A"),
                         QStringLiteral("-"),
                         QStringLiteral("Vrátit tah Ctrl+Z"),
                         QStringLiteral("Znovu Ctrl+Y"),
                         QStringLiteral("Na začátek Ctrl+Home"),
                         QStringLiteral("Na konec Ctrl+End"),
                         QStringLiteral("-"),
                         QStringLiteral("Nápověda tahu Ctrl+H"),
                         QStringLiteral("Označit poslední tah Ctrl+M"),
                         QStringLiteral("Rozbor… Ctrl+R"),
                         QStringLiteral("-"),
                         QStringLiteral("Uložit hru… Ctrl+S"),
                         QStringLiteral("Otevřít hru… Ctrl+O"),
                         QStringLiteral("-"),
                         QStringLiteral("Soupeř"),
                         QStringLiteral("-"),
                         QStringLiteral("Nápověda F1"),
                     }));
    dialogs.boxes.clear();
    Key(Qt::Key_F1, Qt::NoModifier);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes.front().title, QStringLiteral("Nápověda"));
    const QString help = dialogs.boxes.front().text;
    EXPECT_TRUE(help.contains(QStringLiteral("Ctrl+Z")));
    EXPECT_TRUE(help.contains(QStringLiteral("Soupeř")));
    EXPECT_TRUE(help.contains(QStringLiteral("Ctrl+R: rozbor")));
    EXPECT_TRUE(help.startsWith(QStringLiteral("F1 ukáže"))) << "where the keys and commands are";
    // Section 0 to 0 is the first line, so the mention of the right mouse button has to stand
    // there and not further down.
    EXPECT_TRUE(help.section(QLatin1Char('\n'), 0, 0)
                    .contains(QStringLiteral("pravé tlačítko"), Qt::CaseInsensitive));
    // The box wraps its text to its width: a line ends only where a paragraph does.
    for (const QString& line : help.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        EXPECT_TRUE(line.endsWith(QLatin1Char('.'))) << line.toStdString();
    }
}

TEST_F(PlayerExtrasTest, TheGreetingSaysWhereTheKeysAndTheCommandsAre) {
    Start();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const QString greeting = dialogs.boxes.front().text;
    EXPECT_TRUE(greeting.contains(QStringLiteral("F1"))) << greeting.toStdString();
    EXPECT_TRUE(greeting.contains(QStringLiteral("pravé tlačítko"))) << greeting.toStdString();
    EXPECT_FALSE(greeting.contains(QLatin1Char('\n'))) << "one line";
}

}  // namespace
}  // namespace zeltrin
