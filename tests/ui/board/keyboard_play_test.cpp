// Playing with the keys in the main window: the cursor the arrows show and move over the board,
// Space and Return playing as a press of the mouse, and where the keyboard focus goes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include "platform/bitmap.h"
#include "test_support/program_fixture.h"
#include "ui/board/board_layers.h"

namespace zeltrin {
namespace {

// Alpha, red, green and blue from the top byte down. No stone, line or background has this colour,
// so a match can only come from the cursor's frame.
constexpr std::uint32_t kCursorPixel = 0xFFFF00FFu;  // magenta on white cells and a black grid

// Two views of the board are compared here: the bitmap, which holds grid and stones, and
// ShownPixel, which gives what is seen with the layers on top. The cursor must appear in the
// second and never in the first.
class KeyboardPlayTest : public test_support::ProgramTest {
  protected:
    // A key pressed wherever the keyboard is, as a player types it.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Empty while no cursor is shown, so it serves both as a yes or no and as the cell, counted
    // from one.
    std::optional<BoardCell> Cursor() const { return okno1->Extras().Keys().Cursor(); }
    // A reference to the living bitmap. A test that compares before and after must copy it, or it
    // would compare the bitmap with itself.
    const platform::Bitmap& Board() const { return *okno1->Pole.GetBitmap(); }
    // The cursor's frame shows in the cell's top-left corner inside its grid lines.
    bool FrameShownOn(BoardCell cell) const {
        // With cells of 18 pixels J10 starts at 9 * 18 = 162, where its grid line runs, and the
        // frame is looked for at 163.
        const int s = okno1->GetSettings().CellSize;
        return okno1->Pole.ShownPixel((cell.column - 1) * s + 1, (cell.row - 1) * s + 1) ==
               kCursorPixel;
    }
};

TEST_F(KeyboardPlayTest, TheFirstArrowShowsTheCursorWithoutMovingItAndTheBoardTakesTheKeys) {
    Start();
    ASSERT_EQ(QApplication::focusWidget(), &okno1->NovaHra);
    const platform::Bitmap empty = Board();
    for (Qt::Key first : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        SCOPED_TRACE(first);
        // Each round starts from the same button with no cursor, so every one of the four arrows
        // is tried as the first.
        okno1->NovaHra.setFocus();
        ASSERT_FALSE(Cursor());
        Type(first);
        EXPECT_EQ(Cursor(), (BoardCell{10, 10})) << "J10, the centre of the empty board";
        EXPECT_EQ(QApplication::focusWidget(), &okno1->Pole);
        EXPECT_TRUE(FrameShownOn({10, 10}));
        EXPECT_EQ(Board(), empty) << "drawn over the board, never into it";
        Type(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &okno1->NovaHra) << "Tab leaves the board";
        EXPECT_FALSE(Cursor()) << "and the cursor goes with the keyboard";
        EXPECT_FALSE(okno1->Pole.HasLayer(kCursorLayer));
    }
    // No move was played in the whole test, so the state is still the zero of the start.
    EXPECT_EQ(okno1->Engine().RandomState(), 0u) << "the cursor draws no random number";
}

TEST_F(KeyboardPlayTest, KeysMoveTheCursorAndStopAtTheEdges) {
    Start();
    // With no computer to answer, D7 stays the last move and the list keeps exactly one entry.
    okno1->GetSettings().GameMode = GameKind::kTwoPlayers;
    okno1->NovaHraClick();
    ClickCell(4, 7);  // the cursor starts on the last move
    // Only shows the cursor on D7; the table below starts from there.
    Type(Qt::Key_Down);
    ASSERT_EQ(Cursor(), (BoardCell{4, 7}));
    // The rows build on one another: each key starts where the one before ended. After each jump
    // to an edge comes an arrow pushing beyond it, which must leave the cell as it was, as Left
    // does after Home on A7.
    const struct {
        Qt::Key key;
        BoardCell to;
    } cases[] = {
        {Qt::Key_Right, {5, 7}}, {Qt::Key_Down, {5, 8}},       {Qt::Key_Left, {4, 8}},
        {Qt::Key_Up, {4, 7}},    {Qt::Key_Home, {1, 7}},       {Qt::Key_Left, {1, 7}},
        {Qt::Key_End, {19, 7}},  {Qt::Key_Right, {19, 7}},     {Qt::Key_PageUp, {19, 1}},
        {Qt::Key_Up, {19, 1}},   {Qt::Key_PageDown, {19, 19}}, {Qt::Key_Down, {19, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key);
        Type(c.key);
        EXPECT_EQ(Cursor(), c.to);
        EXPECT_TRUE(FrameShownOn(c.to));
    }
    EXPECT_EQ(Moves().size(), 1) << "moving plays nothing";
}

TEST_F(KeyboardPlayTest, SpaceAndReturnPlayTheCellAsAPressOfTheMouseWould) {
    Start();
    ClickCell(10, 10);
    ClickCell(3, 3);
    ClickCell(5, 5);
    // Copies of the moves, the board and the random state, since the restart below begins another
    // run of the program.
    const QStringList moves = Moves();
    const platform::Bitmap board = Board();
    const std::uint32_t random = okno1->Engine().RandomState();

    Restart();
    // After Return the cursor has to stay on C3 and not jump to the computer's answer; only then
    // do two steps right and two down end on E5.
    for (const Qt::Key key : {
             Qt::Key_Right, Qt::Key_Space,                                // J10
             Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_PageUp,  // C1
             Qt::Key_Down, Qt::Key_Down, Qt::Key_Return,                  // C3
             Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down,    // E5
             Qt::Key_Enter,                                               // the keypad's
         }) {
        Type(key);
    }
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(Board(), board) << "the same stones, and no cursor in the bitmap";
    EXPECT_EQ(okno1->Engine().RandomState(), random) << "as many random numbers as the mouse";

    Type(Qt::Key_Space);  // E5 is taken: nothing happens, as with the mouse
    EXPECT_EQ(Moves(), moves);
    // An unchanged state shows that the refused press did not set the computer thinking either.
    EXPECT_EQ(okno1->Engine().RandomState(), random);
}

TEST_F(KeyboardPlayTest, RightThenSpacePlaysOnTheBoardInsteadOfPressingKonec) {
    Start();
    ASSERT_EQ(QApplication::focusWidget(), &okno1->NovaHra);
    // Were the arrow to walk from button to button, the Space after it would press whichever it
    // reached. It has to hand the keyboard to the board instead.
    Type(Qt::Key_Right);
    Type(Qt::Key_Space);
    EXPECT_TRUE(okno1->isVisible()) << "the program goes on";
    // J10 and the computer's answer.
    ASSERT_EQ(Moves().size(), 2);
    EXPECT_EQ(Moves().front(), QStringLiteral("X J10"));
}

TEST_F(KeyboardPlayTest, AMousePressHidesTheCursorAndGivesTheKeyboardBack) {
    Start();
    // Not the button focused at the start, so that giving the focus back can be told from merely
    // resetting it.
    okno1->Konec.setFocus();
    Type(Qt::Key_Down);
    ASSERT_TRUE(Cursor());
    ClickCell(3, 3);
    EXPECT_FALSE(Cursor());
    EXPECT_FALSE(okno1->Pole.HasLayer(kCursorLayer));
    EXPECT_EQ(QApplication::focusWidget(), &okno1->Konec) << "where it was before the arrow";
    EXPECT_EQ(Moves().front(), QStringLiteral("X C3")) << "the press played as always";

    // Now without a cursor to hide: a press alone must not pull the focus to the board.
    ClickCell(5, 5);
    EXPECT_EQ(QApplication::focusWidget(), &okno1->Konec) << "the board never takes it";
    Type(Qt::Key_Left);
    EXPECT_EQ(Cursor(), okno1->Engine().Moves().back())
        << "the next arrow shows the cursor again, on the computer's answer";
}

TEST_F(KeyboardPlayTest, ArrowsInTheMoveListScrollIt) {
    Start();
    // A whole game played by the computer makes the list longer than its window, which scrolling
    // needs.
    okno1->GetSettings().GameMode = GameKind::kComputerAlone;
    Click(okno1->NovaHra);
    okno1->Tahy.setFocus();
    QScrollBar* bar = okno1->Tahy.verticalScrollBar();
    // The range stays at zero until the list has enough lines and is laid out; reading the value
    // before that would give a useless starting point.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0; }));
    const int bottom = bar->value();
    Type(Qt::Key_Up);
    EXPECT_EQ(bar->value(), bottom - 1);
    EXPECT_FALSE(Cursor());
    EXPECT_EQ(QApplication::focusWidget(), &okno1->Tahy);
}

TEST_F(KeyboardPlayTest, ASpaceIntoTheMainWindowFromTheSettingsStartsANewGameFirst) {
    Start();
    ClickCell(1, 1);
    Type(Qt::Key_Right);
    Type(Qt::Key_Space);  // the cell right of the computer's answer, or the answer itself
    Type(Qt::Key_Down);
    ASSERT_GE(Moves().size(), 2);
    // Calls the handler directly, since a click on the button could move the focus and take the
    // cursor away.
    okno1->NastavClick();  // as its key would: the board keeps the window's keyboard
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno2.get()));
    ASSERT_TRUE(Cursor()) << "another window has the keyboard only for a while";
    // Copied before the new game, to check that the move lands on the cell the cursor had in the
    // old one.
    const BoardCell cursor = *Cursor();

    // Sent straight to the board, because the focus is in the settings window now and Type would
    // send the key there.
    QTest::keyClick(&okno1->Pole, Qt::Key_Space);
    EXPECT_EQ(application.ActiveForm(), okno1.get());
    // The old game had at least two moves already, so exactly two, with the cursor's cell first,
    // means the board was cleared before the move was played.
    ASSERT_EQ(Moves().size(), 2) << "a new game, then the move";
    EXPECT_EQ(okno1->Engine().Moves().front(), cursor);
}

}  // namespace
}  // namespace zeltrin
