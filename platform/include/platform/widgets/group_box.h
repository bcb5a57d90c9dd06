#pragma once

#include <QWidget>

namespace zeltrin::platform {

// A group box: an etched frame whose top line runs through the
// middle of the caption, and the caption, blanks included, over the line on the window's
// background. Children are placed relative to the box's own top-left corner.
class GroupBox final : public QWidget {
  public:
    GroupBox(const QString& caption, QWidget* parent);

    const QString& Caption() const { return caption_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

}  // namespace zeltrin::platform
