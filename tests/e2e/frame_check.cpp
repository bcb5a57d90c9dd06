// Checks that a screenshot of the running game, taken at a scale between whole numbers, shows
// every frame line of the classic look whole.
//
//   e2e_frame_check SHOT.png SCALE MAIN_LEFT MAIN_TOP SETTINGS_LEFT SETTINGS_TOP
//
// The places are the screen pixels of the two windows' client areas. Exits with 1 and the lines
// missing when a line does not show.

#include <QImage>
#include <cstdio>
#include <string>

#include "test_support/frame_lines.h"

int main(int argc, char* argv[]) {
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: e2e_frame_check SHOT.png SCALE MAIN_LEFT MAIN_TOP SETTINGS_LEFT "
                     "SETTINGS_TOP\n");
        return 2;
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    if (shot.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const double scale = std::stod(argv[2]);
    const QImage main =
        shot.copy(std::stoi(argv[3]), std::stoi(argv[4]), shot.width(), shot.height());
    const QImage settings =
        shot.copy(std::stoi(argv[5]), std::stoi(argv[6]), shot.width(), shot.height());
    int missing = 0;
    for (const auto& line : zeltrin::test_support::FrameLines()) {
        const QImage& window =
            line.window == zeltrin::test_support::FrameLine::kMainWindow ? main : settings;
        if (!zeltrin::test_support::LineShows(window, line, scale)) {
            std::fprintf(stderr, "missing: %s at %d, %d\n", line.name, line.rect.x(),
                         line.rect.y());
            ++missing;
        }
    }
    return missing == 0 ? 0 : 1;
}
