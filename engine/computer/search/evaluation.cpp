#include "evaluation.h"

#include <algorithm>

#include "line_patterns.h"
#include "search_board.h"

namespace zeltrin::search {

namespace {

// How much a stone builds along one line, by LinePattern. A flex four is nearly a win, a block
// four and a flex three force an answer, the rest are the building blocks of later threats.
constexpr std::array<int, kLinePatternCount> kPatternValue{0, 1, 3, 8, 12, 40, 45, 200, 2000};

// Two threats from one stone are worth more than the sum of their parts: a four with an open
// three (or two fours) wins, two open threes win unless the opponent has fours to spare.
struct CombinationBonus {
    int twoFours;
    int fourThree;
    int doubleThree;
};
constexpr CombinationBonus kStandardBonus{.twoFours = 160, .fourThree = 150, .doubleThree = 80};
// Above a lone flex four's value: the search goes for (and against) them first, and a horizon
// with one to make, or to stop, counts it as the near win it is.
constexpr CombinationBonus kDecisiveBonus{.twoFours = 400, .fourThree = 400, .doubleThree = 200};

// What the side to move can build counts a little more than what the opponent can: the side to
// move gets there first. The potentials are weighed in sixteenths.
constexpr int kOwnPotentialWeight = 20;
constexpr int kOtherPotentialWeight = 16;
constexpr int kPotentialScale = 16;
// The side to move with two threats in one stone, where the opponent has no four to fight back
// with, wins unless the threats are not what they seem.
constexpr int kDoubleThreatBonus = 3000;

}  // namespace

int StoneValue(const std::array<int, 4>& linePatterns, CombinationValues combinations) {
    const CombinationBonus& bonus =
        combinations == CombinationValues::kDecisive ? kDecisiveBonus : kStandardBonus;
    int value = 0;
    int flexFours = 0;
    int fours = 0;
    int flexThrees = 0;
    for (const int pattern : linePatterns) {
        value += kPatternValue[pattern];
        flexFours += pattern == kFlexFour ? 1 : 0;
        fours += pattern >= kBlockFour && pattern < kFive ? 1 : 0;
        flexThrees += pattern == kFlexThree ? 1 : 0;
    }
    if (fours >= 2 && flexFours == 0) {
        value += bonus.twoFours;
    } else if (fours == 1 && flexThrees >= 1 && flexFours == 0) {
        value += bonus.fourThree;
    } else if (fours == 0 && flexThrees >= 2) {
        value += bonus.doubleThree;
    }
    return value;
}

int Evaluate(const SearchBoard& board) {
    const Side me = board.SideToMove();
    const Side other = GameEngine::Protihrac(me);
    int score = (board.Potential(me) * kOwnPotentialWeight -
                 board.Potential(other) * kOtherPotentialWeight) /
                kPotentialScale;
    if (!board.Threats(me, kDoubleThreatCells).Empty() &&
        board.Threats(other, kFourCells).Empty()) {
        score += kDoubleThreatBonus;
    }
    return std::clamp(score, -kEvaluationLimit, kEvaluationLimit);
}

}  // namespace zeltrin::search
