#pragma once

#include <QFont>

namespace zeltrin::platform {

// "MS Sans Serif" at 11 pixels, the windows' font. Where the system lacks it, a sans-serif font
// of the same widths stands in (Arial or its metric twins), else the system's own sans-serif
// font at the same pixel size; so layouts measure the real text, never assume the widths.
QFont WindowFont();

// "Arial CE" at 12 pixels, the move list's font, with the same kind of stand-ins.
QFont MoveListFont();

}  // namespace zeltrin::platform
