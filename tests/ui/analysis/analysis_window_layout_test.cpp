// The analysis window's layout while its texts change: every text has its room, nothing lies
// over anything else, the controls stay where the player saw them and the window keeps its size,
// with the shortest texts and with the longest (a line of 40 moves, a threat, a forced win, a
// full review).

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "platform/widgets/classic_look.h"
#include "ui/analysis/analysis_window.h"
#include "ui/words/analysis_words.h"
#include "ui/words/move_lines.h"

namespace zeltrin {
namespace {

QString Czech(const std::string& text) {
    // fromStdString reads the bytes as UTF-8, so accented letters in the program's std::string
    // texts reach the widgets whole.
    return QString::fromStdString(text);
}

// A line of so many moves spread over a 19 × 19 board, in the move list's notation.
std::vector<BoardCell> LineOf(int moves) {
    // Columns run from 10 to 18 and rows are 10 or 15, so each move has a two-digit row and takes
    // as much width as a move can: i = 1 gives column 17, row 15. The cells come round again after
    // 18 moves, so a longer line serves for the length of its text, not as a playable game.
    std::vector<BoardCell> line;
    for (int i = 0; i < moves; ++i) {
        line.push_back({10 + (i * 7) % 9, 10 + (i * 5) % 10});
    }
    return line;
}

std::vector<std::string> MovesOf(const std::vector<BoardCell>& line) {
    std::vector<std::string> moves;
    Side side = kCross;
    for (const BoardCell cell : line) {
        // emplace_back makes its own string before the temporary MoveLine is gone, so nothing in
        // the result depends on it.
        moves.emplace_back(MoveLine(side, cell).Text());
        side = side == kCross ? kCircle : kCross;
    }
    return moves;
}

// The threat and the crosses' share keep their defaults here, so the window is also measured with
// fields that were never filled.
AnalysisView ShortView() {
    AnalysisView view;
    view.title = "Rozbor";
    view.state = "Na tahu je křížek.";
    view.evaluation = "Vyrovnaná pozice";
    view.lineMoves = {"X J10"};
    view.candidates = {{"1. X J10   +0,10", {}}};
    view.stats = SearchStatsText(1, 1, 1.0);
    return view;
}

AnalysisView LongestView() {
    AnalysisView view;
    view.title = "Rozbor – po tahu 0 S19";
    view.state = PositionStateText(GameResult::kOpen, kCircle);
    view.evaluation = ForcedWinText(kCircle, 12);
    view.crossesShare = 0.0;
    view.threat = ThreatText(kCross, 12);
    view.lineMoves = MovesOf(LineOf(40));
    for (int rank = 1; rank <= 3; ++rank) {
        const std::vector<BoardCell> after = LineOf(5);
        // The same five moves go into the candidate's text and into its line, so the row's words
        // and its cells agree.
        view.candidates.push_back(
            {CandidateText(rank, kCircle, {19, 19}, "−12,34", after, true), after});
    }
    view.stats = SearchStatsText(13, 50'000'670, 1'907'000.0);
    return view;
}

QString ForcedWin(Side side, bool toMove) {
    return Czech(ForcedWinFoundText(side, toMove, 2, LineOf(29)));
}

QStringList FullReview() {
    QStringList lines;
    for (int move = 1; move <= 30; ++move) {
        // The moves are written with ordinary spaces on purpose: MovesNeverBreakOverTwoLines
        // relies on the window to make them unbreakable.
        lines << QStringLiteral(
                     "Tah č. %1 (X K13): Chyba: vynucená výhra soupeře ve 12 tazích; "
                     "lepší byl tah X J10 a po něm 0 K11, X L12, 0 M13, X N14.")
                     .arg(move);
    }
    return lines;
}

// Where each control of the window stands, in the window's coordinates.
std::map<const QWidget*, QRect> Places(const QWidget& window) {
    std::map<const QWidget*, QRect> places;
    // findChildren goes down through nested widgets too, and mapTo brings them all to the window's
    // own origin, so places can be compared whatever their parents. The pointers as keys let a
    // later snapshot be looked up against an earlier one.
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        places[child] = QRect(child->mapTo(&window, QPoint(0, 0)), child->size());
    }
    return places;
}

// Rectangles are compared as strings so that a failure prints readable places, such as "400x560 at
// 0,0".
std::string Text(const QRect& place) {
    return std::to_string(place.width()) + "x" + std::to_string(place.height()) + " at " +
           std::to_string(place.x()) + "," + std::to_string(place.y());
}

class AnalysisWindowLayoutTest : public ::testing::Test {
  protected:
    // The body runs after the members are built, so the look is applied to an existing window, but
    // before any test shows it.
    AnalysisWindowLayoutTest() { platform::ApplyClassicLook(); }

    void ShowAll(const AnalysisView& view, bool longest) {
        window.ShowView(view);
        window.ShowStatus(longest ? kOpponentThinkingText : kThinkingText, longest, true);
        if (longest) {
            window.ShowForcedWins(ForcedWin(kCircle, true), ForcedWin(kCross, false));
            window.ShowReviewProgress(7, 30);
            window.ShowReview(FullReview(), true);
        } else {
            // One window serves all the rounds, so the long texts of the previous step must be
            // cleared explicitly; ShowView alone is not relied on for that.
            window.ClearForcedWins();
            window.ClearReview();
        }
        // Layout requests are posted events; without handling them here the tests could measure
        // old places.
        QApplication::processEvents();
    }

    // The controls the player sees and aims at: texts, buttons, lists, the bar.
    std::vector<QWidget*> Controls() {
        // Scrolled texts are listed by their areas, not their inner labels, because the overlap
        // check needs controls that do not contain one another.
        return {&window.State(),
                &window.Evaluation(),
                &window.Bar(),
                &window.Threat(),
                &window.LineArea(),
                &window.Candidates(),
                &window.Stats(),
                &window.Status(),
                &window.StopButton(),
                &window.ShowOnBoard(),
                &window.ForcedWinButton(),
                &window.ForcedWinsArea(),
                &window.ReviewButton(),
                &window.CancelReviewButton(),
                &window.ReviewProgress(),
                &window.ReviewList(),
                &window.CloseButton()};
    }

    // Declared before the window, which takes it in its constructor; members are destroyed in
    // reverse, so the owner outlives the window.
    QWidget owner;
    AnalysisWindow window{owner, AnalysisWindow::Handlers{}};
};

TEST_F(AnalysisWindowLayoutTest, EveryTextHasItsRoomAndNothingMoves) {
    for (const QSize size : {QSize(0, 0), QSize(400, 560), QSize(640, 900)}) {
        SCOPED_TRACE(size.isEmpty() ? "the smallest window" : "a larger window");
        ShowAll(ShortView(), false);
        // expandedTo takes the larger value in each direction, so QSize(0, 0) becomes the minimum
        // hint itself. The hint is read with the short texts in place, and the long ones must then
        // manage with that size.
        window.resize(size.expandedTo(window.minimumSizeHint()));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QSize windowSize = window.size();
        const std::map<const QWidget*, QRect> before = Places(window);

        ShowAll(LongestView(), true);
        EXPECT_EQ(Text(window.rect()), Text(QRect(QPoint(), windowSize)))
            << "the window keeps its size";
        const std::map<const QWidget*, QRect> after = Places(window);
        for (QWidget* control : Controls()) {
            EXPECT_EQ(Text(after.at(control)), Text(before.at(control)))
                << control->metaObject()->className() << " stays where it was";
        }

        // Nothing lies over anything else, nor outside the window.
        const std::vector<QWidget*> controls = Controls();
        // Starting j after i checks each pair once, 136 pairs for 17 controls. Rectangles that
        // only touch do not intersect.
        for (std::size_t i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(window.rect().contains(after.at(controls[i])));
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(after.at(controls[i]).intersects(after.at(controls[j])))
                    << controls[i]->metaObject()->className() << " over "
                    << controls[j]->metaObject()->className();
            }
        }

        // A text of one line fits its line; a longer one scrolls to its end.
        for (QLabel* label : {&window.State(), &window.Evaluation(), &window.Threat(),
                              &window.Stats(), &window.Status()}) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                      label->contentsRect().width())
                << label->text().toStdString();
            EXPECT_FALSE(label->wordWrap());
        }
        for (QScrollArea* area : {&window.LineArea(), &window.ForcedWinsArea()}) {
            // The cast is unchecked: both areas must hold a QLabel directly as their widget.
            auto* label = static_cast<QLabel*>(area->widget());
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            EXPECT_EQ(label->width(), area->viewport()->width()) << "no text wider than its room";
            // A label 300 high in a viewport of 120 needs a scroll range of at least 180 to show
            // its last line; for a label that fits, the bound is zero or negative and holds by
            // itself.
            EXPECT_GE(area->verticalScrollBar()->maximum(),
                      label->height() - area->viewport()->height());
        }
        QScrollBar& reviewScroll = *window.ReviewList().verticalScrollBar();
        EXPECT_GT(reviewScroll.maximum(), 0) << "the full review scrolls within its list";

        // Back to the shortest texts, everything is where it was at first.
        ShowAll(ShortView(), false);
        // This catches a size or place that the long texts changed and the short ones did not give
        // back.
        EXPECT_EQ(Text(window.rect()), Text(QRect(QPoint(), windowSize)));
        const std::map<const QWidget*, QRect> again = Places(window);
        for (QWidget* control : Controls()) {
            EXPECT_EQ(Text(again.at(control)), Text(before.at(control)));
        }
        window.hide();
    }
}

// A move never breaks over two lines: the line and the forced wins wrap between the moves only.
TEST_F(AnalysisWindowLayoutTest, MovesNeverBreakOverTwoLines) {
    ShowAll(LongestView(), true);
    // Matches a side's mark, an ordinary space and a cell, at the start or after a space, a
    // bracket or a tag's end: "X J10" is found, but with a no-break space it is not. The check
    // reads characters, so the window need not be shown.
    const QRegularExpression brokenMove(QStringLiteral("(^|[ (>])[X0] [A-Z][0-9]"));
    for (const QLabel* label : {&window.Line(), &window.ForcedWins()}) {
        EXPECT_FALSE(label->text().contains(brokenMove)) << label->text().toStdString();
        EXPECT_TRUE(label->text().contains(QStringLiteral("X\u00A0"))) << "the moves are there";
    }
    for (int row = 0; row < window.ReviewList().count(); ++row) {
        EXPECT_FALSE(window.ReviewList().item(row)->text().contains(brokenMove));
    }
}

}  // namespace
}  // namespace zeltrin
