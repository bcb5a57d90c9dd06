// What the main window draws over the board: the keyboard cursor's frame and the last move's
// mark, their colours, and the rules of the cursor's keys.

#include "ui/drawing/board_marks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/resolve_color.h"
#include "test_support/canvas_ascii_art.h"
#include "ui/drawing/board_cursor.h"
#include "ui/drawing/board_drawing.h"

namespace zeltrin {
namespace {

using platform::Bitmap;
using platform::Color;
using test_support::AsciiArt;
using test_support::Legend;
using test_support::Picture;

constexpr std::uint32_t kMagentaPixel = 0xFFFF00FFu;
constexpr std::uint32_t kBluePixel = 0xFF0000FFu;

// The overlay's own picture as text: '#' for its colour, '.' where it lets the board through.
std::string Art(const BoardOverlay& overlay, std::uint32_t colour) {
    const Legend legend{{colour, '#'}, {BoardOverlay::kTransparent, '.'}};
    return AsciiArt(overlay.picture, 0, 0, overlay.picture.Width(), overlay.picture.Height(),
                    legend);
}

TEST(CursorOverlay, ATwoPixelFrameInsideTheCellsGridLines) {
    Settings settings;
    settings.CellSize = 8;
    const BoardOverlay frame = CursorOverlay(settings, {3, 2});
    // Cell C2 of 8 pixels has its grid lines at x = 16 and 24, y = 8 and 16.
    EXPECT_EQ(frame.area, (platform::PixelRect{17, 9, 24, 16}));
    EXPECT_EQ(Art(frame, kMagentaPixel), Picture({
                                             "#######",
                                             "#######",
                                             "##...##",
                                             "##...##",
                                             "##...##",
                                             "#######",
                                             "#######",
                                         }))
        << "magenta stands out most against the white cells and the black grid";
}

TEST(CursorOverlay, ACellTooSmallForAFrameInsideIsFramedOverItsGridLines) {
    Settings settings;
    settings.CellSize = 4;
    const BoardOverlay frame = CursorOverlay(settings, {1, 1});
    EXPECT_EQ(frame.area, (platform::PixelRect{0, 0, 5, 5}));
    EXPECT_EQ(Art(frame, kMagentaPixel), Picture({
                                             "#####",
                                             "#####",
                                             "##.##",
                                             "#####",
                                             "#####",
                                         }));
    settings.CellSize = 1;
    EXPECT_EQ(CursorOverlay(settings, {5, 5}).area, (platform::PixelRect{4, 4, 6, 6}));
}

TEST(LastMoveOverlay, ASquarePlainToSeeInTheMiddleOfTheCellOnEverySize) {
    Settings settings;
    for (int size = kCellSizeRange.min; size <= kCellSizeRange.max; ++size) {
        SCOPED_TRACE(size);
        settings.CellSize = size;
        const BoardOverlay mark = LastMoveOverlay(settings, {2, 3}, kCross);
        const int width = mark.area.right - mark.area.left;
        EXPECT_EQ(width, mark.area.bottom - mark.area.top) << "square";
        const int inside = std::max(size - 1, 1);
        EXPECT_GE(width, std::min(inside, std::max(inside * 2 / 5, 3))) << "plain to see";
        EXPECT_LE(width, std::max(inside, 2)) << "within the cell";
        if (size >= 10) {
            EXPECT_LE(width, inside / 2) << "the stone shows round it";
        }
        // As many pixels from the grid line on its left as from the one on its right.
        const int cellLeft = size;
        const int cellTop = 2 * size;
        EXPECT_EQ(mark.area.left - (cellLeft + 1), cellLeft + size - mark.area.right);
        EXPECT_EQ(mark.area.top - (cellTop + 1), cellTop + size - mark.area.bottom);
        for (int y = 0; y < mark.picture.Height(); ++y) {
            for (int x = 0; x < mark.picture.Width(); ++x) {
                ASSERT_EQ(mark.picture.Pixel(x, y), kBluePixel) << "filled, in blue";
            }
        }
    }
    settings.CellSize = 18;
    EXPECT_EQ(LastMoveOverlay(settings, {10, 10}, kCircle).area,
              (platform::PixelRect{168, 168, 175, 175}))
        << "seven pixels round J10's middle pixel, 9 * 18 + 9 = 171";
}

TEST(ContrastingColor, NeverOneOfTheColoursItMustStandOutAgainst) {
    const std::vector<Color> colours{
        Color::FromRgb(255, 255, 255), Color::FromRgb(0, 0, 0),     Color::FromRgb(0, 0, 255),
        Color::FromRgb(255, 0, 255),   Color::FromRgb(255, 128, 0), Color::FromRgb(255, 255, 0),
        Color::FromRgb(0, 255, 255),   Color::FromRgb(255, 0, 0),   Color::FromRgb(0, 160, 0),
        Color::FromRgb(128, 128, 128), platform::kButtonFace,       Color::FromRgb(0, 0, 128),
    };
    for (const Color cell : colours) {
        for (const Color grid : colours) {
            const Color chosen = ContrastingColor({cell, grid});
            EXPECT_NE(chosen, platform::ResolveColor(cell)) << std::hex << cell.Value();
            EXPECT_NE(chosen, platform::ResolveColor(grid)) << std::hex << grid.Value();
        }
    }
    const Settings defaults;
    EXPECT_EQ(ContrastingColor({defaults.CellColor, defaults.CrossColor}),
              Color::FromRgb(0, 0, 255));
    EXPECT_EQ(ContrastingColor({defaults.CellColor, defaults.CircleColor}),
              Color::FromRgb(0, 0, 255));
}

TEST(LayOver, OpaquePixelsReplaceTheBoardsTransparentOnesLetItThrough) {
    Bitmap board(6, 6, 0xFF111111u);
    BoardOverlay overlay{Bitmap(2, 2, BoardOverlay::kTransparent), {3, 4, 5, 6}};
    overlay.picture.SetPixel(1, 0, kBluePixel);
    LayOver(board, overlay);
    EXPECT_EQ(board.Pixel(4, 4), kBluePixel);
    EXPECT_EQ(board.Pixel(3, 4), 0xFF111111u);
    EXPECT_EQ(board.Pixel(4, 5), 0xFF111111u);
}

TEST(BoardCursor, StepsStopAtTheEdges) {
    const struct {
        BoardCell from;
        CursorStep step;
        BoardCell to;
    } cases[] = {
        {{10, 10}, CursorStep::kLeft, {9, 10}},  {{10, 10}, CursorStep::kRight, {11, 10}},
        {{10, 10}, CursorStep::kUp, {10, 9}},    {{10, 10}, CursorStep::kDown, {10, 11}},
        {{1, 5}, CursorStep::kLeft, {1, 5}},     {{19, 5}, CursorStep::kRight, {19, 5}},
        {{5, 1}, CursorStep::kUp, {5, 1}},       {{5, 19}, CursorStep::kDown, {5, 19}},
        {{7, 4}, CursorStep::kRowStart, {1, 4}}, {{7, 4}, CursorStep::kRowEnd, {19, 4}},
        {{7, 4}, CursorStep::kTop, {7, 1}},      {{7, 4}, CursorStep::kBottom, {7, 19}},
        {{25, 25}, CursorStep::kLeft, {19, 19}},  // left over from a larger board
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from.column << ", " << c.from.row << " step "
                                          << static_cast<int>(c.step));
        EXPECT_EQ(Stepped(c.from, c.step, 19), c.to);
    }
    EXPECT_EQ(OnBoard({0, 30}, 5), (BoardCell{1, 5}));
}

TEST(BoardCursor, StartsOnTheLastMoveOrTheCentreOfAnEmptyBoard) {
    SilentListener listener;
    GameEngine engine(listener);
    const struct {
        int size;
        BoardCell centre;
    } cases[] = {{19, {10, 10}}, {5, {3, 3}}, {6, {3, 3}}, {26, {13, 13}}};
    for (const auto& c : cases) {
        engine.ResetTables(c.size);
        EXPECT_EQ(CursorStart(engine), c.centre) << c.size;
    }
    engine.Tahni(2, 3);
    engine.Tahni(4, 1);
    EXPECT_EQ(CursorStart(engine), (BoardCell{4, 1}));
}

}  // namespace
}  // namespace zeltrin
