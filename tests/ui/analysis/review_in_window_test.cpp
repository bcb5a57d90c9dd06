// The review of the game in the analysis window: it runs beside the game with its progress, a
// cancelled one leaves nothing, a row takes the board to its move, and "Uložit hru…" then keeps
// its marks while the game is still the one reviewed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <string>
#include <string_view>

#include "engine/game_record.h"
#include "test_support/program_fixture.h"
#include "test_support/temp_folder.h"
#include "ui/board/board_layers.h"

namespace zeltrin {
namespace {

constexpr int kReviewWaitMs = 120000;

// The crosses' open three H8-J8 left alone by the circles on move 6, and the crosses' win
// missed on move 7.
constexpr std::string_view kBlunders =
    "(;FF[4]GM[4]SZ[15]\n;B[hh];W[aa];B[ih];W[oa];B[jh];W[ao];B[cc];W[gh];B[kh];W[lh])\n";

class ReviewInWindowTest : public test_support::ProgramTest {
  protected:
    void SetUp() override {
        gameFile = folder.Path() / "hra.sgf";
        test_support::WriteBytes(gameFile, std::string(kBlunders));
        Start();
        okno1->OpenGame(gameFile);
        ASSERT_EQ(Moves().size(), 10);
        QTest::keyClick(okno1.get(), Qt::Key_R, Qt::ControlModifier);
        ASSERT_NE(okno1->Analysis().Window(), nullptr);
    }
    AnalysisSession& Session() { return okno1->Analysis(); }
    AnalysisWindow& Window() { return *Session().Window(); }
    // The row of the list that begins with the text, or -1. The rows keep their moves whole
    // with no-break spaces.
    int Row(const QString& start) {
        for (int row = 0; row < Window().ReviewList().count(); ++row) {
            const QString text = Window().ReviewList().item(row)->text();
            if (QString(text).replace(QChar(0x00A0), QLatin1Char(' ')).startsWith(start)) {
                return row;
            }
        }
        return -1;
    }
    void ClickRow(int row) {
        QListWidget& list = Window().ReviewList();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }
    std::string Saved() {
        const std::filesystem::path saved = folder.Path() / "ulozena.sgf";
        std::filesystem::remove(saved);
        dialogs.fileAnswers.push_back(saved);
        okno1->SaveGame();
        return test_support::ReadBytes(saved);
    }
    // Nothing of a review is left: no list, no progress, no marks for the file.
    void ExpectNoReview() {
        EXPECT_FALSE(Session().ReviewRunning());
        EXPECT_FALSE(Session().Review().has_value());
        EXPECT_TRUE(Window().ReviewList().isHidden());
        EXPECT_EQ(Window().ReviewList().count(), 0);
        EXPECT_TRUE(Window().ReviewProgress().isHidden());
        EXPECT_TRUE(Window().CancelReviewButton().isHidden());
        const std::string saved = Saved();
        EXPECT_EQ(saved.find("C["), std::string::npos) << saved;
        EXPECT_EQ(saved.find("V["), std::string::npos) << saved;
    }

    std::filesystem::path gameFile;
};

TEST_F(ReviewInWindowTest, ACancelledReviewLeavesNothingBehind) {
    Click(Window().ReviewButton());
    ASSERT_TRUE(Session().ReviewRunning());
    EXPECT_FALSE(Window().ReviewProgress().isHidden());
    EXPECT_FALSE(Session().Thinking()) << "the analysis waits for the review";
    Click(Window().CancelReviewButton());
    ExpectNoReview();
    EXPECT_TRUE(Window().ReviewButton().isEnabled()) << "ready to be asked again";
    QApplication::processEvents();
    EXPECT_TRUE(Session().Thinking()) << "and thinks again once it is gone";

    // A review whose game leaves the board (a new game) is given up; so is one whose window
    // closes.
    Click(Window().ReviewButton());
    ASSERT_TRUE(Session().ReviewRunning());
    okno1->NovaHraClick();
    QApplication::processEvents();
    ExpectNoReview();
    okno1->OpenGame(gameFile);
    QApplication::processEvents();
    Click(Window().ReviewButton());
    ASSERT_TRUE(Session().ReviewRunning());
    Window().close();
    okno1->OpenAnalysis();
    ExpectNoReview();
}

TEST_F(ReviewInWindowTest, ARowTakesTheBoardToItsMoveAndSavingKeepsTheMarks) {
    Click(Window().ReviewButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Session().Review().has_value(); }, kReviewWaitMs));
    EXPECT_FALSE(Session().ReviewRunning());
    EXPECT_TRUE(Window().ReviewProgress().isHidden());
    const int missed = Row(QStringLiteral("Tah č. 7 (X C3): Promarněná vynucená výhra."));
    const int leftAlone = Row(QStringLiteral("Tah č. 6 (0 A15): Chyba:"));
    ASSERT_GE(missed, 0);
    ASSERT_GE(leftAlone, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Session().Thinking(); }, 5000))
        << "the analysis goes on after the review";
    const GameReview review = *Session().Review();

    // The crosses' move 7: the board stands before it, with the win missed on it.
    ClickRow(missed);
    EXPECT_EQ(Moves().size(), 6);
    EXPECT_EQ(Session().Shown().moves.size(), 6u) << "the analysis follows";
    EXPECT_EQ(Session().Marks().Shown(), review.moves[6].line);
    EXPECT_EQ(review.moves[6].line.front(), (BoardCell{7, 8})) << "X G8 wins";
    EXPECT_TRUE(okno1->Pole.HasLayer(kLineLayer));
    // The computer's move 6: against the computer the board stops after its answer, and shows
    // the win the crosses then have.
    ClickRow(leftAlone);
    EXPECT_EQ(Moves().size(), 6);
    EXPECT_EQ(Session().Marks().Shown(), review.moves[5].winAfter.line);
    QTest::keyClick(okno1.get(), Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(Moves().size(), 10) << "the whole game, played again";

    // Saved, the game keeps the review's marks and opens as the same game.
    const std::string saved = Saved();
    for (const std::string_view mark : {";W[ao]BM[2]", ";B[cc]BM[1]", "C[Promarněná", "V["}) {
        EXPECT_NE(saved.find(mark), std::string::npos) << mark << " in " << saved;
    }
    EXPECT_EQ(ReadGameRecord(saved).moves, ReadGameRecord(kBlunders).moves);
    const std::filesystem::path annotated = folder.Path() / "rozbor.sgf";
    std::filesystem::copy_file(folder.Path() / "ulozena.sgf", annotated);
    const QStringList moves = Moves();
    const platform::Bitmap board = *okno1->Pole.GetBitmap();

    // Taken back part of the way, it is still the game reviewed; another move makes it another.
    QTest::keyClick(okno1.get(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_TRUE(Session().Review().has_value());
    EXPECT_NE(Saved().find(";W[ao]BM[2]"), std::string::npos);
    ClickCell(1, 10);
    QApplication::processEvents();
    EXPECT_FALSE(Session().Review().has_value());
    EXPECT_TRUE(Window().ReviewList().isHidden());
    EXPECT_EQ(Saved().find("BM["), std::string::npos);

    // The annotated file opens as the game it was.
    okno1->OpenGame(annotated);
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(*okno1->Pole.GetBitmap(), board);
}

}  // namespace
}  // namespace zeltrin
