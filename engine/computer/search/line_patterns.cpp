#include "line_patterns.h"

#include <algorithm>

#include "evaluation.h"

namespace zeltrin::search {

namespace {

// The digits of a key, digit i at index i.
std::array<int, 2 * kLineReach> DigitsOf(int key) {
    std::array<int, 2 * kLineReach> digits{};
    for (int& digit : digits) {
        digit = key % 3;
        key /= 3;
    }
    return digits;
}

// Own stones in a row from the cell one step away in the direction, the cell itself not
// counted; at most kLineReach.
int OwnRun(const std::array<int, 2 * kLineReach>& digits, int direction) {
    int run = 0;
    for (int offset = direction; run < kLineReach; offset += direction) {
        if (digits[LineSlot(offset)] != kOwnDigit) {
            break;
        }
        ++run;
    }
    return run;
}

// What the best pattern one more stone can make says of the pattern without it.
LinePattern OneStoneShort(LinePattern best) {
    switch (best) {
        case kFlexFour:
            return kFlexThree;
        case kBlockFour:
            return kBlockThree;
        case kFlexThree:
            return kFlexTwo;
        case kBlockThree:
            return kBlockTwo;
        case kFlexTwo:
        case kBlockTwo:
        case kOne:
            return kOne;
        default:
            return kDead;
    }
}

}  // namespace

LinePatternTable::LinePatternTable(FiveRule rule) : rule_(rule) {
    patterns_.fill(kNotBuilt);
    for (int key = 0; key < kLineKeyCount; ++key) {
        Build(key);
    }
}

const LinePatternTable& LinePatternTable::For(FiveRule rule) {
    static const LinePatternTable fiveOrMore(FiveRule::kFiveOrMore);
    static const LinePatternTable exactlyFive(FiveRule::kExactlyFive);
    return rule == FiveRule::kExactlyFive ? exactlyFive : fiveOrMore;
}

bool LinePatternTable::MakesFive(const std::array<int, 2 * kLineReach>& digits) const {
    // A run of kLineReach on one side is already a six with the cell itself.
    const int run = OwnRun(digits, -1) + 1 + OwnRun(digits, 1);
    return rule_ == FiveRule::kExactlyFive ? run == 5 : run >= 5;
}

LinePattern LinePatternTable::Build(int key) {
    if (patterns_[key] != kNotBuilt) {
        return static_cast<LinePattern>(patterns_[key]);
    }
    const std::array<int, 2 * kLineReach> digits = DigitsOf(key);
    LinePattern pattern = kDead;
    if (MakesFive(digits)) {
        pattern = kFive;
    } else {
        // Every five through the cell lies within four cells of it, so only those can help.
        int completingCells = 0;
        LinePattern best = kDead;
        for (int offset = -4; offset <= 4; ++offset) {
            const int slot = LineSlot(offset);
            if (offset == 0 || digits[slot] != 0) {
                continue;
            }
            const LinePattern next = Build(key + kLineSlotWeight[slot]);
            completingCells += next == kFive ? 1 : 0;
            best = std::max(best, next);
        }
        pattern = completingCells >= 2   ? kFlexFour
                  : completingCells == 1 ? kBlockFour
                                         : OneStoneShort(best);
    }
    patterns_[key] = pattern;
    return pattern;
}

namespace {

// A cell's score is kept in 16 bits; no four lines come near it.
constexpr int kMaxCellScore = 30000;

// What a stone makes over the four lines through its cell: the threats it makes, and its value
// as the evaluation weighs it.
CellThreat CombineLines(const std::array<int, 4>& patterns, CombinationValues combinations) {
    int fives = 0;
    int flexFours = 0;
    int fours = 0;
    int flexThrees = 0;
    for (const int pattern : patterns) {
        fives += pattern == kFive ? 1 : 0;
        flexFours += pattern == kFlexFour ? 1 : 0;
        fours += pattern >= kBlockFour && pattern < kFive ? 1 : 0;
        flexThrees += pattern == kFlexThree ? 1 : 0;
    }
    std::uint8_t flags = 0;
    if (fives > 0) {
        flags |= kMakesFive;
    }
    if (fives > 0 || fours > 0) {
        flags |= kMakesFour;
    }
    if (flexFours > 0 || fours >= 2) {
        flags |= kMakesFlexFour;
    }
    if (flexThrees > 0) {
        flags |= kMakesThree;
    }
    if ((fours >= 1 && flexThrees >= 1) || flexThrees >= 2) {
        flags |= kMakesDoubleThreat;
    }
    return {static_cast<std::int16_t>(std::min(StoneValue(patterns, combinations), kMaxCellScore)),
            flags};
}

std::array<CellThreat, kCellPatternCount> BuildCellThreats(CombinationValues combinations) {
    std::array<CellThreat, kCellPatternCount> threats{};
    for (int index = 0; index < kCellPatternCount; ++index) {
        std::array<int, 4> patterns{};
        int rest = index;
        for (int& pattern : patterns) {
            pattern = rest % kLinePatternCount;
            rest /= kLinePatternCount;
        }
        threats[index] = CombineLines(patterns, combinations);
    }
    return threats;
}

}  // namespace

const std::array<CellThreat, kCellPatternCount>& CellThreats(CombinationValues combinations) {
    static const std::array<CellThreat, kCellPatternCount> standard =
        BuildCellThreats(CombinationValues::kStandard);
    static const std::array<CellThreat, kCellPatternCount> decisive =
        BuildCellThreats(CombinationValues::kDecisive);
    return combinations == CombinationValues::kDecisive ? decisive : standard;
}

}  // namespace zeltrin::search
