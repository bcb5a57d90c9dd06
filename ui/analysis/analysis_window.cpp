#include "ui/analysis/analysis_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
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

// The best moves fit without a scroll bar: three rows and the list's frame.
constexpr int kCandidateRows = 3;

void Wrap(QLabel& label) {
    label.setWordWrap(true);
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    headline.setPixelSize(font().pixelSize() > 0 ? font().pixelSize() * 3 / 2 : 16);
    evaluation_.setFont(headline);
    const QFont listFont = platform::MoveListFont();
    candidates_.setFont(listFont);
    reviewList_.setFont(listFont);

    for (QLabel* label : {&state_, &evaluation_, &threat_, &stats_, &status_, &forcedWins_}) {
        Wrap(*label);
    }
    line_.setWordWrap(true);
    line_.setTextFormat(Qt::RichText);
    line_.setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    threat_.hide();
    candidates_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    candidates_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    candidates_.setFixedHeight(candidates_.fontMetrics().height() * kCandidateRows +
                               2 * candidates_.frameWidth() + 6);
    reviewList_.setWordWrap(true);
    reviewList_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reviewList_.setMinimumHeight(reviewList_.fontMetrics().height() * 6);
    progress_.setRange(0, 1);
    progress_.setValue(0);
    progress_.setTextVisible(false);
    progress_.hide();
    cancelReview_.hide();
    reviewCaption_.hide();
    reviewList_.hide();

    // Captions keep a little room from the buttons' edges.
    for (QPushButton* button :
         {&stop_, &forcedWinButton_, &reviewButton_, &cancelReview_, &close_}) {
        button->setMinimumWidth(button->sizeHint().width() + 12);
    }

    auto* positionLayout = new QVBoxLayout(&position_);
    positionLayout->addWidget(&state_);
    positionLayout->addWidget(&evaluation_);
    positionLayout->addWidget(&bar_);
    positionLayout->addWidget(&threat_);
    positionLayout->addWidget(&lineCaption_);
    positionLayout->addWidget(&line_);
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
    forcedWinLayout->addWidget(&forcedWins_);
    forcedWins_.hide();

    auto* reviewLayout = new QVBoxLayout(&reviewGroup_);
    auto* reviewButtons = new QHBoxLayout;
    reviewButtons->addWidget(&reviewButton_);
    reviewButtons->addWidget(&progress_, 1);
    reviewButtons->addWidget(&cancelReview_);
    reviewButtons->addStretch();
    reviewLayout->addLayout(reviewButtons);
    reviewLayout->addWidget(&reviewCaption_);
    reviewLayout->addWidget(&reviewList_, 1);
    // Until a review shows its list, the buttons stay at the group's top.
    reviewLayout->addStretch(0);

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
    connect(&candidates_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { handlers_.candidateChosen(candidates_.row(item)); });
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
        links += QStringLiteral("<a href=\"%1\">%2</a>")
                     .arg(i + 1)
                     .arg(Czech(view.lineMoves[i]).toHtmlEscaped());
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

void AnalysisWindow::ShowStatus(std::string_view status, bool stoppedByPlayer, bool stoppable) {
    status_.setText(Czech(status));
    stop_.setText(Czech(stoppedByPlayer ? kResumeButton : kStopButton));
    stop_.setEnabled(stoppable);
}

void AnalysisWindow::ShowForcedWinSearching() {
    forcedWinButton_.setEnabled(false);
    forcedWins_.setText(Czech(kForcedWinSearchingText));
    forcedWins_.show();
}

void AnalysisWindow::ShowForcedWins(const QString& sideToMove, const QString& otherSide) {
    forcedWinButton_.setEnabled(true);
    forcedWins_.setText(sideToMove + QLatin1Char('\n') + otherSide);
    forcedWins_.show();
}

void AnalysisWindow::ClearForcedWins() {
    forcedWinButton_.setEnabled(true);
    forcedWins_.clear();
    forcedWins_.hide();
}

void AnalysisWindow::ShowReviewProgress(int done, int total) {
    reviewButton_.setEnabled(false);
    cancelReview_.show();
    progress_.show();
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
        auto* item = new QListWidgetItem(line, &reviewList_);
        if (!rowsChoosable) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        }
    }
}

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
    if (cancelReview_.isHidden()) {
        reviewButton_.setEnabled(possible);
    }
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && handlers_.closed) {
        handlers_.closed();
    }
}

void AnalysisWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace zeltrin
