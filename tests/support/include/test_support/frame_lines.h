#pragma once

// The one-pixel frame lines of the two windows that sit beside other controls, where a scale
// between whole numbers (a laptop at 150 %) once lost them, and a check that a picture of a
// window shows each of them whole.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zeltrin::test_support {

struct FrameLine {
    const char* name;
    enum WindowKind { kMainWindow, kSettingsWindow } window;
    QRect rect;  // in the window's client area, one pixel wide or one pixel high
    QRgb color;
};

inline constexpr QRgb kShadowLine = 0xFF404040u;     // a colour panel's border
inline constexpr QRgb kEtchedDark = 0xFF808080u;     // a group box's line
inline constexpr QRgb kEtchedLight = 0xFFFFFFFFu;    // and the light one beside it
inline constexpr QRgb kMoveListFrame = 0xFFA4A09Au;  // the move list's outline

// A colour panel's border: its four lines.
inline void AddPanel(std::vector<FrameLine>& lines, const char* name, QRect box) {
    lines.push_back({name, FrameLine::kSettingsWindow, QRect(box.left(), box.top(), box.width(), 1),
                     kShadowLine});
    lines.push_back({name, FrameLine::kSettingsWindow,
                     QRect(box.left(), box.bottom(), box.width(), 1), kShadowLine});
    lines.push_back({name, FrameLine::kSettingsWindow,
                     QRect(box.left(), box.top(), 1, box.height()), kShadowLine});
    lines.push_back({name, FrameLine::kSettingsWindow,
                     QRect(box.right(), box.top(), 1, box.height()), kShadowLine});
}

inline std::vector<FrameLine> FrameLines() {
    std::vector<FrameLine> lines;
    // "Pozadí" (12, 13, 89 x 65 in the window) beside its sample "A  B  C  D  E" (2, 15, 85 x 23
    // in the box), which ends right at the box's etched right edge.
    lines.push_back(
        {"Pozadí dark edge", FrameLine::kSettingsWindow, QRect(99, 28, 1, 23), kEtchedDark});
    lines.push_back(
        {"Pozadí light edge", FrameLine::kSettingsWindow, QRect(100, 28, 1, 23), kEtchedLight});
    AddPanel(lines, "PozadU", QRect(18, 55, 33, 15));
    AddPanel(lines, "Texty", QRect(60, 55, 33, 15));
    AddPanel(lines, "PolPo", QRect(115, 59, 15, 15));
    AddPanel(lines, "PolCa", QRect(132, 59, 15, 15));
    AddPanel(lines, "XXX", QRect(58, 124, 35, 15));
    AddPanel(lines, "OOO", QRect(154, 124, 35, 15));
    // The move list of a 19 x 19 board of 18-pixel cells: (381, 102), 73 x 260.
    const QRect list(381, 102, 73, 260);
    for (const QRect& line : {QRect(list.left(), list.top(), list.width(), 1),
                              QRect(list.left(), list.bottom(), list.width(), 1),
                              QRect(list.left(), list.top(), 1, list.height()),
                              QRect(list.right(), list.top(), 1, list.height())}) {
        lines.push_back({"Tahy", FrameLine::kMainWindow, line, kMoveListFrame});
    }
    return lines;
}

// Whether a picture of a window's client area, taken at the given scale, shows the line whole:
// at every screen pixel along it (its ends aside, where lines meet), one of the screen pixels
// across it has the line's colour.
inline bool LineShows(const QImage& client, const FrameLine& line, double scale) {
    const bool vertical = line.rect.width() == 1;
    const auto from = [&](int logical) { return static_cast<int>(std::floor(logical * scale)); };
    const auto to = [&](int logical) { return static_cast<int>(std::ceil(logical * scale)); };
    const int acrossFrom = from(vertical ? line.rect.left() : line.rect.top());
    const int acrossTo = to((vertical ? line.rect.left() : line.rect.top()) + 1);
    const int alongFrom = from(vertical ? line.rect.top() : line.rect.left()) + 2;
    const int alongTo =
        to(vertical ? line.rect.top() + line.rect.height() : line.rect.left() + line.rect.width()) -
        2;
    for (int along = alongFrom; along < alongTo; ++along) {
        bool shown = false;
        for (int across = acrossFrom; across < acrossTo && !shown; ++across) {
            const int x = vertical ? across : along;
            const int y = vertical ? along : across;
            shown = client.valid(x, y) && (client.pixel(x, y) | 0xFF000000u) == line.color;
        }
        if (!shown) {
            return false;
        }
    }
    return alongFrom < alongTo;
}

}  // namespace zeltrin::test_support
