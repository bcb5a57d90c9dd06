#include "alpha_beta.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace zeltrin::search {

namespace {

constexpr int kInfinity = kWin + kMaxPly + 1;
// The evaluation stays well clear of the scores of forced wins.
constexpr int kEvaluationLimit = kWinFound - 1000;
// A win by fours found at the horizon ends some plies later; how many is not known, and a win
// proven earlier in the tree is preferred.
constexpr int kHorizonWinPlies = 20;

// What the side to move can build counts a little more than what the opponent can: the side to
// move gets there first.
constexpr int kOwnPotentialWeight = 20;
constexpr int kOtherPotentialWeight = 16;
// The side to move with two threats in one stone, where the opponent has no four to fight back
// with, wins unless the threats are not what they seem.
constexpr int kDoubleThreatBonus = 3000;

// Move order: the hash move, then the killers, then the cells by what a stone there builds for
// the mover and blocks of the opponent.
constexpr int kHashMoveOrder = std::numeric_limits<int>::max();
constexpr int kKillerOrder = kHashMoveOrder - 2;
constexpr int kOwnThreatWeight = 3;
constexpr int kOtherThreatWeight = 2;
constexpr std::int32_t kHistoryLimit = 1 << 20;

int ScoreToTable(int score, int ply) {
    return score > kWinFound ? score + ply : score < -kWinFound ? score - ply : score;
}
int ScoreFromTable(int score, int ply) {
    return score > kWinFound ? score - ply : score < -kWinFound ? score + ply : score;
}

}  // namespace

AlphaBeta::AlphaBeta(SearchBoard& board, SearchBudget& budget, ThreatSearch& threats,
                     TranspositionTable& table)
    : board_(board),
      budget_(budget),
      threats_(threats),
      table_(table),
      candidates_(kMaxBoardSize * kMaxBoardSize),
      nodeMoves_(kMaxPly + 1) {}

int AlphaBeta::Evaluate() const {
    const Side me = board_.SideToMove();
    const Side other = Opponent(me);
    int score = (board_.Potential(me) * kOwnPotentialWeight -
                 board_.Potential(other) * kOtherPotentialWeight) /
                16;
    if (!board_.Threats(me, kDoubleThreatCells).Empty() &&
        board_.Threats(other, kFourCells).Empty()) {
        score += kDoubleThreatBonus;
    }
    return std::clamp(score, -kEvaluationLimit, kEvaluationLimit);
}

AlphaBeta::Result AlphaBeta::Run(const Settings& settings) {
    settings_ = settings;
    for (auto& killers : killers_) {
        killers.fill(kNoCell);
    }
    for (auto& side : history_) {
        side.fill(0);
    }
    const int count = CollectCandidates(0, kNoCell);
    rootMoves_.assign(candidates_.begin(), candidates_.begin() + count);
    std::stable_sort(rootMoves_.begin(), rootMoves_.end(),
                     [](const Move& a, const Move& b) { return a.order > b.order; });
    if (static_cast<int>(rootMoves_.size()) > settings.rootWidth) {
        rootMoves_.resize(static_cast<std::size_t>(std::max(settings.rootWidth, 1)));
    }
    Result result;
    if (rootMoves_.empty()) {
        return result;
    }
    result.move = rootMoves_.front().cell;
    if (rootMoves_.size() == 1) {
        return result;
    }
    for (int depth = 1; depth <= settings.maxDepth; ++depth) {
        int alpha = -kInfinity;
        int bestScore = -kInfinity;
        int bestMove = kNoCell;
        bool finished = true;
        for (std::size_t i = 0; i < rootMoves_.size(); ++i) {
            board_.Play(rootMoves_[i].cell);
            int score = 0;
            if (i == 0) {
                score = -Search(depth - 1, -kInfinity, -alpha, 1);
            } else {
                score = -Search(depth - 1, -alpha - 1, -alpha, 1);
                if (score > alpha && !budget_.Over()) {
                    score = -Search(depth - 1, -kInfinity, -alpha, 1);
                }
            }
            board_.Undo();
            if (budget_.Over()) {
                finished = false;
                break;
            }
            rootMoves_[i].order = score;
            if (score > bestScore) {
                bestScore = score;
                bestMove = rootMoves_[i].cell;
                alpha = std::max(alpha, score);
            }
        }
        // A move that finished this iteration with the best score so far is trusted even when
        // the iteration did not finish: it was searched with the full window.
        if (bestMove != kNoCell) {
            result.move = bestMove;
            result.score = bestScore;
        }
        if (!finished) {
            break;
        }
        result.depth = depth;
        std::stable_sort(rootMoves_.begin(), rootMoves_.end(),
                         [](const Move& a, const Move& b) { return a.order > b.order; });
        if (std::abs(bestScore) > kWinFound || budget_.Nodes() >= settings.iterationNodes) {
            break;
        }
    }
    return result;
}

int AlphaBeta::AvoidThreatWins(int preferred, int tries, const ThreatSearch::Limits& limits) {
    std::vector<int> choices{preferred};
    for (const Move& move : rootMoves_) {
        if (static_cast<int>(choices.size()) < tries && move.cell != preferred) {
            choices.push_back(move.cell);
        }
    }
    for (const int cell : choices) {
        board_.Play(cell);
        const bool loses = threats_.FindWin(limits, nullptr);
        board_.Undo();
        if (budget_.Over()) {
            break;
        }
        if (!loses) {
            return cell;
        }
    }
    return preferred;
}

int AlphaBeta::Search(int depth, int alpha, int beta, int ply) {
    if (!budget_.Visit()) {
        return 0;
    }
    const Side me = board_.SideToMove();
    const Side other = Opponent(me);
    if (!board_.Threats(me, kFiveCells).Empty()) {
        return kWin - (ply + 1);
    }
    const CellSet& otherFives = board_.Threats(other, kFiveCells);
    if (otherFives.Size() >= 2) {
        return -(kWin - (ply + 2));
    }
    if (board_.Full()) {
        return 0;
    }
    if (ply >= kMaxPly) {
        return Evaluate();
    }
    if (otherFives.Size() == 1) {
        // The block is forced, so it costs no depth.
        board_.Play(otherFives.First());
        const int score = -Search(depth, -beta, -alpha, ply + 1);
        board_.Undo();
        return score;
    }
    if (!board_.Threats(me, kFlexFourCells).Empty()) {
        return kWin - (ply + 3);
    }
    if (depth <= 0) {
        return HorizonScore(ply);
    }

    const std::uint64_t key = board_.Hash();
    int hashMove = kNoCell;
    if (const TranspositionTable::Entry* entry = table_.Probe(key)) {
        hashMove = entry->move;
        if (entry->depth >= depth) {
            const int score = ScoreFromTable(entry->score, ply);
            if (entry->bound == TranspositionTable::kExact ||
                (entry->bound == TranspositionTable::kLower && score >= beta) ||
                (entry->bound == TranspositionTable::kUpper && score <= alpha)) {
                return score;
            }
        }
    }

    std::array<Move, kMaxNodeMoves>& moves = nodeMoves_[ply];
    const int count = GenerateMoves(ply, hashMove, moves.data());
    if (count == 0) {
        return Evaluate();
    }
    const int originalAlpha = alpha;
    int bestScore = -kInfinity;
    int bestMove = moves[0].cell;
    for (int i = 0; i < count; ++i) {
        const int cell = moves[i].cell;
        board_.Play(cell);
        int score = 0;
        if (i == 0) {
            score = -Search(depth - 1, -beta, -alpha, ply + 1);
        } else {
            score = -Search(depth - 1, -alpha - 1, -alpha, ply + 1);
            if (score > alpha && score < beta && !budget_.Over()) {
                score = -Search(depth - 1, -beta, -alpha, ply + 1);
            }
        }
        board_.Undo();
        if (budget_.Over()) {
            return 0;
        }
        if (score > bestScore) {
            bestScore = score;
            bestMove = cell;
            if (score > alpha) {
                alpha = score;
                if (alpha >= beta) {
                    RememberCutoff(ply, cell, depth);
                    break;
                }
            }
        }
    }
    const TranspositionTable::Bound bound = bestScore >= beta ? TranspositionTable::kLower
                                            : bestScore > originalAlpha
                                                ? TranspositionTable::kExact
                                                : TranspositionTable::kUpper;
    table_.Store(key, depth, ScoreToTable(bestScore, ply), bound, bestMove);
    return bestScore;
}

int AlphaBeta::HorizonScore(int ply) {
    if (threats_.FindWin(settings_.horizonThreats, nullptr)) {
        return kWin - (ply + kHorizonWinPlies);
    }
    return Evaluate();
}

int AlphaBeta::CollectCandidates(int ply, int hashMove) {
    const Side me = board_.SideToMove();
    const Side other = Opponent(me);
    int count = 0;
    const auto add = [&](int cell) {
        const int threat = kOwnThreatWeight * board_.ThreatAt(me, cell).score +
                           kOtherThreatWeight * board_.ThreatAt(other, cell).score;
        int order = threat * 64 + std::min(history_[me - 1][cell], kHistoryLimit) / 16384;
        if (cell == hashMove) {
            order = kHashMoveOrder;
        } else if (cell == killers_[ply][0]) {
            order = kKillerOrder;
        } else if (cell == killers_[ply][1]) {
            order = kKillerOrder - 1;
        }
        candidates_[count++] = {cell, order};
    };
    if (!board_.Threats(other, kFlexFourCells).Empty()) {
        // The opponent threatens a four nobody can stop: answer it, or make fours first.
        const CellSet& mine = board_.Threats(me, kFourCells);
        mine.ForEach(add);
        board_.Threats(other, kFourCells).ForEach([&](int cell) {
            if (!mine.Contains(cell)) {
                add(cell);
            }
        });
        return count;
    }
    for (int cell = board_.FirstCell(); cell <= board_.LastCell(); ++cell) {
        if (board_.StonesNear(cell) > 0 && board_.IsEmpty(cell) && board_.OnBoard(cell)) {
            add(cell);
        }
    }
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

int AlphaBeta::GenerateMoves(int ply, int hashMove, Move* moves) {
    const Side me = board_.SideToMove();
    const bool forced = !board_.Threats(Opponent(me), kFlexFourCells).Empty();
    const int count = CollectCandidates(ply, hashMove);
    const auto first = candidates_.begin();
    const auto last = first + count;
    // The order is total (equal orders go by cell), so the moves kept never depend on how the
    // library sorts.
    const auto better = [](const Move& a, const Move& b) {
        return a.order != b.order ? a.order > b.order : a.cell < b.cell;
    };
    int kept = std::min(count, forced ? kMaxNodeMoves : settings_.width);
    std::nth_element(first, first + kept, last, better);
    if (!forced && settings_.searchEveryThreat) {
        // Every four and open three is searched beside the best few: how quiet a threat looks
        // says little of what it forces.
        const auto threatens = [&](const Move& move) {
            return (board_.ThreatAt(me, move.cell).flags & (kMakesFour | kMakesThree)) != 0;
        };
        kept = std::min(static_cast<int>(std::partition(first + kept, last, threatens) - first),
                        kMaxNodeMoves);
    }
    std::sort(first, first + kept, better);
    std::copy(first, first + kept, moves);
    return kept;
}

void AlphaBeta::RememberCutoff(int ply, int move, int depth) {
    if (killers_[ply][0] != move) {
        killers_[ply][1] = killers_[ply][0];
        killers_[ply][0] = move;
    }
    std::int32_t& history = history_[board_.SideToMove() - 1][move];
    history = std::min(history + depth * depth, kHistoryLimit);
}

}  // namespace zeltrin::search
