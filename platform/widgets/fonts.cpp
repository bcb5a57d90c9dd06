#include "platform/widgets/fonts.h"

#include <QStringList>

namespace zeltrin::platform {

namespace {

// The first family of the list the system has, at the given pixel size; where it has none of
// them, its own sans-serif font.
//
// The classic families exist only on Windows. Elsewhere the list starts with Arial, which the
// usual font configuration maps to a metric twin (Liberation Sans, Arimo): the captions laid
// out for the classic font keep their widths, and the font is found at once instead of after a
// search of every font on the system, which would add milliseconds to every start.
QFont SansSerif(QStringList families, int pixelSize) {
#ifndef _WIN32
    families.removeFirst();
#endif
    QFont font(families.front());
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont WindowFont() {
    return SansSerif({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")},
                     11);
}

QFont MoveListFont() {
    return SansSerif({QStringLiteral("Arial CE"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")},
                     12);
}

}  // namespace zeltrin::platform
