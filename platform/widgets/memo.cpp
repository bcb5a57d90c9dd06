#include "platform/widgets/memo.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "device_pixels.h"
#include "memo_accessible.h"
#include "platform/widgets/classic_look.h"
#include "platform/widgets/clipboard.h"
#include "platform/widgets/fonts.h"

namespace zeltrin::platform {

namespace {

constexpr int kTextMargin = 3;  // between the frame and the text

}  // namespace

Memo::Memo(QWidget* parent) : QAbstractScrollArea(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The list has colours of its own, the system colours of a text box, frame and scroll bar
    // included: the window's colours, which the player chooses, never reach it.
    QPalette colours = ClassicPalette();
    colours.setResolveMask(~QPalette::ResolveMask{0});
    setPalette(colours);
    setFont(MoveListFont());
    InstallAccessibleMemos();
}

void Memo::Append(const QString& line) {
    const int at = QAccessible::isActive() ? static_cast<int>(Text().size()) : 0;
    lines_.append(line);
    caretLine_ = -1;
    TellLinesChanged(QString(), line + QLatin1Char('\n'), at);
    UpdateScrollRange();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

void Memo::RemoveLastLines(int count) {
    const auto removed = std::clamp<qsizetype>(count, 0, lines_.size());
    const QString removedText =
        QAccessible::isActive() ? AsText(lines_.mid(lines_.size() - removed)) : QString();
    lines_.resize(lines_.size() - removed);
    caretLine_ = -1;
    if (!removedText.isEmpty()) {
        TellLinesChanged(removedText, QString(), static_cast<int>(Text().size()));
    }
    if (HasSelection() && SelectionFirst() >= lines_.size()) {
        ClearSelection();
    } else if (HasSelection()) {
        const int last = static_cast<int>(lines_.size()) - 1;
        selectionAnchor_ = std::min(selectionAnchor_, last);
        selectionEnd_ = std::min(selectionEnd_, last);
    }
    UpdateScrollRange();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

void Memo::Clear() {
    const QString removedText = QAccessible::isActive() ? Text() : QString();
    lines_.clear();
    caretLine_ = -1;
    TellLinesChanged(removedText, QString(), 0);
    ClearSelection();
    UpdateScrollRange();
    viewport()->update();
}

QString Memo::AsText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

QString Memo::SelectedText() const {
    if (!HasSelection()) {
        return QString();
    }
    return AsText(lines_.mid(SelectionFirst(), SelectionLast() - SelectionFirst() + 1));
}

void Memo::SelectAll() {
    if (lines_.isEmpty()) {
        return;
    }
    selectionAnchor_ = 0;
    selectionEnd_ = static_cast<int>(lines_.size()) - 1;
    viewport()->update();
    SetPrimarySelection(SelectedText());
}

void Memo::ClearSelection() {
    selectionAnchor_ = -1;
    selectionEnd_ = -1;
}

void Memo::SetMenuCommands(const QList<QList<QAction*>>& groups) {
    for (QAction* old : actions()) {
        removeAction(old);
    }
    for (const QList<QAction*>& group : groups) {
        if (!actions().isEmpty()) {
            auto* separator = new QAction(this);
            separator->setSeparator(true);
            addAction(separator);
        }
        addActions(group);
    }
    setContextMenuPolicy(actions().isEmpty() ? Qt::DefaultContextMenu : Qt::ActionsContextMenu);
}

int Memo::CaretLine() const {
    const int last = static_cast<int>(lines_.size()) - 1;
    return caretLine_ < 0 ? last : std::min(caretLine_, last);
}

void Memo::SetCaretLine(int line) {
    caretLine_ = std::clamp(line, 0, std::max(static_cast<int>(lines_.size()) - 1, 0));
}

int Memo::LineOffset(int line) const {
    int offset = 0;
    for (int i = 0; i < std::min(line, static_cast<int>(lines_.size())); ++i) {
        offset += static_cast<int>(lines_[i].size()) + 1;
    }
    return offset;
}

QRect Memo::LineRect(int line) const {
    const int top = kTextMargin + (line - verticalScrollBar()->value()) * LineHeight();
    return QRect(viewport()->mapTo(this, QPoint(kTextMargin, top)),
                 QSize(std::max(viewport()->width() - 2 * kTextMargin, 0), LineHeight()));
}

int Memo::LineShownAt(int y) const {
    const int inside = viewport()->mapFrom(this, QPoint(0, y)).y() - kTextMargin;
    if (inside < 0 || y >= viewport()->mapTo(this, QPoint(0, viewport()->height())).y()) {
        return -1;
    }
    const int line = verticalScrollBar()->value() + inside / LineHeight();
    return line < lines_.size() ? line : -1;
}

void Memo::TellLinesChanged(const QString& removed, const QString& inserted, int at) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, at, removed);
        QAccessible::updateAccessibility(&event);
    }
    if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(this, at, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void Memo::TellCaretMoved() {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleTextCursorEvent event(this, LineOffset(CaretLine()));
    QAccessible::updateAccessibility(&event);
}

void Memo::keyPressEvent(QKeyEvent* event) {
    QAbstractScrollArea::keyPressEvent(event);
    // The keys that scroll the list move the caret a screen reader reads, whether the list
    // scrolls or not.
    if (!QAccessible::isActive() || lines_.isEmpty() ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return;
    }
    const int page = std::max(verticalScrollBar()->pageStep(), 1);
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Down:
            step = 1;
            break;
        case Qt::Key_PageUp:
            step = -page;
            break;
        case Qt::Key_PageDown:
            step = page;
            break;
        default:
            return;
    }
    SetCaretLine(CaretLine() + step);
    TellCaretMoved();
}

int Memo::LineAt(int y) const {
    const int line = verticalScrollBar()->value() + std::max(y - kTextMargin, 0) / LineHeight();
    return std::clamp(line, 0, std::max(static_cast<int>(lines_.size()) - 1, 0));
}

void Memo::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    event->accept();
    if (lines_.isEmpty()) {
        return;
    }
    const int line = LineAt(static_cast<int>(event->position().y()));
    if (!HasSelection() || !(event->modifiers() & Qt::ShiftModifier)) {
        selectionAnchor_ = line;
    }
    selectionEnd_ = line;
    viewport()->update();
}

void Memo::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !HasSelection()) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const int y = static_cast<int>(event->position().y());
    // Dragging past the top or the bottom scrolls on, a line at a time.
    if (y < 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    } else if (y >= viewport()->height()) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    }
    selectionEnd_ = LineAt(std::clamp(y, 0, viewport()->height() - 1));
    viewport()->update();
}

void Memo::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // The selection is made once the button is let go, as in any text box.
    if (HasSelection()) {
        SetPrimarySelection(SelectedText());
    }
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

bool Memo::event(QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // The frame, one pixel wide in the style's outline colour, kept whole at any scale: the
        // list and its scroll bar never paint over it.
        DevicePixelPainter frame(*this);
        frame.Outline(rect(), palette().color(QPalette::Window).darker(140).lighter(108));
        return true;
    }
    return QAbstractScrollArea::event(event);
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
        const bool selected = HasSelection() && i >= SelectionFirst() && i <= SelectionLast();
        if (selected) {
            painter.fillRect(0, top, viewport()->width(), lineHeight,
                             palette().color(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
        }
        painter.drawText(kTextMargin, top + metrics.ascent(), lines_[i]);
        if (selected) {
            painter.setPen(palette().color(QPalette::Text));
        }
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
