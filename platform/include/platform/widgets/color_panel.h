#pragma once

#include <QFrame>
#include <QWidget>
#include <functional>

#include "platform/color.h"

namespace zeltrin::platform {

// The colour-choosing dialog of one colour: it holds a colour, and Execute opens the modal
// dialog with that colour preselected. A confirmed choice becomes the dialog's colour; a
// cancelled one changes nothing. The dialog is no form: opening and closing it activates none.
class ColorDialog {
  public:
    ColorDialog(QWidget* owner, Color color) : owner_(owner), color_(color) {}

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Whether the player confirmed a colour.
    bool Execute();

  private:
    QWidget* owner_;
    Color color_;
};

// A small panel filled with a colour, with a raised inner bevel in a single-line border; a click
// on it runs its handler (which opens its colour dialog).
class ColorPanel final : public QFrame {
  public:
    ColorPanel(QWidget* parent, Color color);

    Color GetColor() const { return color_; }
    void SetColor(Color color);

    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Color color_;
    bool pressed_ = false;
    std::function<void()> onClick_;
};

}  // namespace zeltrin::platform
