/*
 * Lets the user pick a colour through the application's dialogs, and shows a colour in a bevelled
 * panel that can be clicked. The dialog's stored colour changes only when a choice is made; the
 * panel repaints only when its colour really changes.
 */
#include "platform/widgets/color_panel.h"

#include <QMouseEvent>

#include "device_pixels.h"

#include "platform/widgets/form.h"
#include "platform/widgets/qt_color.h"

namespace zeltrin::platform {

bool ColorDialog::Execute() {
    // An owner outside any form gives false, just as a cancelled dialog does.
    const Form* form = Form::Of(owner_);
    if (form == nullptr) {
        return false;
    }
    const std::optional<Color> chosen = form->App().GetDialogs().ChooseColor(owner_, color_);
    if (!chosen) {
        return false;
    }
    color_ = *chosen;
    return true;
}

ColorPanel::ColorPanel(QWidget* parent, Color color) : QFrame(parent), color_(color) {}

void ColorPanel::SetColor(Color color) {
    if (color != color_) {
        color_ = color;
        update();
    }
}

void ColorPanel::paintEvent(QPaintEvent*) {
    DevicePixelPainter painter(*this);
    const QRect all = rect();
    const QPalette& colours = palette();
    // A single-line border, then a raised bevel one pixel wide inside it, then the colour.
    painter.Outline(all, colours.color(QPalette::Shadow));
    const QRect bevel = all.adjusted(1, 1, -1, -1);
    // Each fill covers part of the last: in a 20 by 20 panel they measure 18, 17 and 16 pixels a
    // side, leaving dark right and bottom edges.
    painter.Fill(bevel, colours.color(QPalette::Dark));
    painter.Fill(bevel.adjusted(0, 0, -1, -1), colours.color(QPalette::Light));
    painter.Fill(bevel.adjusted(1, 1, -1, -1), ToQColor(color_));
}

void ColorPanel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the handler runs, so the press is finished whatever the handler does.
    pressed_ = false;
    event->accept();
    if (click && onClick_) {
        RunHandler(this, onClick_);
    }
}

}  // namespace zeltrin::platform
