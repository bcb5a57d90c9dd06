#pragma once

#include <QPalette>

class QAbstractScrollArea;

namespace zeltrin::platform {

// The classic desktop's grey look, whatever the desktop's theme: the windows' colours are the
// program's settings, and they are meant to sit on that grey.
QPalette ClassicPalette();

// Gives the area's own scroll bars the classic desktop's drawing and colours: a raised thumb in
// the button face on a lighter, dithered track, between arrow buttons. The program's style draws
// a light thumb on a darker track, which reads as a thumb at the far end while the view is at
// the start. The window's own colours, which the player chooses, never reach the bars.
void GiveClassicScrollBars(QAbstractScrollArea& area);

// Gives the whole program the classic palette and one style everywhere, with the classic sizes
// of check marks and radio dots. Needs a QApplication.
void ApplyClassicLook();

}  // namespace zeltrin::platform
