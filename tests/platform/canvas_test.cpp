/*
 * Checks, pixel by pixel, what Canvas paints into the Bitmap it is built on, along with colour
 * resolution and the bitmap's own storage and bounds rules. A typical test makes a Drawing, issues
 * canvas calls, and then compares the bitmap either with a text picture, read through kLegend, or
 * with a second bitmap built by hand. Shapes take left, top, right and bottom, with right and
 * bottom excluded. The shapes in kCutShapes serve both the clipping test and the change observer
 * test, so an entry added there has to suit the two of them.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/resolve_color.h"
#include "test_support/canvas_ascii_art.h"

namespace zeltrin::platform {
namespace {

using test_support::AsciiArt;
using test_support::DescribeDifference;
using test_support::Legend;
using test_support::Picture;

// Pixels are 0xAARRGGBB with full alpha. The three values must stay distinct, since the legend
// tells background, outline and inside apart by value alone.
constexpr std::uint32_t kBackground = 0xFFFFFFFFu;
constexpr std::uint32_t kPenPixel = 0xFFFF0000u;    // red
constexpr std::uint32_t kBrushPixel = 0xFF0000FFu;  // blue
const Legend kLegend{{kBackground, '.'}, {kPenPixel, '#'}, {kBrushPixel, 'o'}};

// A canvas on its own white bitmap, drawing red outlines with a blue inside.
struct Drawing {
    explicit Drawing(int width, int height) : bitmap(width, height, kBackground), canvas(bitmap) {
        canvas.SetPenColor(Color::FromRgb(255, 0, 0));
        canvas.SetBrushColor(Color::FromRgb(0, 0, 255));
    }
    // The whole bitmap as text, one character per pixel. The last two numbers given to AsciiArt
    // are the excluded right and bottom edges, not a width and height; it makes no difference here
    // because the box starts at 0, 0.
    std::string Art() const {
        return AsciiArt(bitmap, 0, 0, bitmap.Width(), bitmap.Height(), kLegend);
    }

    // Must stay declared before canvas: members are initialised in declaration order, and the
    // canvas is constructed on this bitmap.
    Bitmap bitmap;
    Canvas canvas;
};

// --- colours ---------------------------------------------------------------------------------

TEST(ResolveColorTest, GivesThePixelOfRgbAndSystemColours) {
    struct Case {
        std::uint32_t color;
        std::uint32_t pixel;
    };
    // Plain colours keep red in the lowest byte while pixels keep blue there, so the two outer
    // bytes swap: 32768 is 0x00008000, whose middle byte 0x80 stays put and gives 0xFF008000. With
    // the top bit set, the low byte is instead an index into the system scheme.
    const Case cases[] = {
        {255, 0xFFFF0000u},          // red, the cross default
        {32768, 0xFF008000u},        // green, the circle default
        {0x00123456u, 0xFF563412u},  // 0x00BBGGRR turns into 0xFFRRGGBB
        {0x7F123456u, 0xFF563412u},  // a stray top byte without the system bit is ignored
        {0x8000000Fu, 0xFFD4D0C8u},  // button face of the classic scheme
        {0x80000008u, 0xFF000000u},  // window text
        {0x80000005u, 0xFFFFFFFFu},  // window background
        {0x80000018u, 0xFFFFFFE1u},  // tooltip background, the last well-known entry
        {0x8000001Fu, 0xFF000000u},  // past the end of the scheme: black
        {0x800000FFu, 0xFF000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "colour 0x" << c.color);
        EXPECT_EQ(PixelOf(Color(c.color)), c.pixel);
        // Resolving must leave an ordinary colour behind even for an index past the end of the
        // scheme, so the result never needs resolving a second time.
        EXPECT_FALSE(ResolveColor(Color(c.color)).IsSystemColor());
    }
}

TEST(CanvasColorTest, PaintsSystemColoursResolvedAndStartsBlackOnWhite) {
    // The starting pixel is neither black nor white, so the expectations below hold only if both
    // outline and inside were really painted.
    Bitmap bitmap(5, 5, 0xFF123456u);
    Canvas canvas(bitmap);
    canvas.Rectangle(0, 0, 3, 3);  // the colours a fresh canvas starts with
    EXPECT_EQ(bitmap.Pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(bitmap.Pixel(1, 1), 0xFFFFFFFFu);

    canvas.SetPenColor(kWindowText);
    canvas.SetBrushColor(kButtonFace);
    // The box covers pixels 2 to 4 in both directions, which leaves 3, 3 as its one inside pixel.
    canvas.Rectangle(2, 2, 5, 5);
    EXPECT_EQ(bitmap.Pixel(2, 2), 0xFF000000u);
    EXPECT_EQ(bitmap.Pixel(3, 3), 0xFFD4D0C8u);
}

// --- bitmap ----------------------------------------------------------------------------------

TEST(BitmapTest, StoresRowsTopDownWithoutPadding) {
    Bitmap bitmap(3, 2, 0xFF000001u);
    bitmap.SetPixel(2, 1, 0xFFABCDEFu);
    bitmap.SetPixel(0, 1, 0xFF111111u);
    // Three pixels of four bytes each, with nothing added at the end of a row.
    EXPECT_EQ(bitmap.BytesPerLine(), 12);
    // Reading six pixels in one run works only because the rows follow each other without a gap.
    // Pixel x, y sits at y * 3 + x, so 2, 1 is entry 5 and 0, 1 is entry 3.
    const std::vector<std::uint32_t> raw(bitmap.Data(), bitmap.Data() + 6);
    EXPECT_EQ(raw, (std::vector<std::uint32_t>{0xFF000001u, 0xFF000001u, 0xFF000001u, 0xFF111111u,
                                               0xFF000001u, 0xFFABCDEFu}));
    bitmap.Fill(0xFF222222u);
    EXPECT_EQ(bitmap.Pixel(2, 1), 0xFF222222u);
}

TEST(BitmapTest, RefusesBadSizesAndReadsOutsideButIgnoresWritesOutside) {
    EXPECT_THROW(Bitmap(-1, 5), std::invalid_argument);
    EXPECT_THROW(Bitmap(5, INT_MIN), std::invalid_argument);
    // Zero is a valid size; only negative ones are refused.
    EXPECT_EQ(Bitmap(0, 0).Width(), 0);

    Bitmap bitmap(4, 3, kBackground);
    const Bitmap before = bitmap;
    // Column 4 is the first one past a width of 4. Reads have no sensible value to return out
    // there and throw, while the writes below are dropped, which lets drawing code run over the
    // edge.
    EXPECT_THROW(bitmap.Pixel(4, 0), std::out_of_range);
    EXPECT_THROW(bitmap.Pixel(0, -1), std::out_of_range);
    bitmap.SetPixel(-1, 0, kPenPixel);
    bitmap.SetPixel(0, 3, kPenPixel);
    bitmap.SetPixel(INT_MAX, INT_MIN, kPenPixel);
    // FillSpan takes the row first, then the left column and the excluded right one. This row lies
    // above the bitmap; the next call has a valid row, but its span begins just past the last
    // column, so clamping leaves it empty.
    bitmap.FillSpan(-1, 0, 4, kPenPixel);
    bitmap.FillSpan(1, 4, 9, kPenPixel);
    EXPECT_EQ(bitmap, before);
    // The columns are 64 bits wide and must be clamped to 0 and 4 before any length is taken from
    // them, as right minus left would overflow here.
    bitmap.FillSpan(1, INT64_MIN, INT64_MAX, kPenPixel);
    EXPECT_EQ(AsciiArt(bitmap, 0, 0, 4, 3, kLegend), Picture({"....", "####", "...."}));
}

// --- lines -----------------------------------------------------------------------------------

struct LineCase {
    const char* name;
    Point from;
    Point to;
    // The pixels expected in the pen colour. The end point is left out, and an empty list means
    // that nothing may be drawn.
    std::vector<Point> covered;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in its
    // messages instead of a dump of the struct's bytes.
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class LineTest : public ::testing::TestWithParam<LineCase> {};

// Runs once for each LineCase below. The expected bitmap is built from the listed pixels alone, so
// a stray pixel fails the test just as a missing one does.
TEST_P(LineTest, CoversItsStartAndStopsBeforeItsEnd) {
    const LineCase& c = GetParam();
    Drawing drawing(8, 8);
    drawing.canvas.MoveTo(c.from.x, c.from.y);
    drawing.canvas.LineTo(c.to.x, c.to.y);

    Bitmap expected(8, 8, kBackground);
    for (Point p : c.covered) {
        expected.SetPixel(p.x, p.y, kPenPixel);
    }
    EXPECT_EQ(DescribeDifference(drawing.bitmap, expected, kLegend), "");
    // The pen ends up on the end point although that pixel stays unpainted, so a following LineTo
    // starts there and paints it.
    EXPECT_EQ(drawing.canvas.PenPosition(), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LineTest,
    ::testing::Values(
        LineCase{"Right", {1, 3}, {5, 3}, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}},
        LineCase{"Left", {5, 3}, {1, 3}, {{5, 3}, {4, 3}, {3, 3}, {2, 3}}},
        LineCase{"Down", {3, 1}, {3, 5}, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
        LineCase{"Up", {3, 5}, {3, 1}, {{3, 5}, {3, 4}, {3, 3}, {3, 2}}},
        LineCase{"DownRight", {1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        LineCase{"UpLeft", {5, 5}, {1, 1}, {{5, 5}, {4, 4}, {3, 3}, {2, 2}}},
        LineCase{"DownLeft", {5, 1}, {1, 5}, {{5, 1}, {4, 2}, {3, 3}, {2, 4}}},
        LineCase{"UpRight", {1, 5}, {5, 1}, {{1, 5}, {2, 4}, {3, 3}, {4, 2}}},
        // Other slopes: the shorter axis moves at the nearest pixel, ties towards the start.
        LineCase{"Shallow", {0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        LineCase{"Steep", {0, 0}, {2, 6}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
        LineCase{"ShallowBack", {6, 2}, {0, 0}, {{6, 2}, {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 0}}},
        LineCase{"TieTowardsStart", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        LineCase{"SamePoint", {3, 3}, {3, 3}, {}}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

// Each LineTo leaves its end to the next one: the first paints columns 1 to 3 of row 1, and the
// corner 4, 1 comes from the second as its start. No line follows the third, so 1, 4 stays white.
TEST(LineTest, PolylineMeetsAtCornersWithoutTheLastPoint) {
    Drawing drawing(6, 6);
    drawing.canvas.MoveTo(1, 1);
    drawing.canvas.LineTo(4, 1);
    drawing.canvas.LineTo(4, 4);
    drawing.canvas.LineTo(1, 4);
    EXPECT_EQ(drawing.Art(), Picture({
                                 "......",
                                 ".####.",
                                 "....#.",
                                 "....#.",
                                 "..###.",
                                 "......",
                             }));
}

// --- rectangles and ellipses -----------------------------------------------------------------

TEST(RectangleTest, OutlinesInThePenAndFillsWithTheBrushUpToRightAndBottomExcluded) {
    Drawing drawing(8, 6);
    // Covers columns 1 to 5 and rows 1 to 4. The outline takes the outermost pixels, leaving
    // columns 2 to 4 of rows 2 and 3 to the brush.
    drawing.canvas.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(drawing.Art(), Picture({
                                 "........",
                                 ".#####..",
                                 ".#ooo#..",
                                 ".#ooo#..",
                                 ".#####..",
                                 "........",
                             }));
}

TEST(EllipseTest, DrawsAnOutlinedFilledCircleInItsBox) {
    Drawing drawing(11, 11);
    // The box is 9 by 9 pixels, from 1 to 9 both ways. The odd size puts the centre on pixel 5, 5,
    // around which the picture is symmetric.
    drawing.canvas.Ellipse(1, 1, 10, 10);
    EXPECT_EQ(drawing.Art(), Picture({
                                 "...........",
                                 "....###....",
                                 "..##ooo##..",
                                 "..#ooooo#..",
                                 ".#ooooooo#.",
                                 ".#ooooooo#.",
                                 ".#ooooooo#.",
                                 "..#ooooo#..",
                                 "..##ooo##..",
                                 "....###....",
                                 "...........",
                             }));
}

// Shapes too small for an inside, and boxes with no area.
TEST(ShapeTest, TinyBoxesAreAllOutlineAndEmptyBoxesDrawNothing) {
    struct Case {
        int left, top, right, bottom;
        bool drawn;
    };
    // Corners given the wrong way round are not swapped: such a box counts as empty, just like one
    // without width or height.
    const Case cases[] = {
        {2, 1, 3, 6, true},   // one pixel wide: a vertical bar
        {1, 2, 6, 4, true},   // two pixels tall
        {2, 2, 4, 4, true},   // two by two
        {3, 3, 4, 4, true},   // a single pixel
        {3, 1, 3, 6, false},  // no width
        {1, 4, 6, 4, false},  // no height
        {5, 1, 2, 6, false},  // right before left
        {1, 5, 6, 2, false},  // bottom above top
    };
    for (const Case& c : cases) {
        // Both shapes share one expectation, because at these sizes an ellipse fills its box right
        // into the corners.
        for (const bool ellipse : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << (ellipse ? "Ellipse(" : "Rectangle(") << c.left << ", " << c.top << ", "
                         << c.right << ", " << c.bottom << ")");
            Drawing drawing(7, 7);
            if (ellipse) {
                drawing.canvas.Ellipse(c.left, c.top, c.right, c.bottom);
            } else {
                drawing.canvas.Rectangle(c.left, c.top, c.right, c.bottom);
            }
            Bitmap expected(7, 7, kBackground);
            if (c.drawn) {
                for (int y = c.top; y < c.bottom; ++y) {
                    expected.FillSpan(y, c.left, c.right, kPenPixel);
                }
            }
            EXPECT_EQ(DescribeDifference(drawing.bitmap, expected, kLegend), "");
        }
    }
}

// Every box up to 40 x 40: the ellipse stays in its box and touches all four sides, is
// symmetric, and its one-pixel outline closes the inside off from the outside.
TEST(EllipseTest, StaysInsideItsBoxSymmetricAndClosedForEverySize) {
    for (int w = 1; w <= 40; ++w) {
        for (int h = 1; h <= 40; ++h) {
            Drawing drawing(w + 2, h + 2);
            drawing.canvas.Ellipse(1, 1, w + 1, h + 1);
            // Coordinates relative to the box; the bitmap leaves a pixel of margin around it.
            const auto at = [&](int x, int y) { return drawing.bitmap.Pixel(x + 1, y + 1); };
            const auto inBox = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
            // Positions outside the box count as not drawn, so a pixel on the box's edge has the
            // outside as a neighbour.
            const auto drawn = [&](int x, int y) { return inBox(x, y) && at(x, y) != kBackground; };

            // Keeps only the first problem of a size, so a broken ellipse gives one readable
            // message and its picture rather than a failure per pixel.
            std::string problem;
            const auto check = [&](bool ok, const char* what, int x, int y) {
                if (!ok && problem.empty()) {
                    problem =
                        std::string(what) + " at " + std::to_string(x) + "," + std::to_string(y);
                }
            };
            bool left = false, right = false, top = false, bottom = false;
            // Starting at -1 and running up to h and w takes in the margin around the box, where a
            // stray pixel would show up.
            for (int y = -1; y <= h; ++y) {
                for (int x = -1; x <= w; ++x) {
                    const std::uint32_t pixel = at(x, y);
                    if (!inBox(x, y)) {
                        check(pixel == kBackground, "drawn outside the box", x, y);
                        continue;
                    }
                    check(pixel == at(w - 1 - x, y), "not mirrored left-right", x, y);
                    check(pixel == at(x, h - 1 - y), "not mirrored top-bottom", x, y);
                    // Only a square box can be compared with its transpose. The test on w and h
                    // must come first, as swapped coordinates could lie outside a bitmap that is
                    // not square and make Pixel throw.
                    check(w != h || pixel == at(y, x), "circle not symmetric", x, y);
                    // Only the four direct neighbours count, so outline pixels that meet just at a
                    // corner still close the inside off.
                    const bool nextToOutside = !drawn(x - 1, y) || !drawn(x + 1, y) ||
                                               !drawn(x, y - 1) || !drawn(x, y + 1);
                    check(pixel != kBrushPixel || !nextToOutside, "inside open", x, y);
                    // A pen pixel whose four neighbours are all drawn would mean an outline
                    // thicker than one pixel.
                    check(pixel != kPenPixel || nextToOutside, "outline doubled", x, y);
                    left |= x == 0 && pixel == kPenPixel;
                    right |= x == w - 1 && pixel == kPenPixel;
                    top |= y == 0 && pixel == kPenPixel;
                    bottom |= y == h - 1 && pixel == kPenPixel;
                }
            }
            // The numbers in this message are the box's size, not a position.
            check(left && right && top && bottom, "not touching every side", w, h);
            // From 3 by 3 on, the middle pixel must belong to the brush; a box one or two pixels
            // wide or tall has room for the outline only.
            check(w < 3 || h < 3 || at(w / 2, h / 2) == kBrushPixel, "no inside", w / 2, h / 2);
            ASSERT_EQ(problem, "") << "box " << w << " x " << h << "\n" << drawing.Art();
        }
    }
}

// --- clipping --------------------------------------------------------------------------------

// Shapes that the bitmap's edges cut, drawn with the origin at o.
const std::vector<std::pair<const char*, std::function<void(Canvas&, int)>>> kCutShapes = {
    {"shallow line",
     [](Canvas& c, int o) {
         // With o at 0 this starts left of and above the bitmap and ends to the right of it.
         // Clipping must keep the slope of the whole line: stepping afresh from the bitmap's edge
         // could choose other pixels.
         c.MoveTo(o - 7, o - 2);
         c.LineTo(o + 15, o + 8);
     }},
    {"steep line",
     [](Canvas& c, int o) {
         c.MoveTo(o + 12, o - 6);
         c.LineTo(o + 3, o + 16);
     }},
    {"rectangle", [](Canvas& c, int o) { c.Rectangle(o - 4, o + 2, o + 6, o + 14); }},
    {"ellipse left", [](Canvas& c, int o) { c.Ellipse(o - 7, o + 1, o + 8, o + 12); }},
    {"ellipse over all", [](Canvas& c, int o) { c.Ellipse(o - 9, o - 5, o + 17, o + 16); }},
};

// A shape cut by the bitmap's edges shows exactly the part that lies inside.
TEST(ClippingTest, ShowsThePartInsideTheBitmap) {
    // Large enough to show the shapes uncut: their coordinates run from o - 9 to o + 17, so they
    // land between 1 and 27 on the 30 by 30 bitmap. A new shape must stay between o - 10 and o +
    // 20, or the reference drawing is cut as well.
    constexpr int kOffset = 10;
    for (const auto& [name, draw] : kCutShapes) {
        SCOPED_TRACE(name);
        Drawing whole(30, 30);
        draw(whole.canvas, kOffset);
        Drawing clipped(10, 10);
        draw(clipped.canvas, 0);
        EXPECT_EQ(clipped.Art(),
                  AsciiArt(whole.bitmap, kOffset, kOffset, kOffset + 10, kOffset + 10, kLegend));
    }
}

// A window repaints only the boxes the canvas reports, so every changed pixel must lie in one,
// and a box never reaches outside the bitmap.
TEST(ChangeObserverTest, ReportsABoxOverEveryChangedPixel) {
    for (const auto& [name, draw] : kCutShapes) {
        SCOPED_TRACE(name);
        Drawing drawing(10, 10);
        std::vector<PixelRect> boxes;
        // The observer has to be in place before the shape is drawn, as the boxes are gathered
        // during the calls. It may be called several times for one shape, hence a list.
        drawing.canvas.SetChangeObserver([&](const PixelRect& box) { boxes.push_back(box); });
        const Bitmap before = drawing.bitmap;
        draw(drawing.canvas, 2);
        ASSERT_FALSE(boxes.empty());
        for (const PixelRect& box : boxes) {
            // Right and bottom are excluded, so 10 is allowed for them, and an empty box must not
            // be reported.
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= 10 && box.bottom <= 10 &&
                        box.left < box.right && box.top < box.bottom);
        }
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                if (drawing.bitmap.Pixel(x, y) == before.Pixel(x, y)) {
                    continue;
                }
                const bool covered = std::any_of(boxes.begin(), boxes.end(), [&](const auto& b) {
                    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
                });
                EXPECT_TRUE(covered) << "pixel " << x << ", " << y;
            }
        }
    }
    Drawing outside(10, 10);
    int calls = 0;
    outside.canvas.SetChangeObserver([&](const PixelRect&) { ++calls; });
    // Lies wholly outside the bitmap, and the line after it ends where it starts, so neither
    // changes a pixel.
    outside.canvas.Rectangle(20, 20, 30, 30);
    outside.canvas.MoveTo(3, 3);
    outside.canvas.LineTo(3, 3);
    EXPECT_EQ(calls, 0) << "nothing drawn, nothing to repaint";
}

TEST(ClippingTest, ExtremeCoordinatesDrawOnlyWhatFallsInside) {
    Drawing drawing(6, 5);
    drawing.canvas.MoveTo(INT_MIN, 1);
    // The length, 4294967295, does not fit in an int, so the line's arithmetic needs a wider type.
    // The three lines up to here paint row 1, the falling diagonal and column 4.
    drawing.canvas.LineTo(INT_MAX, 1);
    drawing.canvas.MoveTo(INT_MAX, INT_MAX);
    drawing.canvas.LineTo(INT_MIN, INT_MIN);
    drawing.canvas.MoveTo(4, INT_MAX);
    drawing.canvas.LineTo(4, INT_MIN);
    // A hair off 45 degrees over four billion steps: it crosses the bitmap at (0, 3), which only
    // exact arithmetic finds.
    drawing.canvas.MoveTo(INT_MIN, INT_MAX);
    // At x = 0 the line is 2^31 steps along its 2^32 - 1. It has fallen behind a true diagonal by
    // 7 * 2^31 / (2^32 - 1), just over 3.5, so y is just over 2.5 instead of -1 and rounds to 3.
    // Losing that tiny excess would make it a tie.
    drawing.canvas.LineTo(INT_MAX, INT_MIN + 7);
    drawing.canvas.Ellipse(100, 100, 200, 200);
    // Its rows reach into the bitmap, but its last column is -2, so nothing of it shows; the
    // ellipse before it misses the bitmap entirely.
    drawing.canvas.Rectangle(-50, -50, -1, 3);
    EXPECT_EQ(drawing.Art(), Picture({
                                 "#..##.",
                                 "######",
                                 ".##.#.",
                                 "#..##.",
                                 "....#.",
                             }));

    for (const bool ellipse : {false, true}) {
        Drawing filled(6, 5);
        if (ellipse) {
            // The outline of so large a box lies far outside the bitmap, so only the brush may
            // show, in either shape.
            filled.canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        } else {
            filled.canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        }
        EXPECT_EQ(filled.Art(), Picture({"oooooo", "oooooo", "oooooo", "oooooo", "oooooo"}))
            << (ellipse ? "ellipse" : "rectangle");
    }
}

}  // namespace
}  // namespace zeltrin::platform
