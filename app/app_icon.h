#pragma once

#include <QIcon>
#include <QImage>

namespace zeltrin {

// The program's icon: a small board on which five crosses in a row have beaten two circles,
// in the colours of the classic sixteen-colour palette. Drawn rather than loaded, so the same
// design gives every size: pixel-exact at 32 x 32, smoothly scaled at the others.
QImage DrawAppIcon(int size);

// The icon at the sizes a desktop asks for.
QIcon AppIcon();

}  // namespace zeltrin
