/*
 * Converts between the program's colours and Qt's.
 */
#include "platform/widgets/qt_color.h"

#include "platform/resolve_color.h"

namespace zeltrin::platform {

QColor ToQColor(Color color) {
    const Color rgb = ResolveColor(color);
    return QColor(rgb.Red(), rgb.Green(), rgb.Blue());
}

// Changes one role in a copy of the palette and sets it back, so the widget's other colours stay.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, Color color) {
    QPalette colours = widget.palette();
    colours.setColor(role, ToQColor(color));
    widget.setPalette(colours);
}

Color FromQColor(const QColor& color) {
    // Brings a colour given in another model, such as HSV, to RGB first; its alpha is dropped.
    const QColor rgb = color.toRgb();
    return Color::FromRgb(static_cast<std::uint8_t>(rgb.red()),
                          static_cast<std::uint8_t>(rgb.green()),
                          static_cast<std::uint8_t>(rgb.blue()));
}

}  // namespace zeltrin::platform
