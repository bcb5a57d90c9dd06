#pragma once

#include <QAbstractScrollArea>
#include <QStringList>

namespace zeltrin::platform {

// A read-only list of lines with a vertical scroll bar, always scrolled to its last line. It
// draws its lines itself: nothing is laid out or measured before it is first painted, and a
// line more costs no more than storing it, however long the list grows.
class Memo final : public QAbstractScrollArea {
  public:
    explicit Memo(QWidget* parent);

    void Append(const QString& line);
    // Removes the last `count` lines (all of them when there are fewer) and shows the new last.
    void RemoveLastLines(int count);
    void Clear();
    const QStringList& Lines() const { return lines_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ScheduleScrollRangeUpdate();
    void UpdateScrollRange();
    int LineHeight() const;

    QStringList lines_;
    bool scrollRangeUpdatePending_ = false;
};

}  // namespace zeltrin::platform
