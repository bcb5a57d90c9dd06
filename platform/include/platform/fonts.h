#pragma once

#include <QFont>

namespace zeltrin::platform {

// "MS Sans Serif" at 11 pixels, the windows' font. Where the system lacks it, Qt takes the
// system's sans-serif font at the same pixel size, so layouts must measure real text widths.
QFont WindowFont();

// "Arial CE" at 12 pixels, the move list's font, with the same kind of fallback.
QFont MoveListFont();

}  // namespace zeltrin::platform
