#include "platform/fonts.h"

#include <QStringList>

namespace zeltrin::platform {

namespace {

// The first family of the list the system has, at the given pixel size; where it has none of
// them, its own sans-serif font. The stand-ins after the first name have the widths of the
// original, so captions laid out for it still fit.
QFont SansSerif(const QStringList& families, int pixelSize) {
    QFont font(families.front());
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont WindowFont() {
    return SansSerif(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
         QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")},
        11);
}

QFont MoveListFont() {
    return SansSerif({QStringLiteral("Arial CE"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")},
                     12);
}

}  // namespace zeltrin::platform
