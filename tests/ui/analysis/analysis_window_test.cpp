// The analysis window in the whole program: it follows every change of the board, waits while
// the computer chooses its move, never runs the main window's activation, and lays its lines over
// the board without drawing into it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <string>
#include <vector>

#include "computer/position.h"
#include "test_support/late_opponent.h"
#include "test_support/program_fixture.h"
#include "test_support/temp_folder.h"
#include "ui/board/board_layers.h"
#include "ui/words/move_lines.h"

namespace zeltrin {
namespace {

using test_support::LateOpponent;

constexpr int kWaitMs = 30000;

class AnalysisTest : public test_support::ProgramTest {
  protected:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(okno1.get(), static_cast<Qt::Key>(key), modifiers);
    }
    AnalysisSession& Session() { return okno1->Analysis(); }
    AnalysisWindow& Window() { return *Session().Window(); }
    // Ctrl+R in the main window.
    void OpenAnalysis() {
        Key(Qt::Key_R);
        ASSERT_NE(Session().Window(), nullptr);
        ASSERT_TRUE(Window().isVisible());
    }
    std::vector<BoardCell> BoardMoves() const {
        const auto moves = okno1->Engine().Moves();
        return {moves.begin(), moves.end()};
    }
    // Until the window shows the position on the board with something the analysis told of it.
    bool ShowsTheBoard() {
        return QTest::qWaitFor(
            [&] {
                return Session().Shown().moves == BoardMoves() && Session().Report().has_value();
            },
            kWaitMs);
    }
    QString TitleAfter(std::size_t moves) {
        const Side side = moves % 2 == 1 ? kCross : kCircle;
        const std::string_view move = MoveLine(side, BoardMoves()[moves - 1]).Text();
        return QStringLiteral("Rozbor – po tahu ") + QString::fromLatin1(move.data(), move.size());
    }
    const platform::Bitmap& Board() const { return *okno1->Pole.GetBitmap(); }
};

TEST_F(AnalysisTest, FollowsEveryChangeOfTheBoard) {
    Start();
    OpenAnalysis();
    EXPECT_FALSE(Window().isModal());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Rozbor"));
    EXPECT_EQ(Window().State().text(), QStringLiteral("Na tahu je křížek."));
    ASSERT_TRUE(ShowsTheBoard());
    EXPECT_FALSE(Window().Evaluation().text().isEmpty());

    ClickCell(10, 10);
    ASSERT_EQ(Moves().size(), 2) << "the press played, and the computer answered";
    ASSERT_TRUE(ShowsTheBoard()) << "after the move";
    EXPECT_EQ(Window().windowTitle(), TitleAfter(2));
    EXPECT_EQ(Window().State().text(), QStringLiteral("Na tahu je křížek."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Session().Thinking(); }, kWaitMs));

    Key(Qt::Key_Z);
    ASSERT_TRUE(ShowsTheBoard()) << "after a take back";
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Rozbor"));
    Key(Qt::Key_Y);
    ASSERT_TRUE(ShowsTheBoard()) << "after a replay";
    EXPECT_EQ(Window().windowTitle(), TitleAfter(2));

    okno1->GetSettings().GameMode = GameKind::kTwoPlayers;
    Click(okno1->NovaHra);
    ASSERT_TRUE(Moves().isEmpty());
    ASSERT_TRUE(ShowsTheBoard()) << "after a new game";
    ClickCell(1, 1);
    EXPECT_EQ(Window().State().text(), QStringLiteral("Na tahu je křížek."))
        << "it catches up after the event loop, never within the press";
    ASSERT_TRUE(ShowsTheBoard());
    EXPECT_EQ(Window().State().text(), QStringLiteral("Na tahu je kolečko."));

    const std::filesystem::path game = folder.Path() / "hra.sgf";
    test_support::WriteBytes(game, "(;FF[4]GM[4]SZ[15];B[hh];W[ih];B[hi])");
    okno1->OpenGame(game);
    ASSERT_EQ(BoardMoves().size(), 3u);
    ASSERT_TRUE(ShowsTheBoard()) << "after an opened game";
    EXPECT_EQ(Session().Shown().boardSize, 15);
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Rozbor – po tahu X H9"));

    // A decided game is told as it ended, and the analysis has nothing to think about.
    WinWithCrossesInRowOne();
    ASSERT_TRUE(ShowsTheBoard());
    EXPECT_EQ(Window().State().text(), QStringLiteral("Hra skončila: vyhrál křížek."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Session().Thinking(); }, kWaitMs));

    EXPECT_FALSE(Window().StopButton().isEnabled()) << "nothing to stop";

    // The stop button holds the analysis on every position until it is pressed again.
    okno1->NovaHraClick();
    ClickCell(10, 10);
    ClickCell(11, 11);
    ASSERT_TRUE(ShowsTheBoard());
    Click(Window().StopButton());
    EXPECT_FALSE(Session().Thinking());
    EXPECT_EQ(Window().StopButton().text(), QStringLiteral("Pokračovat"));
    Key(Qt::Key_Z);
    QApplication::processEvents();
    EXPECT_FALSE(Session().Thinking());
    EXPECT_EQ(Session().Shown().moves, BoardMoves()) << "it still shows the position";
    Click(Window().StopButton());
    EXPECT_TRUE(Session().Thinking());
}

TEST_F(AnalysisTest, WaitsWhileTheComputerChoosesAndNeverDelaysAPress) {
    LateOpponent opponent;
    Start();
    okno1->ReplaceSearchingOpponent(opponent);
    okno1->ChooseOpponent(1);
    OpenAnalysis();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Session().Thinking(); }, kWaitMs));

    ClickCell(10, 10);
    EXPECT_EQ(Moves().size(), 1) << "the press plays at once";
    ASSERT_TRUE(okno1->ComputerThinking());
    QApplication::processEvents();
    EXPECT_FALSE(Session().Thinking()) << "the computer's own thinking comes first";
    EXPECT_EQ(Window().Status().text(), QStringLiteral("Počítač vybírá tah; rozbor počká."));
    QTest::qWait(3 * AnalysisSession::kOpponentPollMs);
    EXPECT_FALSE(Session().Thinking()) << "for as long as it thinks";

    opponent.AnswerNow({11, 11});
    ASSERT_EQ(Moves().size(), 2);
    ASSERT_TRUE(ShowsTheBoard());
    EXPECT_TRUE(Session().Thinking()) << "and the analysis goes on after";

    // A question given up without a move (another opponent answers at once) ends the wait too.
    ClickCell(3, 3);
    QApplication::processEvents();
    ASSERT_FALSE(Session().Thinking());
    okno1->ChooseOpponent(0);
    ASSERT_EQ(Moves().size(), 4) << "the designed computer plays the move owed";
    ASSERT_TRUE(ShowsTheBoard());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Session().Thinking(); }, kWaitMs));

    // The designed computer answers within the press, the analysis thinking all along.
    ClickCell(5, 5);
    EXPECT_EQ(Moves().size(), 6) << "both stones, within the press";
}

// Clicks and the keyboard's focus back and forth between the two windows, with and without the
// settings window open and active: the main window's activation never runs, so no new game
// starts, and the game goes on where it was; the settings window's own rules still hold.
TEST_F(AnalysisTest, GoingBetweenItAndTheMainWindowNeverStartsANewGame) {
    Start();
    const std::size_t greeted = dialogs.boxes.size();
    okno1->GetSettings().GameMode = GameKind::kTwoPlayers;  // a stone a click, nobody wins
    okno1->NovaHraClick();
    ClickCell(10, 10);
    OpenAnalysis();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    for (const bool settingsOpen : {false, true}) {
        SCOPED_TRACE(settingsOpen ? "the settings window open and active" : "no settings window");
        const int k = settingsOpen ? 1 : 0;  // cells of their own in each round
        if (settingsOpen) {
            OpenSettings();
        }
        const QStringList before = Moves();
        QTest::mouseClick(&Window().State(), Qt::LeftButton);
        QTest::keyClick(&Window().Candidates(), Qt::Key_Down);
        EXPECT_EQ(application.ActiveForm(),
                  settingsOpen ? static_cast<platform::ProgramWindow*>(okno2.get()) : okno1.get());
        ClickCell(1 + k, 19);
        EXPECT_EQ(Moves().size(), before.size() + 1) << "the click played in the same game";
        EXPECT_EQ(Moves().mid(0, before.size()), before);
        EXPECT_EQ(application.ActiveForm(), okno1.get());

        Window().windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        okno1->windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno1.get()));
        Window().windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        QTest::mouseClick(&Window().State(), Qt::LeftButton);
        ClickCell(19, 1 + k);
        EXPECT_EQ(Moves().size(), before.size() + 2);
        EXPECT_EQ(dialogs.boxes.size(), greeted) << "no greeting again";
    }
    // OK in the settings window still starts a new game, as it always does.
    Click(okno2->OK);
    EXPECT_TRUE(Moves().isEmpty());

    // Closing the window leaves the game as it is.
    ClickCell(10, 10);
    const QStringList moves = Moves();
    const platform::Bitmap board = Board();
    Click(Window().CloseButton());
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Session().Thinking());
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(application.ActiveForm(), okno1.get());
}

TEST_F(AnalysisTest, LinesLieOverTheBoardAndNeverInIt) {
    Start();
    ClickCell(10, 10);
    const platform::Bitmap board = Board();
    OpenAnalysis();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Session().Report() && Session().Report()->candidates.size() >= 2; }, kWaitMs));
    EXPECT_TRUE(Session().Marks().Shown().empty()) << "only when the player asks";
    EXPECT_FALSE(okno1->Pole.HasLayer(kLineLayer));

    Window().ShowOnBoard().setChecked(true);
    const std::vector<BoardCell> best = Session().Report()->line;
    ASSERT_FALSE(best.empty());
    EXPECT_EQ(Session().Marks().Shown(), best);
    const int s = okno1->GetSettings().CellSize;
    int marked = 0;
    for (int y = (best.front().row - 1) * s; y < best.front().row * s; ++y) {
        for (int x = (best.front().column - 1) * s; x < best.front().column * s; ++x) {
            marked += okno1->Pole.ShownPixel(x, y) != Board().Pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(marked, s * s / 3) << "a mark shows in the cell";
    EXPECT_EQ(Board(), board) << "the board's bitmap is what the game drew";

    // A candidate's line, or the first moves of the expected line, at the player's click.
    QListWidget& candidates = Window().Candidates();
    const std::vector<BoardCell> second = Session().Report()->candidates[1].line;
    QTest::mouseClick(candidates.viewport(), Qt::LeftButton, {},
                      candidates.visualItemRect(candidates.item(1)).center());
    EXPECT_EQ(Session().Marks().Shown(), second);
    emit Window().Line().linkActivated(QStringLiteral("2"));
    const std::vector<BoardCell> expected = Session().Report()->line;
    EXPECT_EQ(Session().Marks().Shown(),
              std::vector<BoardCell>(expected.begin(), expected.begin() + 2));

    // A move takes the marks away at once; the window then shows the new position's line.
    ClickCell(1, 1);
    EXPECT_FALSE(okno1->Pole.HasLayer(kLineLayer)) << "within the press";
    ASSERT_TRUE(ShowsTheBoard());
    ASSERT_TRUE(QTest::qWaitFor([&] { return okno1->Pole.HasLayer(kLineLayer); }, kWaitMs));
    EXPECT_EQ(Session().Marks().Shown(), Session().Report()->line);

    // Closed, the window leaves the board exactly as the game drew it.
    const platform::Bitmap played = Board();
    Window().close();
    EXPECT_FALSE(okno1->Pole.HasLayer(kLineLayer));
    EXPECT_EQ(Board(), played);
    for (int y2 = 0; y2 < played.Height(); y2 += 7) {
        for (int x2 = 0; x2 < played.Width(); x2 += 7) {
            ASSERT_EQ(okno1->Pole.ShownPixel(x2, y2), played.Pixel(x2, y2));
        }
    }
}

}  // namespace
}  // namespace zeltrin
