#include "engine/game_engine.h"

#include <algorithm>

namespace zeltrin {

namespace {

struct Step {
    int column;
    int row;
};

// Indexed by direction 1..4; entry 0 is unused.
constexpr std::array<Step, 5> kSteps{{{0, 0}, {+1, 0}, {+1, +1}, {-1, +1}, {0, +1}}};

struct StepRange {
    int first;
    int last;
};

// The k in 0..4 for which a window starting k steps back from the coordinate `position` (along
// `step`, -1, 0 or +1) lies within 1..n in that coordinate.
constexpr StepRange KeyStepsOnBoard(int position, int step, int n) {
    if (step > 0) {
        return {std::max(0, position + 4 - n), std::min(4, position - 1)};
    }
    if (step < 0) {
        return {std::max(0, 5 - position), std::min(4, n - position)};
    }
    return {0, 4};
}

}  // namespace

GameEngine::GameEngine(GameListener& listener) : listener_(listener) {}

void GameEngine::ResetTables(int boardSize, GameRules rules) {
    const int n = kBoardSizeRange.Clamp(boardSize);
    boardSize_ = n;
    rules_ = rules;
    stoneCount_ = 0;
    // Only the new board's cells and windows are cleared: every key cell of an n x n board lies
    // in 1..n, and whatever a larger earlier board left beyond n is never read again.
    for (int column = 1; column <= n; ++column) {
        for (int row = 1; row <= n; ++row) {
            cells_[column][row] = kNoSide;
            cellScores_[column][row] = {0, 0};
            for (auto& windows : lineCounts_) {
                windows[column][row] = {0, 0};
            }
        }
    }
    sideToMove_ = kCross;
    gameOver_ = false;
    result_ = GameResult::kOpen;
    setUpStones_ = 0;
    liveLineCount_ = 4 * ((n - 4) * (n - 4) + n * (n - 4));
    listener_.GameStarted();
}

bool GameEngine::CanPlay(int column, int row) const {
    return sideToMove_ != kNoSide && !gameOver_ && column >= 1 && column <= boardSize_ &&
           row >= 1 && row <= boardSize_ && cells_[column][row] == kNoSide;
}

bool GameEngine::Pridej(std::uint8_t& count) {
    ++count;
    if (count == 1) {
        --liveLineCount_;  // the mover's first stone here: this window is no longer the mover's
                           // untouched chance
    }
    return count == 5;
}

GameEngine::ScoreChange GameEngine::Obnov(int moverCount, int otherCount) {
    if (otherCount == 0) {
        // Still the mover's alone: its worth moves up one step of the weights.
        return {LineWeights[moverCount] - LineWeights[moverCount - 1], 0};
    }
    if (moverCount == 1) {
        // The mover just entered a window that was the other side's alone: closed for both.
        return {0, -LineWeights[otherCount]};
    }
    return {0, 0};
}

int GameEngine::PlaceStone(int column, int row) {
    const Side mover = sideToMove_;
    const Side other = Protihrac(mover);
    const int n = boardSize_;

    int completeDirection = 0;
    for (int direction = kHorizontal; direction <= kVertical; ++direction) {
        const Step step = kSteps[direction];
        auto& windows = lineCounts_[direction - 1];
        const StepRange byColumn = KeyStepsOnBoard(column, step.column, n);
        const StepRange byRow = KeyStepsOnBoard(row, step.row, n);
        const int last = std::min(byColumn.last, byRow.last);
        for (int k = std::max(byColumn.first, byRow.first); k <= last; ++k) {
            const int keyColumn = column - k * step.column;
            const int keyRow = row - k * step.row;
            CountPair& counts = windows[keyColumn][keyRow];
            if (Pridej(counts[mover - 1]) && completeDirection == 0) {
                completeDirection = direction;
            }
            // Every cell of the window gains or loses the same.
            const ScoreChange change = Obnov(counts[mover - 1], counts[other - 1]);
            for (int i = 0; i < 5; ++i) {
                ScorePair& scores = cellScores_[keyColumn + i * step.column][keyRow + i * step.row];
                scores[mover - 1] += change.mover;
                scores[other - 1] += change.other;
            }
        }
    }
    cells_[column][row] = mover;
    moves_[static_cast<std::size_t>(stoneCount_)] = {column, row};
    ++stoneCount_;
    return completeDirection;
}

void GameEngine::RemoveLastStone() {
    const BoardCell cell = moves_[static_cast<std::size_t>(stoneCount_ - 1)];
    const Side mover = cells_[cell.column][cell.row];
    const Side other = Protihrac(mover);
    const int n = boardSize_;

    // The same windows as PlaceStone visits (written out in both: a shared visitor slowed every
    // move down measurably). The last stone is the last to have touched each of them, so their
    // counts are still as that stone left them and give back the very change it made to the
    // scores. Windows add up independently, so the order they are undone in does not matter.
    for (int direction = kHorizontal; direction <= kVertical; ++direction) {
        const Step step = kSteps[direction];
        auto& windows = lineCounts_[direction - 1];
        const StepRange byColumn = KeyStepsOnBoard(cell.column, step.column, n);
        const StepRange byRow = KeyStepsOnBoard(cell.row, step.row, n);
        const int last = std::min(byColumn.last, byRow.last);
        for (int k = std::max(byColumn.first, byRow.first); k <= last; ++k) {
            const int keyColumn = cell.column - k * step.column;
            const int keyRow = cell.row - k * step.row;
            CountPair& counts = windows[keyColumn][keyRow];
            const ScoreChange change = Obnov(counts[mover - 1], counts[other - 1]);
            for (int i = 0; i < 5; ++i) {
                ScorePair& scores = cellScores_[keyColumn + i * step.column][keyRow + i * step.row];
                scores[mover - 1] -= change.mover;
                scores[other - 1] -= change.other;
            }
            if (--counts[mover - 1] == 0) {
                ++liveLineCount_;  // an untouched chance for the mover again
            }
        }
    }
    cells_[cell.column][cell.row] = kNoSide;
    --stoneCount_;
}

bool GameEngine::Tahni(int column, int row) {
    if (!CanPlay(column, row)) {
        return false;
    }
    const Side mover = sideToMove_;
    const int fiveDirection = WinningDirection(column, row, PlaceStone(column, row));
    if (fiveDirection != 0) {
        // A win keeps the turn with the winner.
        gameOver_ = true;
        result_ = mover == kCross ? GameResult::kCrossWon : GameResult::kCircleWon;
        CollectWinningFive(column, row, fiveDirection);
        winSide_ = mover;
    } else {
        sideToMove_ = Protihrac(mover);
        if (IsDrawn()) {
            gameOver_ = true;
            result_ = GameResult::kDrawn;
        }
    }
    listener_.MovePlayed(mover, {column, row});
    if (gameOver_) {
        listener_.GameDecided(result_);
    }
    return true;
}

bool GameEngine::SetUp(std::span<const BoardCell> stones) {
    for (const BoardCell stone : stones) {
        if (!CanPlay(stone.column, stone.row)) {
            return false;
        }
        const Side mover = sideToMove_;
        PlaceStone(stone.column, stone.row);
        sideToMove_ = Protihrac(mover);
        setUpStones_ = stoneCount_;
        listener_.MovePlayed(mover, stone);
    }
    DecidePosition();
    return true;
}

void GameEngine::DecidePosition() {
    result_ = FiveStandsFor(kCross)    ? GameResult::kCrossWon
              : FiveStandsFor(kCircle) ? GameResult::kCircleWon
              : IsDrawn()              ? GameResult::kDrawn
                                       : GameResult::kOpen;
    gameOver_ = result_ != GameResult::kOpen;
}

bool GameEngine::TakeBack() {
    if (stoneCount_ == 0) {
        return false;
    }
    const BoardCell cell = moves_[static_cast<std::size_t>(stoneCount_ - 1)];
    const Side mover = cells_[cell.column][cell.row];

    RemoveLastStone();
    sideToMove_ = mover;
    if (stoneCount_ >= setUpStones_) {
        // Tahni played the stone, and it plays only while the game is open.
        gameOver_ = false;
        result_ = GameResult::kOpen;
    } else {
        // The stones of a set-up position are judged afresh, as SetUp judges them.
        setUpStones_ = stoneCount_;
        DecidePosition();
    }
    listener_.MoveTakenBack(mover, cell);
    return true;
}

int GameEngine::WinningDirection(int column, int row, int completeWindowDirection) const {
    if (completeWindowDirection == 0 || rules_.five == FiveRule::kFiveOrMore) {
        return completeWindowDirection;
    }
    // A complete window may lie inside a run of six or more; only a run of exactly five wins.
    for (int direction = completeWindowDirection; direction <= kVertical; ++direction) {
        if (RunThrough(column, row, direction, sideToMove_) == 5) {
            return direction;
        }
    }
    return 0;
}

bool GameEngine::MakesFive(int runLength) const {
    return rules_.five == FiveRule::kExactlyFive ? runLength == 5 : runLength >= 5;
}

bool GameEngine::FiveStandsFor(Side side) const {
    const int n = boardSize_;
    for (int direction = kHorizontal; direction <= kVertical; ++direction) {
        const Step step = kSteps[direction];
        for (int column = 1; column <= n; ++column) {
            for (int row = 1; row <= n; ++row) {
                // Each run is measured once, from its first stone.
                if (HoldsStoneOf(column, row, side) &&
                    !HoldsStoneOf(column - step.column, row - step.row, side) &&
                    MakesFive(1 + StonesAlong(column, row, step.column, step.row, side))) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool GameEngine::IsDrawn() const {
    // A full board without a five is drawn under every rule. The window game stops earlier,
    // as soon as no window is left that one side alone holds.
    return (rules_.drawWhenNoFiveIsLeft && liveLineCount_ < 1) || BoardFull();
}

int GameEngine::StonesAlong(int column, int row, int stepColumn, int stepRow, Side side) const {
    int count = 0;
    while (HoldsStoneOf(column + (count + 1) * stepColumn, row + (count + 1) * stepRow, side)) {
        ++count;
    }
    return count;
}

int GameEngine::RunThrough(int column, int row, int direction, Side side) const {
    const Step step = kSteps[direction];
    return 1 + StonesAlong(column, row, step.column, step.row, side) +
           StonesAlong(column, row, -step.column, -step.row, side);
}

std::uint32_t GameEngine::NextRandomBelow(std::uint32_t& randomState, std::uint32_t n) {
    randomState = randomState * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * randomState) >> 32);
}

std::uint32_t GameEngine::RandomBelow(std::uint32_t n) {
    return NextRandomBelow(randomState_, n);
}

BoardCell GameEngine::NajdiTah(int aggressiveness) {
    // The window game's choice is compiled without the exact-five look, so it costs nothing.
    return rules_.five == FiveRule::kExactlyFive ? Choose<true>(aggressiveness, randomState_)
                                                 : Choose<false>(aggressiveness, randomState_);
}

BoardCell GameEngine::Hint(int aggressiveness) const {
    std::uint32_t randomState = randomState_;
    return rules_.five == FiveRule::kExactlyFive ? Choose<true>(aggressiveness, randomState)
                                                 : Choose<false>(aggressiveness, randomState);
}

template <bool kExactFive>
BoardCell GameEngine::Choose(int aggressiveness, std::uint32_t& randomState) const {
    const int n = boardSize_;
    const int centre = (n + 1) / 2;
    BoardCell choice{centre, centre};
    if (sideToMove_ == kNoSide) {
        return choice;  // no game has been started
    }
    // An empty centre is kept unless another cell scores at least 5: on an empty board every
    // cell scores at most 3, so the opening move is always the centre.
    std::int32_t best = cells_[centre][centre] == kNoSide ? 4 : -2147483647;
    const Side ownSide = sideToMove_;
    const Side otherSide = Protihrac(ownSide);
    const int own = ownSide - 1;
    const int other = otherSide - 1;
    const std::int32_t ownWeight = kAggressivenessRange.Clamp(aggressiveness) + 16;
    // Kept in a local while scanning, so that storing it cannot be taken to change the tables.
    std::uint32_t random = randomState;

    for (int column = 1; column <= n; ++column) {
        for (int row = 1; row <= n; ++row) {
            if (cells_[column][row] != kNoSide) {
                continue;
            }
            const ScorePair& scores = cellScores_[column][row];
            std::int32_t ownValue = scores[own];
            std::int32_t otherValue = scores[other];
            std::int32_t precedence = 0;
            if constexpr (kExactFive) {
                // Only a cell on which some window holds four of one side can make a five or
                // an overline; the board is looked at for those alone.
                constexpr std::int32_t kFour = LineWeights[4];
                const FiveOutlook mine =
                    ownValue >= kFour ? LookForFives(column, row, ownSide) : FiveOutlook{};
                const FiveOutlook theirs =
                    otherValue >= kFour ? LookForFives(column, row, otherSide) : FiveOutlook{};
                ownValue -= mine.overlineWeight;
                otherValue -= theirs.overlineWeight;
                // Far above any sum of window weights (at most 10000 a side): winning first,
                // then stopping the opponent's win.
                precedence = mine.exactFive ? 200000 : theirs.exactFive ? 100000 : 0;
            }
            const std::int32_t score = otherValue + ownValue * ownWeight / 16 + precedence +
                                       static_cast<std::int32_t>(NextRandomBelow(random, 4));
            if (score > best) {
                best = score;
                choice = {column, row};
            }
        }
    }
    randomState = random;
    return choice;
}

GameEngine::FiveOutlook GameEngine::LookForFives(int column, int row, Side side) const {
    FiveOutlook outlook;
    for (int direction = kHorizontal; direction <= kVertical; ++direction) {
        const Step step = kSteps[direction];
        const int ahead = StonesAlong(column, row, step.column, step.row, side);
        const int behind = StonesAlong(column, row, -step.column, -step.row, side);
        const int run = 1 + ahead + behind;
        if (run == 5) {
            outlook.exactFive = true;
        } else if (run > 5) {
            // Every window of the run through the cell holds the side's four around it and is
            // counted as a four in the cell's score; filled, each is part of six or more.
            const int windows = std::min(ahead, 4) + std::min(behind, 4) - 3;
            outlook.overlineWeight += windows * LineWeights[4];
        }
    }
    return outlook;
}

bool GameEngine::HoldsStoneOf(int column, int row, Side side) const {
    // Cells beyond the board may still hold an earlier, larger game's stones: never stones here.
    return column >= 1 && column <= boardSize_ && row >= 1 && row <= boardSize_ &&
           cells_[column][row] == side;
}

void GameEngine::CollectWinningFive(int column, int row, int direction) {
    const Side side = sideToMove_;
    const Step step = kSteps[direction];
    // Walk to the far end of the run in the step direction, then collect five stones back from
    // there; a longer run gives the five nearest its far end, the move always among them.
    while (HoldsStoneOf(column, row, side)) {
        column += step.column;
        row += step.row;
    }
    int count = 0;
    while (count < 5 && HoldsStoneOf(column - step.column, row - step.row, side)) {
        column -= step.column;
        row -= step.row;
        winCols_[count] = static_cast<std::uint8_t>(column);
        winRows_[count] = static_cast<std::uint8_t>(row);
        ++count;
    }
}

}  // namespace zeltrin
