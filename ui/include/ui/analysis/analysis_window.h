#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string_view>

#include "ui/analysis/evaluation_bar.h"
#include "ui/coach/analysis_view.h"

namespace zeltrin {

// The window "Rozbor", beside the main window and part of it (a tool window of its own, not one
// of the program's forms): the position's evaluation in words and as a bar, the line the
// analysis expects with each move to click, the best moves with their scores, how far the
// search has come; the search for forced wins; the review of the game with its progress and the
// moves that changed the outcome. It only shows what it is given and tells what the player does;
// AnalysisSession does the rest.
//
// Every text has its room from the start, whatever it says, and what is hidden keeps its room:
// the controls stay where the player saw them while the analysis goes on, and the window keeps
// its size. Texts longer than their room (a long line, a long forced win) scroll.
class AnalysisWindow final : public QWidget {
  public:
    // The room of the texts that scroll, and of the review's list, in lines.
    static constexpr int kLineLines = 3;
    static constexpr int kForcedWinLines = 3;
    static constexpr int kReviewRows = 4;

    // What the player does in it.
    struct Handlers {
        std::function<void()> stopOrResume;
        std::function<void(bool shown)> showOnBoard;
        std::function<void(int candidate)> candidateChosen;
        std::function<void(int moves)> lineChosen;  // the line's first `moves` moves
        std::function<void()> findForcedWins;
        std::function<void()> review;
        std::function<void()> cancelReview;
        std::function<void(int row)> reviewRowChosen;
        std::function<void()> closed;  // the window was closed (its button, Escape, its frame)
    };

    // A window of `owner`'s, which must outlive it; its keys that the window does not use are
    // the owner's commands.
    AnalysisWindow(QWidget& owner, Handlers handlers);

    void ShowView(const AnalysisView& view);
    // What the analysis is doing, whether the player stopped it (the button then resumes), and
    // whether there is anything to stop or resume (not in a decided game, nor once it is done).
    void ShowStatus(std::string_view status, bool stoppedByPlayer, bool stoppable);
    void SetBarColors(const QColor& crosses, const QColor& circles) {
        bar_.SetColors(crosses, circles);
    }

    // The forced-win search: under way, its two results, or nothing (a new position).
    void ShowForcedWinSearching();
    void ShowForcedWins(const QString& sideToMove, const QString& otherSide);
    void ClearForcedWins();

    // The review: its progress, its lines (a row for each marked move, or the one line saying
    // none was: `rowsChoosable` says which), or nothing. `possible` greys "Projít hru" out
    // where there is no move to review.
    void ShowReviewProgress(int done, int total);
    void ShowReview(const QStringList& lines, bool rowsChoosable);
    void ClearReview();
    void SetReviewPossible(bool possible);

    // The controls, for the tests and for screen readers' names.
    QLabel& State() { return state_; }
    QLabel& Evaluation() { return evaluation_; }
    EvaluationBar& Bar() { return bar_; }
    QLabel& Threat() { return threat_; }
    QLabel& Line() { return line_; }
    QScrollArea& LineArea() { return lineArea_; }
    QListWidget& Candidates() { return candidates_; }
    QLabel& Stats() { return stats_; }
    QLabel& Status() { return status_; }
    QPushButton& StopButton() { return stop_; }
    QCheckBox& ShowOnBoard() { return showOnBoard_; }
    QPushButton& ForcedWinButton() { return forcedWinButton_; }
    QLabel& ForcedWins() { return forcedWins_; }
    QScrollArea& ForcedWinsArea() { return forcedWinsArea_; }
    QPushButton& ReviewButton() { return reviewButton_; }
    QPushButton& CancelReviewButton() { return cancelReview_; }
    QProgressBar& ReviewProgress() { return progress_; }
    QListWidget& ReviewList() { return reviewList_; }
    QPushButton& CloseButton() { return close_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Handlers handlers_;
    QGroupBox position_;
    QLabel state_;
    QLabel evaluation_;
    EvaluationBar bar_;
    QLabel threat_;
    QLabel lineCaption_;
    // Each scrolled text after its area, so that it goes first.
    QScrollArea lineArea_;
    QLabel line_;
    QLabel candidatesCaption_;
    QListWidget candidates_;
    QLabel stats_;
    QLabel status_;
    QPushButton stop_;
    QCheckBox showOnBoard_;
    QGroupBox forcedWin_;
    QPushButton forcedWinButton_;
    QScrollArea forcedWinsArea_;
    QLabel forcedWins_;
    QGroupBox reviewGroup_;
    QPushButton reviewButton_;
    QPushButton cancelReview_;
    QProgressBar progress_;
    QLabel reviewCaption_;
    QListWidget reviewList_;
    QPushButton close_;
};

}  // namespace zeltrin
