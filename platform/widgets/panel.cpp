#include "platform/widgets/panel.h"

#include "device_pixels.h"
#include "platform/widgets/qt_color.h"

namespace zeltrin::platform {

Panel::Panel(QWidget* parent, const QString& caption, Color color)
    : QLabel(caption, parent), color_(color), fontColor_(kWindowText) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    SetColor(color);
    SetFontColor(fontColor_);
}

void Panel::paintEvent(QPaintEvent* event) {
    {
        // Its background stops at its own edges, on any screen, so a frame beside it stays.
        DevicePixelPainter background(*this);
        background.Fill(rect(), palette().color(QPalette::Window));
    }
    QLabel::paintEvent(event);
}

void Panel::SetColor(Color color) {
    color_ = color;
    SetPaletteColor(*this, QPalette::Window, color);
}

void Panel::SetFontColor(Color color) {
    fontColor_ = color;
    SetPaletteColor(*this, QPalette::WindowText, color);
}

}  // namespace zeltrin::platform
