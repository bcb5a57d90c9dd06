/*
 * Lays out the tool window of an analysis and passes the player's choices on through handlers_;
 * the analysis comes in as finished texts and none of it is computed here. The constructor
 * measures the room for the texts, then builds the layouts and connects the signals, so later
 * texts change without moving the rest. ShowView, ShowStatus, the forced win methods and the
 * review methods renew separate parts of the window. A review goes from ShowReviewProgress to
 * ShowReview or ClearReview, and a hidden cancel button marks that none is running. Apart from
 * closed, the handlers are called unchecked, so they have to be set.
 */
#include "ui/analysis/analysis_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/widgets/fonts.h"
#include "ui/words/analysis_words.h"

namespace zeltrin {

namespace {

QString Czech(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Czech(const std::string& text) {
    return QString::fromStdString(text);
}

// A text that wraps, its moves kept whole.
QString Wrappable(const QString& text) {
    return QString::fromStdString(KeepMovesWhole(text.toStdString()));
}

// The best moves fit without a scroll bar: three rows and the list's frame.
constexpr int kCandidateRows = 3;
constexpr int kTextSpacing = 3;

// The height the label takes for so many lines of its text, measured as it lays them out.
int HeightOfLines(QLabel& label, int lines) {
    const QString text = label.text();
    QStringList sample;
    for (int line = 0; line < lines; ++line) {
        sample << QStringLiteral("Ág");
    }
    // Rich text takes a newline for a mere space, so its lines need a break tag; the label's text
    // format must therefore be set before it is measured.
    label.setText(sample.join(label.textFormat() == Qt::RichText ? QStringLiteral("<br>")
                                                                 : QStringLiteral("\n")));
    constexpr int kWide = 1000;  // wide enough for the sample's lines not to wrap
    const int wrapped = label.heightForWidth(kWide);
    // heightForWidth gives -1 where height does not depend on width; the size hint stands in then.
    const int height = wrapped > 0 ? wrapped : label.sizeHint().height();
    label.setText(text);
    return height;
}

// Room for one line of the label's text, as wide as the longest text it shows: the window is
// never narrower, and no text changes its size.
void OneLine(QLabel& label, std::initializer_list<std::string> longest) {
    label.setWordWrap(false);
    label.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label.setFixedHeight(HeightOfLines(label, 1));
    int width = 0;
    for (const std::string& text : longest) {
        width = std::max(width, label.fontMetrics().horizontalAdvance(Czech(text)));
    }
    const QMargins margins = label.contentsMargins();
    label.setMinimumWidth(width + margins.left() + margins.right() + 2 * label.margin() + 1);
}

// A text that scrolls within room for so many of its lines: the label wraps to the area's width
// and grows within it.
void Scroll(QScrollArea& area, QLabel& label, int lines) {
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label follows the width of the viewport, which is what makes it wrap; the area's own
    // height stays fixed and the rest scrolls.
    area.setWidgetResizable(true);
    area.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    area.setFixedHeight(HeightOfLines(label, lines));
    // The area takes ownership of the label. As both are members, the label has to be destroyed
    // first, so it must be declared after the area.
    area.setWidget(&label);
    // The text lies on the window's own background, as the other texts do.
    label.setAutoFillBackground(false);
    area.viewport()->setAutoFillBackground(false);
}

// Hidden, the widget keeps its room.
void KeepRoom(QWidget& widget) {
    // Starts from the policy the widget already has: OneLine and Scroll set a whole new policy,
    // which would drop this flag, so they have to run first.
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

}  // namespace

AnalysisWindow::AnalysisWindow(QWidget& owner, Handlers handlers)
    : QWidget(&owner, Qt::Tool),
      handlers_(std::move(handlers)),
      position_(Czech(kPositionGroup)),
      lineCaption_(Czech(kBestLineCaption)),
      candidatesCaption_(Czech(kCandidatesCaption)),
      stop_(Czech(kStopButton)),
      showOnBoard_(Czech(kShowOnBoardCheck)),
      forcedWin_(Czech(kForcedWinGroup)),
      forcedWinButton_(Czech(kForcedWinButton)),
      reviewGroup_(Czech(kReviewGroup)),
      reviewButton_(Czech(kReviewButton)),
      cancelReview_(Czech(kCancelReviewButton)),
      reviewCaption_(Czech(kReviewCaption)),
      close_(Czech(kCloseButton)) {
    setWindowTitle(Czech(kAnalysisTitle));
    setFont(platform::WindowFont());
    // The evaluation is what the eye looks for first.
    QFont headline = font();
    headline.setBold(true);
    // The pixel size is -1 for a font set in points, and 16 is taken then. Otherwise the size
    // grows by half in whole pixels: 13 gives 39 / 2 = 19.
    headline.setPixelSize(font().pixelSize() > 0 ? font().pixelSize() * 3 / 2 : 16);
    evaluation_.setFont(headline);
    const QFont listFont = platform::MoveListFont();
    candidates_.setFont(listFont);
    reviewList_.setFont(listFont);

    for (QLabel* label : {&state_, &evaluation_, &threat_, &stats_, &status_, &forcedWins_}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    OneLine(state_, {PositionStateText(GameResult::kCircleWon, kCross),
                     PositionStateText(GameResult::kCrossWon, kCross),
                     PositionStateText(GameResult::kDrawn, kCross),
                     PositionStateText(GameResult::kOpen, kCircle)});
    // The longest a side is ever said to stand, a win in two digits of moves included.
    OneLine(evaluation_, {ForcedWinText(kCircle, 44), ForcedWinText(kCross, 44),
                          ForcedWinText(kCircle, 88), StandingText(Standing::kDecisive, kCircle)});
    OneLine(threat_, {ThreatText(kCircle, 44), ThreatText(kCross, 44), ThreatText(kCircle, 88)});
    KeepRoom(threat_);
    threat_.hide();
    line_.setTextFormat(Qt::RichText);
    line_.setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    Scroll(lineArea_, line_, kLineLines);
    candidates_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    candidates_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With a font height of 16 and a frame of 1 this is 16 * 3 + 2 + 6 = 56 pixels. Both scroll
    // bars are off, so kCandidateRows has to match the number of moves ShowView is given.
    candidates_.setFixedHeight(candidates_.fontMetrics().height() * kCandidateRows +
                               2 * candidates_.frameWidth() + 6);
    // An analysis of hours on a fast machine.
    OneLine(stats_, {SearchStatsText(88, 88'888'888'888, 88'888'888.0)});
    OneLine(status_,
            {std::string(kThinkingText), std::string(kStoppedText), std::string(kFinishedText),
             std::string(kOpponentThinkingText), std::string(kReviewRunningText)});
    Scroll(forcedWinsArea_, forcedWins_, kForcedWinLines);
    KeepRoom(forcedWinsArea_);
    forcedWinsArea_.hide();
    reviewList_.setWordWrap(true);
    reviewList_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A minimum here, not a fixed height: the stretch factors below give this list the height the
    // window gains.
    reviewList_.setMinimumHeight(reviewList_.fontMetrics().height() * kReviewRows +
                                 2 * reviewList_.frameWidth() + 6);
    progress_.setRange(0, 1);
    progress_.setValue(0);
    progress_.setTextVisible(false);
    for (QWidget* widget : std::initializer_list<QWidget*>{&progress_, &cancelReview_,
                                                           &reviewCaption_, &reviewList_}) {
        KeepRoom(*widget);
        widget->hide();
    }

    // Captions keep a little room from the buttons' edges; the stop button is as wide for both
    // of its captions, so that it stays where it is when it changes.
    for (QPushButton* button :
         {&stop_, &forcedWinButton_, &reviewButton_, &cancelReview_, &close_}) {
        button->setMinimumWidth(button->sizeHint().width() + 12);
    }
    stop_.setText(Czech(kResumeButton));
    stop_.setFixedWidth(std::max(stop_.minimumWidth(), stop_.sizeHint().width() + 12));
    stop_.setText(Czech(kStopButton));

    // The layouts make these members children of their groups. A group destroyed first would
    // delete them as well, so the groups have to be declared before what they hold.
    auto* positionLayout = new QVBoxLayout(&position_);
    // Close lines, so that the window with room for every text still fits a small screen.
    positionLayout->setSpacing(kTextSpacing);
    positionLayout->addWidget(&state_);
    positionLayout->addWidget(&evaluation_);
    positionLayout->addWidget(&bar_);
    positionLayout->addWidget(&threat_);
    positionLayout->addWidget(&lineCaption_);
    positionLayout->addWidget(&lineArea_);
    positionLayout->addWidget(&candidatesCaption_);
    positionLayout->addWidget(&candidates_);
    positionLayout->addWidget(&stats_);
    auto* thinking = new QHBoxLayout;
    thinking->addWidget(&status_, 1);
    thinking->addWidget(&stop_);
    positionLayout->addLayout(thinking);
    positionLayout->addWidget(&showOnBoard_);

    auto* forcedWinLayout = new QVBoxLayout(&forcedWin_);
    forcedWinLayout->addWidget(&forcedWinButton_, 0, Qt::AlignLeft);
    forcedWinLayout->addWidget(&forcedWinsArea_);

    auto* reviewLayout = new QVBoxLayout(&reviewGroup_);
    auto* reviewButtons = new QHBoxLayout;
    reviewButtons->addWidget(&reviewButton_);
    reviewButtons->addWidget(&progress_, 1);
    reviewButtons->addWidget(&cancelReview_);
    reviewButtons->addStretch();
    reviewLayout->addLayout(reviewButtons);
    reviewLayout->addWidget(&reviewCaption_);
    reviewLayout->addWidget(&reviewList_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&position_);
    layout->addWidget(&forcedWin_);
    layout->addWidget(&reviewGroup_, 1);
    layout->addWidget(&close_, 0, Qt::AlignRight);

    connect(&stop_, &QPushButton::clicked, this, [this] { handlers_.stopOrResume(); });
    connect(&showOnBoard_, &QCheckBox::toggled, this,
            [this](bool shown) { handlers_.showOnBoard(shown); });
    connect(&candidates_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { handlers_.candidateChosen(candidates_.row(item)); });
    // Activation adds the keyboard. A double click raises both signals, so candidateChosen can be
    // called more than once for one choice.
    connect(&candidates_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { handlers_.candidateChosen(candidates_.row(item)); });
    // The link holds a count from 1, written by ShowView: the third move gives 3, whereas
    // candidateChosen gets a row counted from 0.
    connect(&line_, &QLabel::linkActivated, this,
            [this](const QString& moves) { handlers_.lineChosen(moves.toInt()); });
    connect(&forcedWinButton_, &QPushButton::clicked, this, [this] { handlers_.findForcedWins(); });
    connect(&reviewButton_, &QPushButton::clicked, this, [this] { handlers_.review(); });
    connect(&cancelReview_, &QPushButton::clicked, this, [this] { handlers_.cancelReview(); });
    const auto chooseRow = [this](QListWidgetItem* item) {
        if ((item->flags() & Qt::ItemIsEnabled) != 0) {
            handlers_.reviewRowChosen(reviewList_.row(item));
        }
    };
    connect(&reviewList_, &QListWidget::itemClicked, this, chooseRow);
    connect(&reviewList_, &QListWidget::itemActivated, this, chooseRow);
    connect(&close_, &QPushButton::clicked, this, [this] { close(); });
}

void AnalysisWindow::ShowView(const AnalysisView& view) {
    setWindowTitle(Czech(view.title));
    state_.setText(Czech(view.state));
    evaluation_.setText(Czech(view.evaluation));
    bar_.Show(view.crossesShare, Czech(view.evaluation));
    threat_.setText(Czech(view.threat));
    threat_.setVisible(!view.threat.empty());
    QString links;
    for (std::size_t i = 0; i < view.lineMoves.size(); ++i) {
        if (i > 0) {
            links += QStringLiteral(", ");
        }
        // The move's text goes in last, so a percent sign in it is not taken for a place marker,
        // and it is escaped because the label reads rich text.
        links += QStringLiteral("<a href=\"%1\">%2</a>")
                     .arg(i + 1)
                     .arg(Czech(KeepMovesWhole(view.lineMoves[i])).toHtmlEscaped());
    }
    line_.setText(links);
    line_.setAccessibleName(Czech(kBestLineCaption) + QLatin1Char(' ') +
                            QString::fromStdString([&] {
                                std::string plain;
                                for (const std::string& move : view.lineMoves) {
                                    plain += (plain.empty() ? "" : ", ") + move;
                                }
                                return plain;
                            }()));
    // The rows stay where they are while their texts change, so the player's choice holds.
    while (candidates_.count() > static_cast<int>(view.candidates.size())) {
        // takeItem hands the item over to the caller, hence the delete. Going from three rows to
        // two removes the last one and gives the first two new texts.
        delete candidates_.takeItem(candidates_.count() - 1);
    }
    for (std::size_t i = 0; i < view.candidates.size(); ++i) {
        const QString text = Czech(view.candidates[i].text);
        if (static_cast<int>(i) < candidates_.count()) {
            candidates_.item(static_cast<int>(i))->setText(text);
        } else {
            candidates_.addItem(text);
        }
    }
    stats_.setText(Czech(view.stats));
}

// A click calls stopOrResume whichever caption the button has, and the window does not change the
// caption by itself; it waits for this call.
void AnalysisWindow::ShowStatus(std::string_view status, bool stoppedByPlayer, bool stoppable) {
    status_.setText(Czech(status));
    stop_.setText(Czech(stoppedByPlayer ? kResumeButton : kStopButton));
    stop_.setEnabled(stoppable);
}

// The button stays disabled until ShowForcedWins or ClearForcedWins, so one of them has to follow
// a search, a fruitless or broken off one too.
void AnalysisWindow::ShowForcedWinSearching() {
    forcedWinButton_.setEnabled(false);
    forcedWins_.setText(Czech(kForcedWinSearchingText));
    forcedWinsArea_.show();
}

void AnalysisWindow::ShowForcedWins(const QString& sideToMove, const QString& otherSide) {
    forcedWinButton_.setEnabled(true);
    forcedWins_.setText(Wrappable(sideToMove) + QLatin1Char('\n') + Wrappable(otherSide));
    forcedWinsArea_.show();
}

void AnalysisWindow::ClearForcedWins() {
    forcedWinButton_.setEnabled(true);
    forcedWins_.clear();
    forcedWinsArea_.hide();
}

void AnalysisWindow::ShowReviewProgress(int done, int total) {
    reviewButton_.setEnabled(false);
    cancelReview_.show();
    progress_.show();
    // Qt draws a range of 0 to 0 as a moving busy bar, so the range ends at 1 at least. A total of
    // 0 gives 0 to 1, and 5 done of 3 is shown as 3.
    progress_.setRange(0, std::max(total, 1));
    progress_.setValue(std::min(done, std::max(total, 1)));
    reviewCaption_.hide();
    reviewList_.clear();
    reviewList_.hide();
}

void AnalysisWindow::ShowReview(const QStringList& lines, bool rowsChoosable) {
    ClearReview();
    reviewCaption_.show();
    reviewList_.show();
    for (const QString& line : lines) {
        // Made with the list as its parent, the item is added to it at once and deleted by its
        // clear().
        auto* item = new QListWidgetItem(Wrappable(line), &reviewList_);
        if (!rowsChoosable) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        }
    }
}

// Enables the review button without asking whether a review is possible, so a
// SetReviewPossible(false) has to come after this call to hold, and after ShowReview, which calls
// it.
void AnalysisWindow::ClearReview() {
    cancelReview_.hide();
    progress_.hide();
    progress_.setValue(0);
    reviewCaption_.hide();
    reviewList_.clear();
    reviewList_.hide();
    reviewButton_.setEnabled(true);
}

void AnalysisWindow::SetReviewPossible(bool possible) {
    // isHidden tells whether the button itself was hidden, even while the whole window is closed,
    // which isVisible would not. During a review the call changes nothing and is not remembered.
    if (cancelReview_.isHidden()) {
        reviewButton_.setEnabled(possible);
    }
}

// The close button and Escape also come through here, so handlers_.closed hears of them too. A
// close that is refused is not reported.
void AnalysisWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && handlers_.closed) {
        handlers_.closed();
    }
}

void AnalysisWindow::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget does not close on Escape as a QDialog does. With a modifier held the key
    // goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace zeltrin
