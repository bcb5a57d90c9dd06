#pragma once

#include <QAbstractScrollArea>
#include <QAction>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace zeltrin::platform {

// A read-only list of lines with a vertical scroll bar, always scrolled to its last line. It
// draws its lines itself: nothing is laid out or measured before it is first painted, and a
// line more costs no more than storing it, however long the list grows.
//
// As a read-only text box, it lets the player select with the mouse (whole lines: press, drag,
// Shift and press) for copying, and its context menu offers the commands its window gives it.
//
// Screen readers read it as a read-only text of its lines, each ending with a line end. Its
// caret, which nobody sees, is the line a screen reader reads: the last line, until the player
// moves it with Up, Down, Page Up and Page Down, the keys that scroll the list.
class Memo final : public QAbstractScrollArea {
  public:
    explicit Memo(QWidget* parent);

    void Append(const QString& line);
    // Removes the last `count` lines (all of them when there are fewer) and shows the new last.
    void RemoveLastLines(int count);
    void Clear();
    const QStringList& Lines() const { return lines_; }

    // The lines the player selected, or nothing; as text, each line ends with a line end, as a
    // text box's copied lines do.
    bool HasSelection() const { return selectionAnchor_ >= 0; }
    QString SelectedText() const;
    // Every line, each with its line end.
    QString Text() const { return AsText(lines_); }
    // Selects every line; like a selection made with the mouse, it becomes the primary selection
    // where the window system has one.
    void SelectAll();

    // The context menu: groups of commands, a separator between two groups.
    void SetMenuCommands(const QList<QList<QAction*>>& groups);

    // For screen readers: the selected lines (when HasSelection), the line the caret is on
    // (-1 while there are no lines), and where a line stands in the list's own pixels.
    int SelectionFirst() const { return std::min(selectionAnchor_, selectionEnd_); }
    int SelectionLast() const { return std::max(selectionAnchor_, selectionEnd_); }
    int CaretLine() const;
    void SetCaretLine(int line);
    // Where a line begins in the text; the text's length past the last line.
    int LineOffset(int line) const;
    QRect LineRect(int line) const;
    // The line shown at a height of the list, or -1.
    int LineShownAt(int y) const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ScheduleScrollRangeUpdate();
    void UpdateScrollRange();
    int LineHeight() const;
    // The line at a height of the list's inside, brought onto the list.
    int LineAt(int y) const;
    void ClearSelection();
    // Tells screen readers that lines came or went at an offset of the text.
    void TellLinesChanged(const QString& removed, const QString& inserted, int at);
    void TellCaretMoved();
    static QString AsText(const QStringList& lines);

    QStringList lines_;
    int selectionAnchor_ = -1;  // -1: nothing selected
    int selectionEnd_ = -1;
    bool scrollRangeUpdatePending_ = false;
    int caretLine_ = -1;  // -1: on the last line, wherever it goes
};

}  // namespace zeltrin::platform
