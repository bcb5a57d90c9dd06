#include "memo_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <algorithm>

#include "platform/widgets/memo.h"

namespace zeltrin::platform {

namespace {

// The list as a read-only text: its lines, each ending with a line end.
class MemoInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit MemoInterface(Memo* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.editable = false;
        return state;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex == 0 && List().HasSelection()) {
            *startOffset = LineStart(List().SelectionFirst());
            *endOffset = LineStart(List().SelectionLast() + 1);
        }
    }
    int selectionCount() const override { return List().HasSelection() ? 1 : 0; }
    // The player selects whole lines with the mouse; a screen reader reads the selection only.
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override { return LineStart(List().CaretLine()); }
    void setCursorPosition(int position) override {
        const int line = LineOf(position);
        List().SetCaretLine(line >= 0 ? line : static_cast<int>(List().Lines().size()) - 1);
    }

    // The widget's own text(QAccessible::Text) still answers the name and description.
    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override {
        return List().Text().mid(startOffset, std::max(endOffset - startOffset, 0));
    }
    int characterCount() const override { return static_cast<int>(List().Text().size()); }

    QRect characterRect(int offset) const override {
        const int line = LineOf(offset);
        if (offset < 0 || offset >= characterCount() || line < 0) {
            return QRect();
        }
        const QString& text = List().Lines().at(line);
        const int column = offset - LineStart(line);
        const QFontMetrics metrics(List().font());
        const QRect box = List().LineRect(line);
        const int left = box.left() + metrics.horizontalAdvance(text.left(column));
        const int width = column < text.size() ? metrics.horizontalAdvance(text.at(column)) : 0;
        return QRect(List().mapToGlobal(QPoint(left, box.top())), QSize(width, box.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = List().mapFromGlobal(point);
        const int line = List().LineShownAt(at.y());
        if (line < 0) {
            return -1;
        }
        const QString& text = List().Lines().at(line);
        const QFontMetrics metrics(List().font());
        const int x = at.x() - List().LineRect(line).left();
        int column = 0;
        while (column < text.size() && metrics.horizontalAdvance(text.left(column + 1)) <= x) {
            ++column;
        }
        return LineStart(line) + column;
    }
    // The list always shows its last line.
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

  private:
    Memo& List() const { return *static_cast<Memo*>(widget()); }

    int LineStart(int line) const { return List().LineOffset(line); }
    // The line an offset lies in (its line end included), or -1 past the text.
    int LineOf(int offset) const {
        const QStringList& lines = List().Lines();
        int start = 0;
        for (int i = 0; i < lines.size(); ++i) {
            start += static_cast<int>(lines[i].size()) + 1;
            if (offset < start) {
                return i;
            }
        }
        return -1;
    }
};

QAccessibleInterface* MemoFactory(const QString&, QObject* object) {
    auto* memo = object != nullptr && object->isWidgetType()
                     ? dynamic_cast<Memo*>(static_cast<QWidget*>(object))
                     : nullptr;
    return memo != nullptr ? new MemoInterface(memo) : nullptr;
}

}  // namespace

void InstallAccessibleMemos() {
    QAccessible::installFactory(&MemoFactory);
}

}  // namespace zeltrin::platform
