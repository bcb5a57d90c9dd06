// Writes the program's icon as PNG files for the desktop's icon theme, drawn by the same function
// that gives the running program its window icon, so the menu and the window show one design.
//
//   render_icon ICON_NAME OUTPUT_DIR SIZE...
//
// Each SIZE goes to OUTPUT_DIR/SIZExSIZE/apps/ICON_NAME.png, the hicolor theme's layout.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "app_icon.h"

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON_NAME OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString outputDir = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        std::size_t parsed = 0;
        int size = 0;
        try {
            size = std::stoi(argv[i], &parsed);
        } catch (const std::exception&) {
            parsed = 0;
        }
        if (parsed == 0 || argv[i][parsed] != '\0' || size < 1 || size > 1024) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outputDir).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
        if (!QDir().mkpath(dir) || !zeltrin::DrawAppIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
