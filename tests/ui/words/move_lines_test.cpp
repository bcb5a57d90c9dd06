/*
 * Checks the short written form of a move and of a result, where the sides appear as X and 0.
 */
#include "ui/words/move_lines.h"

#include <gtest/gtest.h>

namespace zeltrin {
namespace {

TEST(MoveLine, SymbolBlankColumnLetterRowNumber) {
    const struct {
        Side side;
        BoardCell cell;
        const char* line;
    } cases[] = {
        {kCross, {10, 10}, "X J10"}, {kCircle, {1, 1}, "0 A1"}, {kCircle, {2, 12}, "0 B12"},
        {kCross, {26, 26}, "X Z26"}, {kCircle, {8, 9}, "0 H9"},
    };
    // Columns run from A for 1 to Z for 26 and rows stay numbers, so {2, 12} is B12, not L2.
    for (const auto& c : cases) {
        EXPECT_EQ(MoveLine(c.side, c.cell).Text(), c.line);
    }
}

TEST(ResultLine, ByResult) {
    EXPECT_EQ(ResultLine(GameResult::kCrossWon), "X vyhrál!");
    EXPECT_EQ(ResultLine(GameResult::kCircleWon), "0 vyhrál!");
    EXPECT_EQ(ResultLine(GameResult::kDrawn), "remíza");
    EXPECT_EQ(ResultLine(GameResult::kOpen), "");
}

}  // namespace
}  // namespace zeltrin
