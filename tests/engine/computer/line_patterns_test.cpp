#include "line_patterns.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zeltrin::search {
namespace {

// A line around a cell, "before|after": the five cells before it and the five after it, 'x'
// the side's own stone, 'o' the opponent's, '#' off the board, '.' empty.
std::uint16_t KeyOf(std::string_view line) {
    int key = 0;
    for (int offset = -kLineReach; offset <= kLineReach; ++offset) {
        const char cell = line[offset + kLineReach];
        const int digit = cell == 'x' ? kOwnDigit : cell == '.' ? 0 : kBlockedDigit;
        key += offset == 0 ? 0 : digit * kLineSlotWeight[LineSlot(offset)];
    }
    return static_cast<std::uint16_t>(key);
}

TEST(LinePatterns, NameWhatOneMoreStoneMakes) {
    struct Case {
        std::string_view line;
        LinePattern fiveOrMore;
        LinePattern exactlyFive;
    };
    const Case cases[] = {
        {"...xx|xx...", kFive, kFive},
        {".xxxx|.....", kFive, kFive},
        // A sixth stone: no five under the exact rule, and no five can ever pass the cell.
        {"xxxxx|.....", kFive, kDead},
        {"....x|xxxx.", kFive, kDead},
        {"..xxx|.....", kFlexFour, kFlexFour},
        {"....x|xx...", kFlexFour, kFlexFour},
        {"...x.|xx...", kBlockFour, kBlockFour},  // only the gap completes x.xxx
        {"oxxx.|.....", kBlockFour, kBlockFour},
        {"..xxx|o....", kBlockFour, kBlockFour},
        {"...xx|.o...", kFlexThree, kFlexThree},  // still room for .xxxx.
        {"##xxx|.....", kBlockFour, kBlockFour},  // the edge blocks like a stone
        // Only the gap completes it, and under the exact rule the gap makes six.
        {"xxxx.|.....", kBlockFour, kOne},
        {"...x.|x....", kFlexThree, kFlexThree},
        {"....x|x....", kFlexThree, kFlexThree},
        {"...ox|x....", kBlockThree, kBlockThree},
        {"oxx..|.....", kBlockThree, kBlockThree},
        {"....x|.....", kFlexTwo, kFlexTwo},
        {"..x..|.....", kFlexTwo, kFlexTwo},
        {"....o|x....", kBlockTwo, kBlockTwo},
        {".....|.....", kOne, kOne},
        {"...o.|...o.", kOne, kOne},  // room for one five only
        {"....o|o....", kDead, kDead},
        {"##...|o....", kDead, kDead},  // four cells between the edge and a stone
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinePatternTable::For(FiveRule::kFiveOrMore)[KeyOf(c.line)], c.fiveOrMore)
            << c.line;
        EXPECT_EQ(LinePatternTable::For(FiveRule::kExactlyFive)[KeyOf(c.line)], c.exactlyFive)
            << c.line;
    }
}

TEST(LinePatterns, FiveOrMoreNeverLooksFiveCellsAway) {
    // The search leaves those digits out of its keys under this rule, so they must not matter.
    const LinePatternTable& table = LinePatternTable::For(FiveRule::kFiveOrMore);
    for (int key = 0; key < kNearLineKeyCount; ++key) {
        for (int far = 1; far < 9; ++far) {
            const int farKey = key + far * kNearLineKeyCount;
            ASSERT_EQ(table[static_cast<std::uint16_t>(farKey)],
                      table[static_cast<std::uint16_t>(key)])
                << key << " " << far;
        }
    }
}

TEST(CellThreats, CombineTheFourLines) {
    struct Case {
        std::array<LinePattern, 4> lines;
        std::uint8_t flags;
    };
    const Case cases[] = {
        {{kDead, kDead, kDead, kDead}, 0},
        {{kFive, kDead, kDead, kDead}, kMakesFive | kMakesFour},
        {{kFlexFour, kDead, kDead, kDead}, kMakesFour | kMakesFlexFour},
        {{kBlockFour, kDead, kBlockFour, kDead}, kMakesFour | kMakesFlexFour},
        {{kBlockFour, kFlexThree, kDead, kDead}, kMakesFour | kMakesThree | kMakesDoubleThreat},
        {{kFlexThree, kDead, kDead, kFlexThree}, kMakesThree | kMakesDoubleThreat},
        {{kFlexThree, kBlockThree, kFlexTwo, kOne}, kMakesThree},
        {{kBlockFour, kBlockThree, kFlexTwo, kOne}, kMakesFour},
    };
    for (const Case& c : cases) {
        int index = 0;
        for (int direction = 0; direction < 4; ++direction) {
            index += c.lines[direction] * kDirectionWeight[direction];
        }
        EXPECT_EQ(CellThreats()[index].flags, c.flags) << index;
    }
    // A stronger line always scores more.
    for (int pattern = 1; pattern < kLinePatternCount; ++pattern) {
        EXPECT_GT(CellThreats()[pattern].score, CellThreats()[pattern - 1].score) << pattern;
    }
}

// Velmistr's values change what a cell scores, never what it threatens, and put a stone's two
// threats at once (a four-three, two fours, two open threes) above a lone flex four.
TEST(CellThreats, DecisiveValuesRaiseOnlyTheCombinations) {
    const auto& standard = CellThreats(CombinationValues::kStandard);
    const auto& decisive = CellThreats(CombinationValues::kDecisive);
    const int flexFour = decisive[kFlexFour].score;
    EXPECT_EQ(flexFour, standard[kFlexFour].score);
    int combinations = 0;
    for (int index = 0; index < kCellPatternCount; ++index) {
        ASSERT_EQ(decisive[index].flags, standard[index].flags) << index;
        int fours = 0;
        int flexThrees = 0;
        for (int rest = index; rest > 0; rest /= kLinePatternCount) {
            const int pattern = rest % kLinePatternCount;
            fours += pattern >= kBlockFour && pattern < kFive ? 1 : 0;
            flexThrees += pattern == kFlexThree ? 1 : 0;
        }
        if (fours >= 2 || (fours >= 1 && flexThrees >= 1) || flexThrees >= 2) {
            ++combinations;
            EXPECT_GT(decisive[index].score, flexFour) << index;
        } else {
            EXPECT_EQ(decisive[index].score, standard[index].score) << index;
        }
    }
    EXPECT_GT(combinations, 0);
}

}  // namespace
}  // namespace zeltrin::search
