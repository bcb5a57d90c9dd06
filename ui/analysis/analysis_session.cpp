/*
 * Runs the analysis window beside the game: it keeps a copy of the board's position in shown_, has
 * background searches work on it, and puts what they find into the window and as marks on the
 * board. A changed board goes from BoardChanged through a posted event to Follow, which drops work
 * on the old position, and on to UpdateThinking. Reports come back through latestReport_, guarded
 * by reportMutex_, and a timer fetches them. The analysis gives way to a running review and to a
 * thinking computer opponent. After a change to anything MayThink reads, UpdateThinking has to be
 * called.
 */
#include "ui/analysis/analysis_session.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "platform/resolve_color.h"
#include "ui/coach/analysis_view.h"
#include "ui/coach/review_annotations.h"
#include "ui/words/analysis_words.h"

namespace zeltrin {

namespace {

// The window's size when it first opens, at the least, and its gap to the main window.
constexpr int kWindowWidth = 400;
constexpr int kWindowHeight = 560;
constexpr int kGapToMainWindow = 8;

// Compares the rules too, since the same stones can be worth something else under other rules and
// a search result holds for one set only.
bool SamePosition(const Position& a, const Position& b) {
    return a.boardSize == b.boardSize && a.moves == b.moves && a.rules.five == b.rules.five &&
           a.rules.drawWhenNoFiveIsLeft == b.rules.drawWhenNoFiveIsLeft;
}

QColor QtColorOf(Color color) {
    return QColor::fromRgb(platform::PixelOf(color));
}

}  // namespace

// Qt takes over the event and deletes it. The low priority lets events of normal priority already
// in the queue go first.
void AnalysisSession::AfterRepaint::Post() {
    QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
}

bool AnalysisSession::AfterRepaint::event(QEvent* event) {
    if (event->type() != QEvent::User) {
        return QObject::event(event);
    }
    run_();
    return true;
}

// followPending_ is asked again when the posted event arrives, since StopAll or a direct call of
// Follow may have dealt with the change meanwhile.
AnalysisSession::AnalysisSession(Game game)
    : game_(std::move(game)),
      follow_([this] {
          if (followPending_) {
              game_.window.App().Guard([this] { Follow(); });
          }
      }),
      marks_(game_.board, game_.settings) {
    showReports_.setInterval(kShowReportsMs);
    QObject::connect(&showReports_, &QTimer::timeout, &receiver_,
                     [this] { game_.window.App().Guard([this] { ShowLatestReport(); }); });
    opponentPoll_.setInterval(kOpponentPollMs);
    QObject::connect(&opponentPoll_, &QTimer::timeout, &receiver_, [this] {
        game_.window.App().Guard([this] {
            UpdateThinking();
            ShowStatus();
        });
    });
}

AnalysisSession::~AnalysisSession() {
    End();
}

void AnalysisSession::CreateWindow() {
    const auto guarded = [this](auto handler) {
        return [this, handler](auto... arguments) {
            game_.window.App().Guard([&] { (this->*handler)(arguments...); });
        };
    };
    window_ = std::make_unique<AnalysisWindow>(
        game_.window, AnalysisWindow::Handlers{
                          .stopOrResume = guarded(&AnalysisSession::StopOrResume),
                          .showOnBoard = guarded(&AnalysisSession::ShowOnBoard),
                          .candidateChosen = guarded(&AnalysisSession::ChooseCandidate),
                          .lineChosen = guarded(&AnalysisSession::ChooseLine),
                          .findForcedWins = guarded(&AnalysisSession::FindForcedWins),
                          .review = guarded(&AnalysisSession::StartReview),
                          .cancelReview = guarded(&AnalysisSession::CancelReview),
                          .reviewRowChosen = guarded(&AnalysisSession::ChooseReviewRow),
                          .closed = guarded(&AnalysisSession::Closed),
                      });
    // Every text has its room from the start: the window is made tall enough for all of them.
    window_->resize(std::max(kWindowWidth, window_->minimumSizeHint().width()),
                    std::max(kWindowHeight, window_->minimumSizeHint().height()));
    // Beside the main window, on its right where the screen has room, else on its left; as high
    // as the main window, or higher where the screen ends below it.
    const QRect main = game_.window.frameGeometry();
    const QScreen* screen = game_.window.screen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    const int width = window_->width();
    // QRect::right() is the last pixel inside, hence the + 1. With the main window from 100 to
    // 999, left is 1008 and a window 400 wide ends at 1408. On a screen 1366 wide it goes left
    // instead, to 100 - 8 - 400 = -308, which is held at the screen's left edge.
    int left = main.right() + 1 + kGapToMainWindow;
    if (area.isValid() && left + width > area.right() + 1) {
        left = std::max(area.left(), main.left() - kGapToMainWindow - width);
    }
    int top = main.top();
    if (area.isValid()) {
        // Its frame, not there before it shows, is reckoned as tall as the main window's.
        const int frame = main.height() - game_.window.height();
        // With an area ending at 768, a height of 560 and a frame of 30, the lowest top is 178, so
        // beside a main window at 200 this one moves up to 178.
        top = std::max(area.top(), std::min(top, area.bottom() + 1 - window_->height() - frame));
    }
    window_->move(left, top);
}

void AnalysisSession::Open() {
    if (!window_) {
        CreateWindow();
    }
    if (!window_->isVisible()) {
        // A window shown anew takes the board as unseen, so Follow reads it afresh, and a stop
        // pressed in an earlier showing is forgotten.
        shownValid_ = false;
        stoppedByPlayer_ = false;
        game_.window.App().RegisterCompanion(*window_, game_.window);
        window_->show();
    }
    window_->raise();
    window_->activateWindow();
    Follow();
}

bool AnalysisSession::IsOpen() const {
    return window_ && window_->isVisible();
}

void AnalysisSession::BoardChanged() {
    if (!IsOpen()) {
        return;
    }
    // Marks of the position before would stand over the new stones.
    marks_.Clear();
    // The analysis catches up once, after the whole change (a press and the computer's answer,
    // a whole game of the computer alone) is on the screen: stopping the analysis before may
    // wait for its thread a little, and the player sees the stones first.
    if (!followPending_) {
        followPending_ = true;
        follow_.Post();
    }
}

// BoardChanged goes first: with the window open it sets followPending_, which keeps the
// UpdateThinking inside CancelReview from starting an analysis of the old position.
void AnalysisSession::GameStarted() {
    BoardChanged();
    if (reviewJob_.Running()) {
        CancelReview();
    }
    DropReview();
}

void AnalysisSession::End() {
    StopAll();
    if (window_) {
        game_.window.App().UnregisterCompanion(*window_);
        window_->hide();
    }
}

void AnalysisSession::Closed() {
    StopAll();
}

void AnalysisSession::StopAll() {
    // Nothing may start again while the rest stops: the window may still be on the screen.
    shownValid_ = false;
    // Clearing the flag makes an event already posted do nothing. With shownValid_ false, the
    // UpdateThinking inside CancelReview can start neither the thinker nor the poll.
    followPending_ = false;
    opponentPoll_.stop();
    StopSearches();
    if (reviewJob_.Running()) {
        CancelReview();
    }
    reviewJob_.Stop();
    marks_.Clear();
    chosen_.reset();
}

void AnalysisSession::StopSearches() {
    if (thinker_) {
        thinker_->Stop();
    }
    // With run_ at 0, Told drops a report of the stopped run that is still waiting in
    // latestReport_.
    run_ = 0;
    forcedWinJob_.Stop();
}

// Brings the window in line with the board. An unchanged position keeps its report and searches; a
// changed one drops them, but a chosen line or a review that still fits stays. The flag is cleared
// first because MayThink refuses while it is set.
void AnalysisSession::Follow() {
    followPending_ = false;
    if (!IsOpen()) {
        return;
    }
    const Position now = PositionOf(game_.engine);
    if (!shownValid_ || !SamePosition(now, shown_)) {
        // The colours may have changed with a new game's settings.
        window_->SetBarColors(QtColorOf(game_.settings.CrossColor),
                              QtColorOf(game_.settings.CircleColor));
        shown_ = now;
        shownValid_ = true;
        report_.reset();
        StopSearches();
        window_->ClearForcedWins();
        if (chosen_ && chosen_->position != shown_.moves) {
            chosen_.reset();
        }
        if (reviewJob_.Running() && !GamesAgree(reviewing_, shown_)) {
            CancelReview();
        }
        if (review_ && !ReviewIsOf(*review_, shown_)) {
            DropReview();
        }
    }
    UpdateThinking();
    ShowPosition();
}

bool AnalysisSession::MayThink() const {
    return IsOpen() && shownValid_ && !followPending_ && !stoppedByPlayer_ &&
           !game_.computerThinking() && !reviewJob_.Running();
}

void AnalysisSession::UpdateThinking() {
    const bool waitingForOpponent = IsOpen() && shownValid_ && game_.computerThinking();
    // The poll runs only while the computer opponent thinks: its tick comes back here, finds the
    // thinking over, stops the poll and lets the analysis start.
    if (waitingForOpponent != opponentPoll_.isActive()) {
        if (waitingForOpponent) {
            opponentPoll_.start();
        } else {
            opponentPoll_.stop();
        }
    }
    if (!MayThink()) {
        if (thinker_ && thinker_->Running()) {
            thinker_->Stop();
        }
        run_ = 0;
        return;
    }
    // run_ gets a run number only from thinker_->Start, so a nonzero one means that thinker_
    // exists.
    if (run_ != 0 && thinker_->Running()) {
        return;  // thinking about the position shown
    }
    if (report_ && report_->finished) {
        return;  // nothing more to find
    }
    if (!thinker_) {
        // The callback only stores the report, over one not yet shown, so the window gets the
        // latest at the timer's pace however fast they come.
        thinker_ = std::make_unique<AnalysisThread>([this](const AnalysisReport& report) {
            const std::lock_guard lock(reportMutex_);
            latestReport_ = report;
        });
    }
    run_ = thinker_->Start(shown_);
    showReports_.start();
}

void AnalysisSession::ShowLatestReport() {
    std::optional<AnalysisReport> report;
    {
        const std::lock_guard lock(reportMutex_);
        report = std::exchange(latestReport_, std::nullopt);
    }
    if (report) {
        Told(*report);
    } else if (!Thinking()) {
        showReports_.stop();  // everything told has been shown
    }
}

// Takes in a report only if it belongs to the current run. After a stop and resume at depth 8,
// reports below depth 8 are passed over, unless one is finished or has found a forced win.
void AnalysisSession::Told(const AnalysisReport& report) {
    if (report.run != run_ || run_ == 0 || followPending_ || !IsOpen()) {
        return;  // a report of a position since left, or of an analysis since stopped
    }
    // An analysis resumed on the same position starts from the beginning: what it finds is
    // shown once it goes past what was shown.
    if (report_ && report.depth < report_->depth && !report.finished && !report.forcedWin.Found()) {
        return;
    }
    report_ = report;
    ShowPosition();
}

void AnalysisSession::ShowPosition() {
    if (!IsOpen()) {
        return;
    }
    window_->ShowView(report_ ? ViewOf(shown_, *report_) : ViewOf(shown_));
    // The flag stays true on an empty board while a review with moves is held, as after choosing
    // the review's first move, which goes back to before move 1.
    window_->SetReviewPossible(!shown_.moves.empty() || (review_ && !review_->moves.empty()));
    ShowStatus();
    ShowLine();
}

// The order of the tests is the order of precedence: a decided game shows no status even when
// stopped, and a stop by the player outranks a review or a thinking opponent.
void AnalysisSession::ShowStatus() {
    if (!IsOpen()) {
        return;
    }
    std::string_view status;
    const bool decided = OutcomeOf(shown_) != GameResult::kOpen;
    const bool done = report_ && report_->finished;
    if (decided) {
        status = {};
    } else if (stoppedByPlayer_) {
        status = kStoppedText;
    } else if (reviewJob_.Running()) {
        status = kReviewRunningText;
    } else if (game_.computerThinking()) {
        status = kOpponentThinkingText;
    } else if (done) {
        status = kFinishedText;
    } else {
        status = kThinkingText;
    }
    window_->ShowStatus(status, stoppedByPlayer_, stoppedByPlayer_ || (!decided && !done));
}

// A chosen line goes before the best line, but only on the position it was chosen for;
// showBestOnBoard_ governs just the best line.
void AnalysisSession::ShowLine() {
    if (!IsOpen() || followPending_ || !shownValid_) {
        marks_.Clear();
        return;
    }
    if (chosen_ && chosen_->position == shown_.moves) {
        marks_.Show(chosen_->line, chosen_->first);
    } else if (showBestOnBoard_ && report_ && !report_->line.empty()) {
        marks_.Show(report_->line, SideToMoveIn(shown_));
    } else {
        marks_.Clear();
    }
}

void AnalysisSession::StopOrResume() {
    stoppedByPlayer_ = !stoppedByPlayer_;
    UpdateThinking();
    ShowStatus();
}

void AnalysisSession::ChooseCandidate(int candidate) {
    if (!report_ || candidate < 0 || candidate >= static_cast<int>(report_->candidates.size())) {
        return;
    }
    chosen_ =
        ChosenLine{shown_.moves, report_->candidates[static_cast<std::size_t>(candidate)].line,
                   SideToMoveIn(shown_)};
    ShowLine();
}

void AnalysisSession::ChooseLine(int moves) {
    if (!report_ || moves < 1) {
        return;
    }
    // Asking for more moves than the line has takes the whole line. The moves are copied, since
    // the next report replaces report_.
    const std::size_t count = std::min(static_cast<std::size_t>(moves), report_->line.size());
    chosen_ = ChosenLine{
        shown_.moves,
        {report_->line.begin(), report_->line.begin() + static_cast<std::ptrdiff_t>(count)},
        SideToMoveIn(shown_)};
    ShowLine();
}

// A chosen line is dropped either way, so switching off clears the marks and switching on shows
// the best line.
void AnalysisSession::ShowOnBoard(bool shown) {
    showBestOnBoard_ = shown;
    chosen_.reset();
    ShowLine();
}

void AnalysisSession::FindForcedWins() {
    if (!shownValid_ || OutcomeOf(shown_) != GameResult::kOpen) {
        return;
    }
    window_->ShowForcedWinSearching();
    // The thread works on its own copy of the position, as shown_ may change meanwhile. The two
    // searches share solver_ and run one after the other; a stop during either drops both results,
    // so a search cut short is not told as one that proved nothing.
    forcedWinJob_.Start([this, position = shown_](const std::atomic<bool>& stop,
                                                  const BackgroundJob::Post& post) {
        const Side toMove = SideToMoveIn(position);
        const ForcedWin mine =
            solver_.Solve(position, toMove, ThreatKind::kFoursAndThrees, kForcedWinBudget, &stop);
        if (stop) {
            return;
        }
        const ForcedWin theirs =
            solver_.Solve(position, GameEngine::Protihrac(toMove), ThreatKind::kFoursAndThrees,
                          kForcedWinBudget, &stop);
        if (stop) {
            return;
        }
        post([this, position, mine, theirs] {
            game_.window.App().Guard([&] { ForcedWinsFound(position, mine, theirs); });
        });
    });
}

void AnalysisSession::ForcedWinsFound(const Position& position, const ForcedWin& mine,
                                      const ForcedWin& theirs) {
    forcedWinJob_.Stop();  // its thread is ending, having handed this over
    // The board may have moved on between the post and this call.
    if (!IsOpen() || !SamePosition(position, shown_)) {
        return;
    }
    const Side toMove = SideToMoveIn(position);
    window_->ShowForcedWins(QString::fromStdString(ForcedWinSearchText(position, toMove, mine)),
                            QString::fromStdString(ForcedWinSearchText(
                                position, GameEngine::Protihrac(toMove), theirs)));
    // What was proved goes on the board: the win from here, else what the opponent threatens.
    const ForcedWin& shown = mine.Found() ? mine : theirs;
    if (shown.Found()) {
        // The winner makes the line's first move, so a threat is drawn as if the opponent were to
        // move now.
        chosen_ = ChosenLine{position.moves, shown.line, shown.winner};
        ShowLine();
    }
}

void AnalysisSession::StartReview() {
    const Position game = PositionOf(game_.engine);
    if (game.moves.empty() || reviewJob_.Running()) {
        return;
    }
    DropReview();
    reviewing_ = game;
    window_->ShowReviewProgress(0, 1);
    reviewJob_.Start([this, game](const std::atomic<bool>& stop, const BackgroundJob::Post& post) {
        // Told one step at a time; the bar moves by whole hundredths, so few calls are queued.
        int shownPercent = -1;
        std::optional<GameReview> review = ReviewGame(
            game, ReviewSettings{},
            [&](int done, int total) {
                // With 300 steps, step 3 gives 1, steps 4 and 5 give 1 again and post nothing, and
                // step 6 gives 2. The test on total avoids a division by zero.
                const int percent = total > 0 ? done * 100 / total : 0;
                if (percent != shownPercent) {
                    shownPercent = percent;
                    post([this, done, total] {
                        if (IsOpen()) {
                            window_->ShowReviewProgress(done, total);
                        }
                    });
                }
            },
            &stop);
        if (!review) {
            return;
        }
        post([this, review = std::move(*review)]() mutable {
            game_.window.App().Guard([&] { ReviewDone(std::move(review)); });
        });
    });
    // The job now runs, so MayThink says no and this call stops the analysis of the position until
    // the review ends or is cancelled.
    UpdateThinking();
    ShowStatus();
}

// The job has to stop before UpdateThinking is called, which would otherwise find it running and
// hold the analysis back.
void AnalysisSession::CancelReview() {
    reviewJob_.Stop();
    reviewing_ = {};
    if (window_) {
        window_->ClearReview();
    }
    UpdateThinking();
    ShowStatus();
}

void AnalysisSession::ReviewDone(GameReview review) {
    reviewJob_.Stop();  // its thread is ending, having handed this over
    reviewing_ = {};
    review_ = std::move(review);
    ShowReviewRows();
    UpdateThinking();
    ShowPosition();
}

// reviewRows_ turns a row into an index of review_->moves: if only indexes 1 and 3 have a verdict
// it holds {1, 3}, and row 1 means index 3. Its order has to match that of the lines shown.
void AnalysisSession::ShowReviewRows() {
    reviewRows_.clear();
    QStringList lines;
    for (const std::string& line : ReviewLinesOf(*review_)) {
        lines << QString::fromStdString(line);
    }
    for (std::size_t i = 0; i < review_->moves.size(); ++i) {
        if (review_->moves[i].verdict != MoveVerdict::kNone) {
            reviewRows_.push_back(i);
        }
    }
    if (IsOpen()) {
        window_->ShowReview(lines, !reviewRows_.empty());
    }
}

void AnalysisSession::DropReview() {
    review_.reset();
    reviewRows_.clear();
    if (window_) {
        window_->ClearReview();
    }
}

// Goes back to just before the move, so choosing move 7 leaves six on the board. Follow runs at
// once because the line is picked by shown_ and tied to its moves; chosen_ is set after it, as
// Follow may clear it.
void AnalysisSession::ChooseReviewRow(int row) {
    if (!review_ || row < 0 || row >= static_cast<int>(reviewRows_.size())) {
        return;
    }
    // A copy: taking the board there may drop the review, when the game cannot go back to it.
    const ReviewedMove move = review_->moves[reviewRows_[static_cast<std::size_t>(row)]];
    game_.goTo(static_cast<std::size_t>(move.number - 1));
    Follow();
    const LineFrom line = ReviewLineAt(move, shown_.moves.size());
    if (!line.moves.empty()) {
        chosen_ = ChosenLine{shown_.moves, {line.moves.begin(), line.moves.end()}, line.first};
    }
    ShowLine();
}

// Gives nothing unless the review belongs to this record. The rules are taken from the review
// itself, so the record's board size and moves are what is compared.
std::vector<MoveAnnotation> AnalysisSession::AnnotationsFor(const GameRecord& record) const {
    if (!review_ ||
        !ReviewIsOf(*review_, Position{record.boardSize, record.moves, review_->game.rules})) {
        return {};
    }
    return AnnotationsOf(*review_);
}

}  // namespace zeltrin
