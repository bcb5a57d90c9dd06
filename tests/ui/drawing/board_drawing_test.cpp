#include "ui/drawing/board_drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_engine.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "settings/settings.h"
#include "test_support/canvas_ascii_art.h"

namespace zeltrin {
namespace {

using platform::Bitmap;
using platform::Canvas;
using test_support::AsciiArt;
using test_support::DescribeDifference;
using test_support::Legend;
using test_support::Picture;

// The default colours as pixels, and a value nothing draws, for the parts left alone.
constexpr std::uint32_t kUntouched = 0xFF5A5A5Au;
constexpr std::uint32_t kGridPixel = 0xFF000000u;
constexpr std::uint32_t kCellPixel = 0xFFFFFFFFu;
constexpr std::uint32_t kCrossPixel = 0xFFFF0000u;
constexpr std::uint32_t kCirclePixel = 0xFF008000u;
const Legend kLegend{{kUntouched, ' '},
                     {kGridPixel, '#'},
                     {kCellPixel, '.'},
                     {kCrossPixel, 'X'},
                     {kCirclePixel, 'O'}};

using Pixel = std::pair<int, int>;

// The board bitmap with a canvas and the drawing over the default settings.
class BoardDrawingTest : public ::testing::Test {
  protected:
    // The set of pixels of the given value anywhere on the bitmap.
    std::set<Pixel> PixelsOf(std::uint32_t value) const {
        std::set<Pixel> found;
        for (int y = 0; y < bitmap.Height(); ++y) {
            for (int x = 0; x < bitmap.Width(); ++x) {
                if (bitmap.Pixel(x, y) == value) {
                    found.insert({x, y});
                }
            }
        }
        return found;
    }
    std::string Art(int left, int top, int right, int bottom) const {
        return AsciiArt(bitmap, left, top, right, bottom, kLegend);
    }

    Settings settings;
    Bitmap bitmap{kBoardBitmapSize, kBoardBitmapSize, kUntouched};
    Canvas canvas{bitmap};
    BoardDrawing drawing{canvas, settings};
};

// --- the empty board -------------------------------------------------------------------------

TEST_F(BoardDrawingTest, EmptyBoardHasAGridLineEveryCellAndLeavesTheRestAlone) {
    struct Case {
        int boardSize;
        int cellSize;
    };
    for (const Case c : {Case{19, 18}, Case{26, 30}, Case{5, 1}, Case{7, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.boardSize << " cells of " << c.cellSize);
        bitmap.Fill(kUntouched);
        canvas.SetPenColor(platform::Color::FromRgb(0, 0, 255));  // whatever was drawn last
        settings.BoardSize = c.boardSize;
        settings.CellSize = c.cellSize;
        drawing.DrawEmptyBoard();

        const int edge = c.boardSize * c.cellSize;  // the last grid line
        Bitmap expected(kBoardBitmapSize, kBoardBitmapSize, kUntouched);
        for (int y = 0; y <= edge; ++y) {
            for (int x = 0; x <= edge; ++x) {
                const bool onGrid = x % c.cellSize == 0 || y % c.cellSize == 0;
                expected.SetPixel(x, y, onGrid ? kGridPixel : kCellPixel);
            }
        }
        EXPECT_EQ(DescribeDifference(bitmap, expected, kLegend), "");
    }
}

// --- crosses ---------------------------------------------------------------------------------

// A 45-degree run of pixels from first to last, both included.
std::vector<Pixel> Stroke(Pixel first, Pixel last) {
    const int stepX = last.first >= first.first ? 1 : -1;
    const int stepY = last.second >= first.second ? 1 : -1;
    std::vector<Pixel> run;
    for (Pixel p = first;; p = {p.first + stepX, p.second + stepY}) {
        run.push_back(p);
        if (p == last) {
            return run;
        }
    }
}

struct CrossCase {
    const char* name;
    int cellSize;
    int margin;
    int column;
    int row;
    std::vector<std::pair<Pixel, Pixel>> strokes;  // first and last pixel of each stroke

    friend void PrintTo(const CrossCase& c, std::ostream* os) { *os << c.name; }
};

class CrossTest : public BoardDrawingTest, public ::testing::WithParamInterface<CrossCase> {};

// The cross covers exactly its two strokes; every other pixel keeps the empty board.
TEST_P(CrossTest, DrawsTwoStrokesAndNothingElse) {
    const CrossCase& c = GetParam();
    settings.CellSize = c.cellSize;
    settings.CrossMargin = c.margin;
    drawing.DrawEmptyBoard();
    Bitmap expected = bitmap;
    for (const auto& [first, last] : c.strokes) {
        for (const Pixel& p : Stroke(first, last)) {
            expected.SetPixel(p.first, p.second, kCrossPixel);
        }
    }

    drawing.Oznac(c.column, c.row, kCross);

    EXPECT_EQ(DescribeDifference(bitmap, expected, kLegend), "");
}

INSTANTIATE_TEST_SUITE_P(
    Margins, CrossTest,
    ::testing::Values(
        CrossCase{"FirstCell", 18, 1, 1, 1, {{{2, 2}, {16, 16}}, {{16, 2}, {2, 16}}}},
        CrossCase{"J10", 18, 1, 10, 10, {{{164, 164}, {178, 178}}, {{178, 164}, {164, 178}}}},
        // Corner to corner of the cell's inside, clear of the grid.
        CrossCase{"NoMargin", 18, 0, 2, 1, {{{19, 1}, {35, 17}}, {{35, 1}, {19, 17}}}},
        // 2m + 1 = S: both strokes are empty.
        CrossCase{"MarginFillsCell", 15, 7, 3, 3, {}},
        // Margins larger than the cell: the strokes start further in and run back.
        CrossCase{"RunsBack", 10, 7, 2, 2, {{{18, 18}, {14, 14}}, {{12, 18}, {16, 14}}}},
        CrossCase{"IntoNeighbours", 5, 7, 3, 3, {{{18, 18}, {9, 9}}, {{7, 18}, {16, 9}}}}),
    [](const ::testing::TestParamInfo<CrossCase>& param) { return std::string(param.param.name); });

TEST_F(BoardDrawingTest, CrossInTheFirstCell) {
    drawing.DrawEmptyBoard();
    drawing.Oznac(1, 1, kCross);
    EXPECT_EQ(Art(0, 0, 19, 19),
              Picture({
                  "###################", "#.................#", "#.X.............X.#",
                  "#..X...........X..#", "#...X.........X...#", "#....X.......X....#",
                  "#.....X.....X.....#", "#......X...X......#", "#.......X.X.......#",
                  "#........X........#", "#.......X.X.......#", "#......X...X......#",
                  "#.....X.....X.....#", "#....X.......X....#", "#...X.........X...#",
                  "#..X...........X..#", "#.X.............X.#", "#.................#",
                  "###################",
              }));
}

// --- circles ---------------------------------------------------------------------------------

// A circle drawn over a cross: it stays in the box 2..16, is symmetric, and blanks the cross
// inside its outline, while the cross's ends outside it remain.
TEST_F(BoardDrawingTest, CircleStaysInItsBoxAndBlanksWhatItEncloses) {
    drawing.DrawEmptyBoard();
    drawing.Oznac(1, 1, kCross);
    drawing.Oznac(1, 1, kCircle);

    const std::set<Pixel> outline = PixelsOf(kCirclePixel);
    ASSERT_FALSE(outline.empty());
    int left = 99, right = -1, top = 99, bottom = -1;
    for (const auto& [x, y] : outline) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        EXPECT_TRUE(outline.count({18 - x, y}) && outline.count({x, 18 - y}) &&
                    outline.count({y, x}))
            << "not symmetric at " << x << "," << y << "\n"
            << Art(0, 0, 19, 19);
    }
    EXPECT_EQ(std::vector<int>({left, top, right, bottom}), std::vector<int>({2, 2, 16, 16}));

    // Everything reachable from the centre without crossing the outline is the cell colour.
    std::set<Pixel> inside{{9, 9}};
    std::vector<Pixel> open{{9, 9}};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        ASSERT_TRUE(x > 2 && x < 16 && y > 2 && y < 16) << "the outline is open\n"
                                                        << Art(0, 0, 19, 19);
        EXPECT_EQ(bitmap.Pixel(x, y), kCellPixel) << "at " << x << "," << y;
        for (const Pixel& next :
             {Pixel{x - 1, y}, Pixel{x + 1, y}, Pixel{x, y - 1}, Pixel{x, y + 1}}) {
            if (!outline.count(next) && inside.insert(next).second) {
                open.push_back(next);
            }
        }
    }
    for (const Pixel& corner : {Pixel{2, 2}, Pixel{16, 2}, Pixel{2, 16}, Pixel{16, 16}}) {
        EXPECT_EQ(bitmap.Pixel(corner.first, corner.second), kCrossPixel);
    }
}

// --- clearing --------------------------------------------------------------------------------

TEST_F(BoardDrawingTest, ClearedCellShowsItsWholeFrameAndAnEmptyInside) {
    drawing.Vycisti(2, 3);  // cell B3: frame on x = 18 and 36, y = 36 and 54

    Bitmap expected(kBoardBitmapSize, kBoardBitmapSize, kUntouched);
    for (int y = 36; y <= 54; ++y) {
        for (int x = 18; x <= 36; ++x) {
            const bool onFrame = x == 18 || x == 36 || y == 36 || y == 54;
            expected.SetPixel(x, y, onFrame ? kGridPixel : kCellPixel);
        }
    }
    EXPECT_EQ(DescribeDifference(bitmap, expected, kLegend), "");
}

TEST_F(BoardDrawingTest, ClearingMarkedCellsRestoresTheEmptyBoard) {
    drawing.DrawEmptyBoard();
    const Bitmap empty = bitmap;
    drawing.Oznac(2, 2, kCross);
    drawing.Oznac(3, 2, kCircle);
    drawing.Oznac(19, 19, kCircle);
    drawing.Vycisti(2, 2);
    drawing.Vycisti(3, 2);
    drawing.Vycisti(19, 19);
    EXPECT_EQ(DescribeDifference(bitmap, empty, kLegend), "");
}

// --- blinking --------------------------------------------------------------------------------

// Draws every stone the engine plays, as the main window does.
class DrawingListener final : public SilentListener {
  public:
    explicit DrawingListener(BoardDrawing& drawing) : drawing_(drawing) {}
    void MovePlayed(Side side, BoardCell cell) override {
        drawing_.Oznac(cell.column, cell.row, side);
    }
    void MoveTakenBack(Side, BoardCell cell) override { drawing_.Vycisti(cell.column, cell.row); }

  private:
    BoardDrawing& drawing_;
};

class BlinkTest : public BoardDrawingTest {
  protected:
    // A new game in which the crosses win along row 5 while the circles fill row 6, leaving
    // the bitmap as the win left it. `loserOnly` shows the same board without the five.
    void PlayWinningGame() {
        drawing.DrawEmptyBoard();
        engine.ResetTables(settings.BoardSize);
        for (int column = 3; column <= 7; ++column) {
            engine.Tahni(column, 5);
            if (column < 7) {
                engine.Tahni(column, 6);
            }
        }
        ASSERT_TRUE(engine.GameOver());
        ASSERT_EQ(engine.WinSide(), kCross);
        won = bitmap;

        Canvas otherCanvas(loserOnly);
        BoardDrawing other(otherCanvas, settings);
        other.DrawEmptyBoard();
        for (int column = 3; column <= 6; ++column) {
            other.Oznac(column, 6, kCircle);
        }
    }

    void ExpectBoard(const Bitmap& expected, const char* what) {
        EXPECT_EQ(DescribeDifference(bitmap, expected, kLegend), "") << "expected " << what;
    }

    DrawingListener listener{drawing};
    GameEngine engine{listener};
    Bitmap won{1, 1};
    Bitmap loserOnly{kBoardBitmapSize, kBoardBitmapSize, kUntouched};
};

TEST_F(BlinkTest, FirstWinWaitsOneTickThenClearsAndRedrawsInTurn) {
    PlayWinningGame();

    drawing.BlinkTick(engine);
    ExpectBoard(won, "no change on the very first tick");
    EXPECT_EQ(drawing.BlinkPhase(), 1);
    drawing.BlinkTick(engine);
    ExpectBoard(loserOnly, "the five cleared");
    drawing.BlinkTick(engine);
    ExpectBoard(won, "the five drawn again");
    drawing.BlinkTick(engine);
    ExpectBoard(loserOnly, "the five cleared again");
}

// A new game does not reset the phase: the next win carries on where the blinking stopped.
TEST_F(BlinkTest, LaterWinContinuesThePhase) {
    struct Case {
        int earlierTicks;
        bool firstTickClears;
    };
    for (const Case c : {Case{2, false}, Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(::testing::Message() << c.earlierTicks << " ticks in the game before");
        BoardDrawing fresh(canvas, settings);
        PlayWinningGame();
        for (int tick = 0; tick < c.earlierTicks; ++tick) {
            fresh.BlinkTick(engine);
        }

        PlayWinningGame();
        fresh.BlinkTick(engine);
        ExpectBoard(c.firstTickClears ? loserOnly : won, "the first tick of the new blinking");
        fresh.BlinkTick(engine);
        ExpectBoard(c.firstTickClears ? won : loserOnly, "the second tick");
    }
}

}  // namespace
}  // namespace zeltrin
