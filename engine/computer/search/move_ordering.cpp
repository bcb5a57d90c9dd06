#include "move_ordering.h"

#include <algorithm>
#include <limits>

#include "threat_answers.h"

namespace zeltrin::search {

namespace {

constexpr int kHashMoveOrder = std::numeric_limits<int>::max();
constexpr int kKillerOrder = kHashMoveOrder - 2;
// What a stone builds for the mover counts more than what it blocks of the opponent.
constexpr int kOwnThreatWeight = 3;
constexpr int kOtherThreatWeight = 2;
// The threats decide; the history, scaled down below one step of them, only breaks near ties.
constexpr int kThreatScale = 64;
constexpr std::int32_t kHistoryLimit = 1 << 20;
constexpr std::int32_t kHistoryScale = 16384;

// Best first; equal ones in cell order. The order is total, so the moves kept never depend on
// how the library sorts. An object rather than a function, so that the sorts inline it: every
// node sorts its moves.
constexpr auto kBetter = [](const ScoredMove& a, const ScoredMove& b) {
    return a.order != b.order ? a.order > b.order : a.cell < b.cell;
};

// What a stone on the cell builds for the mover and blocks of the opponent, as the order weighs it.
int ThreatOrder(const SearchBoard& board, Side me, Side other, int cell) {
    return kOwnThreatWeight * board.ThreatAt(me, cell).score +
           kOtherThreatWeight * board.ThreatAt(other, cell).score;
}

}  // namespace

MoveOrdering::MoveOrdering(const SearchBoard& board)
    : board_(board), candidates_(kMaxBoardSize * kMaxBoardSize) {}

void MoveOrdering::NewSearch() {
    for (auto& killers : killers_) {
        killers.fill(kNoCell);
    }
    for (auto& side : history_) {
        side.fill(0);
    }
}

void MoveOrdering::RootMoves(int width, std::vector<ScoredMove>& moves) {
    const int count = CollectCandidates(0, kNoCell);
    moves.assign(candidates_.begin(), candidates_.begin() + count);
    std::stable_sort(moves.begin(), moves.end(),
                     [](const ScoredMove& a, const ScoredMove& b) { return a.order > b.order; });
    if (static_cast<int>(moves.size()) > width) {
        moves.resize(static_cast<std::size_t>(std::max(width, 1)));
    }
}

int MoveOrdering::CollectCandidates(int ply, int hashMove) {
    const Side me = board_.SideToMove();
    const Side other = GameEngine::Protihrac(me);
    int count = 0;
    const auto add = [&](int cell) {
        int order = ThreatOrder(board_, me, other, cell) * kThreatScale +
                    std::min(history_[me - 1][cell], kHistoryLimit) / kHistoryScale;
        if (cell == hashMove) {
            order = kHashMoveOrder;
        } else if (cell == killers_[ply][0]) {
            order = kKillerOrder;
        } else if (cell == killers_[ply][1]) {
            order = kKillerOrder - 1;
        }
        candidates_[count++] = {cell, order};
    };
    if (MustAnswerOpenThree(board_, me)) {
        ForEachAnswerToOpenThree(board_, me, add);
        if (count == 0 && ply == 0) {
            // Lost whatever it plays: the root still needs a move, and the blocks make the
            // opponent show that it wins.
            ForEachBlockOfOpenThree(board_, me, add);
        }
        return count;
    }
    board_.CellsNearStones().ForEach(add);
    if (count == 0) {
        // No stone yet, or none with an empty cell near: the middle, else any empty cell.
        const int middle = CellIndex((board_.Size() + 1) / 2, (board_.Size() + 1) / 2);
        if (board_.IsEmpty(middle)) {
            add(middle);
        } else {
            for (int cell = board_.FirstCell(); cell <= board_.LastCell() && count == 0; ++cell) {
                if (board_.OnBoard(cell) && board_.IsEmpty(cell)) {
                    add(cell);
                }
            }
        }
    }
    return count;
}

int MoveOrdering::NodeMoves(int ply, int hashMove, int width, bool everyThreat, ScoredMove* moves) {
    const Side me = board_.SideToMove();
    const bool forced = MustAnswerOpenThree(board_, me);
    const int count = CollectCandidates(ply, hashMove);
    const auto first = candidates_.begin();
    const auto last = first + count;
    int kept = std::min(count, forced ? kMaxNodeMoves : width);
    std::nth_element(first, first + kept, last, kBetter);
    if (!forced && everyThreat) {
        // Every four and open three is searched beside the best few: how quiet a threat looks
        // says little of what it forces.
        const auto threatens = [&](const ScoredMove& move) {
            return (board_.ThreatAt(me, move.cell).flags & (kMakesFour | kMakesThree)) != 0;
        };
        kept = std::min(static_cast<int>(std::partition(first + kept, last, threatens) - first),
                        kMaxNodeMoves);
    }
    std::sort(first, first + kept, kBetter);
    std::copy(first, first + kept, moves);
    return kept;
}

int MoveOrdering::OpenThreeMoves(int hashMove, ScoredMove* moves) const {
    const Side me = board_.SideToMove();
    const Side other = GameEngine::Protihrac(me);
    int count = 0;
    board_.Threats(me, kThreeCells).ForEach([&](int cell) {
        if (count < kMaxNodeMoves) {
            const int order =
                cell == hashMove ? kHashMoveOrder : ThreatOrder(board_, me, other, cell);
            moves[count++] = {cell, order};
        }
    });
    std::sort(moves, moves + count, kBetter);
    return count;
}

void MoveOrdering::RememberCutoff(int ply, int move, int depth) {
    if (killers_[ply][0] != move) {
        killers_[ply][1] = killers_[ply][0];
        killers_[ply][0] = move;
    }
    std::int32_t& history = history_[board_.SideToMove() - 1][move];
    history = std::min(history + depth * depth, kHistoryLimit);
}

}  // namespace zeltrin::search
