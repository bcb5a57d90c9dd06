#include "platform/widgets/memo.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/widgets/classic_look.h"
#include "platform/widgets/fonts.h"

namespace zeltrin::platform {

namespace {

constexpr int kTextMargin = 3;  // between the frame and the text, as the classic edit control

}  // namespace

Memo::Memo(QWidget* parent) : QAbstractScrollArea(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The list has colours of its own, those of a classic edit control, frame and scroll bar
    // included: the window's colours, which the player chooses, never reach it.
    QPalette colours = ClassicPalette();
    colours.setResolveMask(~QPalette::ResolveMask{0});
    setPalette(colours);
    setFont(MoveListFont());
}

void Memo::Append(const QString& line) {
    lines_.append(line);
    UpdateScrollRange();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

void Memo::RemoveLastLines(int count) {
    const auto removed = std::clamp<qsizetype>(count, 0, lines_.size());
    lines_.resize(lines_.size() - removed);
    UpdateScrollRange();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

void Memo::Clear() {
    lines_.clear();
    UpdateScrollRange();
    viewport()->update();
}

int Memo::LineHeight() const {
    return std::max(QFontMetrics(font()).lineSpacing(), 1);
}

void Memo::UpdateScrollRange() {
    // One step of the scroll bar is one line; the last position shows the last line at the
    // bottom. An empty list needs no line height, so an empty move list never reads its font.
    if (lines_.isEmpty()) {
        verticalScrollBar()->setRange(0, 0);
        return;
    }
    const int height = viewport()->height() - 2 * kTextMargin;
    const int visibleLines = std::max(height / LineHeight(), 1);
    const int lines = static_cast<int>(lines_.size());
    verticalScrollBar()->setRange(0, std::max(lines - visibleLines, 0));
    verticalScrollBar()->setPageStep(visibleLines);
    verticalScrollBar()->setSingleStep(1);
}

void Memo::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const int lineHeight = LineHeight();
    const QFontMetrics metrics(font());
    const int first = verticalScrollBar()->value();
    int top = kTextMargin;
    for (int i = first; i < lines_.size() && top < viewport()->height(); ++i) {
        painter.drawText(kTextMargin, top + metrics.ascent(), lines_[i]);
        top += lineHeight;
    }
}

void Memo::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    ScheduleScrollRangeUpdate();
}

void Memo::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        ScheduleScrollRangeUpdate();
    }
}

void Memo::ScheduleScrollRangeUpdate() {
    // Measuring the font loads it; a new size or font takes effect from the event loop, so that
    // a window with a move list appears before any font is read.
    if (!scrollRangeUpdatePending_) {
        scrollRangeUpdatePending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                scrollRangeUpdatePending_ = false;
                UpdateScrollRange();
            },
            Qt::QueuedConnection);
    }
}

}  // namespace zeltrin::platform
