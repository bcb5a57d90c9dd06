#include "platform/widgets/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zeltrin::platform {

void CopyToClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
}

void SetPrimarySelection(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard != nullptr && clipboard->supportsSelection()) {
        clipboard->setText(text, QClipboard::Selection);
    }
}

}  // namespace zeltrin::platform
