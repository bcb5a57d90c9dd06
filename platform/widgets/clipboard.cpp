#include "platform/widgets/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zeltrin::platform {

void CopyToClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
}

}  // namespace zeltrin::platform
