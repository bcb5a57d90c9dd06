#include "platform/widgets/panel.h"

#include "platform/widgets/qt_color.h"

namespace zeltrin::platform {

Panel::Panel(QWidget* parent, const QString& caption, Color color)
    : QLabel(caption, parent), color_(color), fontColor_(kWindowText) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    SetColor(color);
    SetFontColor(fontColor_);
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
