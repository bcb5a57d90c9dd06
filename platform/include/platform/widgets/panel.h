#pragma once

#include <QLabel>

#include "platform/color.h"

namespace zeltrin::platform {

// A flat panel with a centred caption on a background colour of its own.
class Panel final : public QLabel {
  public:
    Panel(QWidget* parent, const QString& caption, Color color);

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    Color FontColor() const { return fontColor_; }
    void SetFontColor(Color color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Color color_;
    Color fontColor_;
};

}  // namespace zeltrin::platform
