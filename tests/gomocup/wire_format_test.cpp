/*
 * Checks the conversion between board cells counted from one and X,Y text counted from zero, and
 * the joining of lines into the text to send.
 */
#include "gomocup/wire_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace zeltrin {
namespace {

TEST(WireFormat, CountsCellsFromZeroOnTheWire) {
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    const struct {
        BoardCell cell;
        int x;
        int y;
        const char* text;
    } cases[] = {
        {{1, 1}, 0, 0, "0,0"},
        {{10, 10}, 9, 9, "9,9"},
        {{26, 3}, 25, 2, "25,2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellOnWire(c.cell), c.text);
        EXPECT_EQ(CellFromWire(c.x, c.y), c.cell) << c.text;
    }
    // Off every board, as a brain may answer: no number overflows.
    EXPECT_EQ(CellFromWire(-1, 99), (BoardCell{0, 100}));
    // One more than the largest int would overflow, so the column stays there, while the lowest
    // int simply goes up by one.
    EXPECT_EQ(CellFromWire(kMaxInt, std::numeric_limits<int>::min()),
              (BoardCell{kMaxInt, std::numeric_limits<int>::min() + 1}));
}

TEST(WireFormat, EndsEveryLineWithCrLf) {
    EXPECT_EQ(WireText({"BOARD", "7,7,1", "DONE"}), "BOARD\r\n7,7,1\r\nDONE\r\n");
    EXPECT_EQ(WireText({}), "");
}

}  // namespace
}  // namespace zeltrin
