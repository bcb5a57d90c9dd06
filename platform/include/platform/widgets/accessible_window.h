#pragma once

#include <QString>
#include <QWidget>

namespace zeltrin::platform {

// What screen readers learn of the program's windows (on Linux through AT-SPI): each Form is a
// window of the desktop (a frame, with its title for its name), with its controls and without
// its flags, and it has a voice (see Announce). Form installs it; calling it again does
// nothing more.
void InstallAccessibleWindows();

// Says a short text to the screen readers now, wherever the keyboard is: what just happened
// that the player should hear ("křížek J10"). It is said once, not kept in any control's name
// or description, and the next text replaces it.
//
// Qt 6.4 has no announcement of its own on Linux, and the description and name changes it
// sends carry no text, so a screen reader cannot say them. What the screen readers there say
// of their own accord is a notification appearing: the window's voice is a status bar (nothing
// a sighted player sees) in which each text appears as a notification of its own, its text
// never changing, so that a screen reader that comes to it late still reads what it said. A
// screen reader reads a status bar's notification without calling it one, and its command for
// the status bar says the last text again. A text that comes while the one before is still
// being said cuts it short: the caller says what must not be lost again in the next.
//
// Nothing happens for a control outside every Form, or while no screen reader listens.
void Announce(const QWidget& control, const QString& text);

}  // namespace zeltrin::platform
