#pragma once

#include <QString>

namespace zeltrin::platform {

// Puts the text on the system's clipboard, for pasting into other programs.
void CopyToClipboard(const QString& text);

// Makes the text the primary selection, which a middle click pastes, where the window system has
// one (X11); elsewhere nothing happens.
void SetPrimarySelection(const QString& text);

}  // namespace zeltrin::platform
