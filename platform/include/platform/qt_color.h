#pragma once

#include <QColor>

#include "platform/color.h"

namespace zeltrin::platform {

// A colour as Qt paints it: system colours resolved through the classic colour scheme.
QColor ToQColor(Color color);

// A colour Qt chose (in a colour dialog) as the 0x00BBGGRR value the game stores.
Color FromQColor(const QColor& color);

}  // namespace zeltrin::platform
