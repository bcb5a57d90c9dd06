#pragma once

#include <QString>

namespace zeltrin::platform {

// Puts the text on the system's clipboard, for pasting into other programs.
void CopyToClipboard(const QString& text);

}  // namespace zeltrin::platform
