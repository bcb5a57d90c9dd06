#pragma once

#include <QPalette>

namespace zeltrin::platform {

// The classic desktop's grey look, whatever the desktop's theme: the windows' colours are the
// program's settings, and they are meant to sit on that grey.
QPalette ClassicPalette();

// Gives the whole program the classic palette and one style everywhere, with the classic sizes
// of check marks and radio dots. Needs a QApplication.
void ApplyClassicLook();

}  // namespace zeltrin::platform
