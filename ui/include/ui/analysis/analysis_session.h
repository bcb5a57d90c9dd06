#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "computer/analysis_thread.h"
#include "computer/forced_win.h"
#include "computer/game_review.h"
#include "computer/position.h"
#include "engine/game_engine.h"
#include "engine/game_record.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image.h"
#include "settings/settings.h"
#include "ui/analysis/analysis_window.h"
#include "ui/analysis/background_job.h"
#include "ui/board/line_marks.h"

namespace zeltrin {

// The analysis of the main window's game: the window "Rozbor" and everything behind it. The
// main window tells it of every change of the board and asks it for the review's marks when it
// saves a game; nothing else of the game knows it.
//
// While the window is open and the player has not stopped it, the analysis thinks about the
// position on the board on a thread of its own, deeper and deeper, and the window shows each
// better result; every change of the board starts it afresh on the new position once the change
// is complete (a press with the computer's answer, a take back, a replay, a new or opened game).
// It works on a copy of the position, so the game and its random numbers never know of it. The
// computer's own thinking comes first: while it chooses its move, or the review runs, the
// analysis waits, and it goes on after.
//
// The line it expects can be shown on the board as numbered marks, and the player can show any
// candidate's line, or a part of the expected line, or a review's better line the same way; the
// marks lie over the board and go with the position they belong to. The search for forced wins
// and the review of the game run on threads of their own too, and a change of the board that
// leaves their position (or, for the review, its game) gives them up.
//
// A player who never opens the window gets no window, no thread and no memory for either.
class AnalysisSession {
  public:
    // What the analysis needs of the main window's game; everything must outlive the session.
    struct Game {
        // The main window: the analysis window stands beside it and belongs to it.
        platform::Form& window;
        const GameEngine& engine;
        platform::Image& board;
        const Settings& settings;
        // Whether the computer is choosing its move.
        std::function<bool()> computerThinking;
        // Takes the game to where this many moves stand, by taking back and replaying, or as
        // near as the turns allow.
        std::function<void(std::size_t moves)> goTo;
    };

    // The forced-win search's budget for each side: a few seconds at most.
    static constexpr ForcedWinBudget kForcedWinBudget{
        .nodes = 1'000'000, .maxMoves = 30, .maxThrees = 4};
    // While the computer chooses its move, how often the window looks whether it has ended
    // (a question given up without a move tells the board nothing).
    static constexpr int kOpponentPollMs = 100;
    // How often the window shows what the analysis found last: quick to the eye, and the
    // interface thread never has a queue of reports to work through before a press's stones.
    static constexpr int kShowReportsMs = 100;

    explicit AnalysisSession(Game game);
    ~AnalysisSession();
    AnalysisSession(const AnalysisSession&) = delete;
    AnalysisSession& operator=(const AnalysisSession&) = delete;

    // Shows the window (beside the main window the first time) and starts thinking.
    void Open();
    bool IsOpen() const;
    // The board changed (a move, a take back): the marks go at once, and the analysis follows
    // once the change is complete.
    void BoardChanged();
    // A new game began (an opened game, a game brought back): as BoardChanged, and a review of
    // the game before is gone, whatever the new game's moves.
    void GameStarted();
    // The program ends: every thread stops and the window goes.
    void End();

    // The review's marks for a game about to be saved, when a review has run on that game;
    // nothing otherwise.
    std::vector<MoveAnnotation> AnnotationsFor(const GameRecord& record) const;

    // What the tests look at.
    AnalysisWindow* Window() const { return window_.get(); }
    // The position the window shows and analyses, and what the analysis told of it last.
    const Position& Shown() const { return shown_; }
    const std::optional<AnalysisReport>& Report() const { return report_; }
    // Whether the analysis thread is thinking now.
    bool Thinking() const { return thinker_ != nullptr && thinker_->Running(); }
    bool ReviewRunning() const { return reviewJob_.Running(); }
    bool ForcedWinsRunning() const { return forcedWinJob_.Running(); }
    const std::optional<GameReview>& Review() const { return review_; }
    const LineMarks& Marks() const { return marks_; }

  private:
    // Runs its function from the event loop once what is queued before it has been handled, the
    // repaint of a change included: its event is posted at the low priority at which Qt posts
    // a window's repaint, and comes after one asked for before it.
    class AfterRepaint final : public QObject {
      public:
        explicit AfterRepaint(std::function<void()> run) : run_(std::move(run)) {}
        void Post();

      protected:
        bool event(QEvent* event) override;

      private:
        std::function<void()> run_;
    };

    // A line the player chose to see on the board, with the position it belongs to.
    struct ChosenLine {
        std::vector<BoardCell> position;
        std::vector<BoardCell> line;
        Side first = kNoSide;
    };

    void CreateWindow();
    void Closed();
    void StopAll();
    // The analysis and the forced-win search stop; their late reports are dropped.
    void StopSearches();
    // Catches up with the board: a new position is shown and analysed afresh.
    void Follow();
    void ShowPosition();
    void ShowLine();
    void ShowStatus();
    // Thinks or waits, as the window, the player, the computer and the review allow.
    void UpdateThinking();
    bool MayThink() const;
    // The analysis's last report, taken from the analysis thread, shown if it is still wanted.
    void ShowLatestReport();
    void Told(const AnalysisReport& report);

    void StopOrResume();
    void ChooseCandidate(int candidate);
    void ChooseLine(int moves);
    void ShowOnBoard(bool shown);
    void FindForcedWins();
    void ForcedWinsFound(const Position& position, const ForcedWin& mine, const ForcedWin& theirs);
    void StartReview();
    void CancelReview();
    void ReviewDone(GameReview review);
    void ShowReviewRows();
    void DropReview();
    void ChooseReviewRow(int row);

    Game game_;
    // Reports of the analysis thread come to the interface thread through it; calls queued to
    // it are dropped when it goes, after the threads below have ended.
    QObject receiver_;
    AfterRepaint follow_;
    std::unique_ptr<AnalysisWindow> window_;
    LineMarks marks_;
    QTimer opponentPoll_;

    Position shown_;
    bool shownValid_ = false;  // shown_ is the board's position as the window last caught up
    bool followPending_ = false;
    std::optional<AnalysisReport> report_;  // the last told of shown_
    std::uint64_t run_ = 0;                 // the analysis run whose reports are taken
    bool stoppedByPlayer_ = false;
    bool showBestOnBoard_ = false;
    std::optional<ChosenLine> chosen_;

    std::optional<GameReview> review_;
    std::vector<std::size_t> reviewRows_;  // the reviewed move of each row of the list
    Position reviewing_;

    // The report the analysis thread told last, waiting to be shown.
    std::mutex reportMutex_;
    std::optional<AnalysisReport> latestReport_;
    QTimer showReports_;

    // The threads, last, so that they end before anything they hand their results to.
    std::unique_ptr<AnalysisThread> thinker_;
    ForcedWinSolver solver_;  // the forced-win search's, used on its thread only
    BackgroundJob forcedWinJob_;
    BackgroundJob reviewJob_;
};

}  // namespace zeltrin
