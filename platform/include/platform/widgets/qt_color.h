#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "platform/color.h"

namespace zeltrin::platform {

// A colour as Qt paints it: system colours resolved through the classic colour scheme.
QColor ToQColor(Color color);

// Gives a widget (and the children that take its palette) a colour in one role.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, Color color);

// A colour Qt chose (in a colour dialog) as the 0x00BBGGRR value the game stores.
Color FromQColor(const QColor& color);

}  // namespace zeltrin::platform
