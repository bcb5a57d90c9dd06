#include "platform/fonts.h"

namespace zeltrin::platform {

namespace {

QFont SansSerif(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    // Where the family is missing, the system's sans-serif font stands in at the same size.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont WindowFont() {
    return SansSerif(QStringLiteral("MS Sans Serif"), 11);
}

QFont MoveListFont() {
    return SansSerif(QStringLiteral("Arial CE"), 12);
}

}  // namespace zeltrin::platform
