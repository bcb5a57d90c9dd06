/*
 * Deepens the root moves one ply at a time, reading them with a recursive alpha-beta search on one
 * shared board, where every Play is matched by an Undo. Search settles fives and unstoppable fours
 * from the board's threat sets, then consults the transposition table, and hands over to
 * SearchThrees or HorizonScore once the depth runs out. A spent budget unwinds the recursion with
 * meaningless zeros, which are dropped after an Over() test before anything is stored.
 * ExpectedLine and AvoidThreatWins rely on the table and root moves that Run leaves behind, so Run
 * comes first.
 */
#include "alpha_beta.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "threat_answers.h"

namespace zeltrin::search {

namespace {

// Lies beyond any win score, so the first move searched always replaces it as the best.
constexpr int kInfinity = kWin + kMaxPly + 1;
// A win by fours found at the horizon ends some plies later; how many is not known, and a win
// proven earlier in the tree is preferred.
constexpr int kHorizonWinPlies = 20;
// An iteration costs at least this many times the one before, as far as planning goes.
constexpr std::uint64_t kLeastIterationGrowth = 2;

// Win scores count plies from the root, but one position can be reached at different plies, so the
// table counts from the node. A win scored 29993 at ply 4 is stored as 29997 and read back at ply
// 2 as 29995, still three plies from the node.
int ScoreToTable(int score, int ply) {
    return score > kWinFound ? score + ply : score < -kWinFound ? score - ply : score;
}
int ScoreFromTable(int score, int ply) {
    return score > kWinFound ? score - ply : score < -kWinFound ? score + ply : score;
}

// Facing an open three it cannot answer (no defence, no four of its own), the side to move has
// lost: its move, the opponent's unstoppable four, any answer, the five.
int LostToAnOpenThree(int ply) {
    return -(kWin - (ply + 4));
}

}  // namespace

// Each ply has its own move list, since a parent is still walking its list while its children fill
// theirs.
AlphaBeta::AlphaBeta(SearchBoard& board, SearchBudget& budget, ThreatSearch& threats,
                     TranspositionTable& table)
    : board_(board),
      budget_(budget),
      threats_(threats),
      table_(table),
      ordering_(board),
      nodeMoves_(kMaxPly + 1) {}

AlphaBeta::Result AlphaBeta::Run(const Settings& settings, const IterationListener& onIteration) {
    settings_ = settings;
    ordering_.NewSearch();
    ordering_.RootMoves(settings.rootWidth, rootMoves_);
    Result result;
    if (rootMoves_.empty()) {
        return result;
    }
    // A fallback, so that a search stopped before its first root move is scored still returns a
    // move.
    result.move = rootMoves_.front().cell;
    if (rootMoves_.size() == 1) {
        return result;
    }
    const std::size_t exact = static_cast<std::size_t>(std::max(settings.exactRootMoves, 1));
    std::uint64_t lastIterationNodes = 0;
    std::uint64_t iterationGrowth = kLeastIterationGrowth;
    for (int depth = 1; depth <= settings.maxDepth; ++depth) {
        // With 10,000 nodes in the last iteration and a growth of 3, the next one starts only if
        // at least 30,000 are left.
        if (settings.onlyIterationsThatFit && depth > 1 &&
            lastIterationNodes * iterationGrowth > budget_.NodesLeft()) {
            break;
        }
        const std::uint64_t iterationStart = budget_.Nodes();
        int bestScore = -kInfinity;
        int bestMove = kNoCell;
        bool finished = true;
        // The exact scores so far, best first, as many as are wanted: a move must beat the last
        // of them to count, so every other move is searched with a null window first.
        exactScores_.clear();
        for (std::size_t i = 0; i < rootMoves_.size(); ++i) {
            // With two exact scores wanted and 50 and 30 found so far, a third move has to beat
            // 30. Until there are enough scores, moves get the full window.
            const int alpha = exactScores_.size() < exact ? -kInfinity : exactScores_.back();
            board_.Play(rootMoves_[i].cell);
            int score = 0;
            if (alpha == -kInfinity) {
                score = -Search(depth - 1, -kInfinity, -alpha, 1);
            } else {
                score = -Search(depth - 1, -alpha - 1, -alpha, 1);
                // A null window only shows that the move beats alpha, so its real score takes a
                // second search. After a stop the score means nothing and is not worth one.
                if (score > alpha && !budget_.Over()) {
                    score = -Search(depth - 1, -kInfinity, -alpha, 1);
                }
            }
            board_.Undo();
            // Tested after Undo, so the board is back at the root, and before the score is used.
            if (budget_.Over()) {
                finished = false;
                break;
            }
            rootMoves_[i].order = score;
            if (score > alpha) {
                exactScores_.insert(std::upper_bound(exactScores_.begin(), exactScores_.end(),
                                                     score, [](int a, int b) { return a > b; }),
                                    score);
                if (exactScores_.size() > exact) {
                    exactScores_.pop_back();
                }
            }
            if (score > bestScore) {
                bestScore = score;
                bestMove = rootMoves_[i].cell;
            }
        }
        // A move that finished this iteration with the best score so far is trusted even when
        // the iteration did not finish: it was searched with the full window.
        if (bestMove != kNoCell) {
            // The first move tried is the previous iteration's best, so a cut iteration replaces
            // it only with a move that beat it at the greater depth. The depth reported stays that
            // of the last finished iteration.
            result.move = bestMove;
            result.score = bestScore;
        }
        if (!finished) {
            break;
        }
        result.depth = depth;
        const std::uint64_t iterationNodes = budget_.Nodes() - iterationStart;
        if (lastIterationNodes > 0) {
            // Rounded up: 25,000 nodes after 10,000 give a growth of 3.
            iterationGrowth =
                std::max(kLeastIterationGrowth,
                         (iterationNodes + lastIterationNodes - 1) / lastIterationNodes);
        }
        lastIterationNodes = std::max<std::uint64_t>(iterationNodes, 1);
        // The sort must be stable: a later move's upper bound can equal the best score, and the
        // best move, being the earliest with that score, has to stay in front.
        std::stable_sort(
            rootMoves_.begin(), rootMoves_.end(),
            [](const ScoredMove& a, const ScoredMove& b) { return a.order > b.order; });
        if (onIteration) {
            onIteration(result);
        }
        if (std::abs(bestScore) > kWinFound || budget_.Nodes() >= settings.iterationNodes) {
            break;
        }
    }
    return result;
}

std::vector<int> AlphaBeta::ExpectedLine(int first, int maxMoves) {
    std::vector<int> line;
    int played = 0;
    int move = first;
    // Testing the cell ends the line when there is no next move, and keeps a table move that does
    // not fit this position from being played.
    while (static_cast<int>(line.size()) < maxMoves && board_.OnBoard(move) &&
           board_.IsEmpty(move)) {
        line.push_back(move);
        board_.Play(move);
        ++played;
        const Side me = board_.SideToMove();
        const Side other = GameEngine::Protihrac(me);
        // The winning five is listed but not put on the board, so the stones to take back are
        // counted apart from the line's length.
        if (!board_.Threats(me, kFiveCells).Empty()) {
            if (static_cast<int>(line.size()) < maxMoves) {
                line.push_back(board_.Threats(me, kFiveCells).First());
            }
            break;
        }
        move = kNoCell;
        if (!board_.Threats(other, kFiveCells).Empty()) {
            move = board_.Threats(other, kFiveCells).First();  // the block, which the table skips
        } else if (const TranspositionTable::Entry* entry = table_.Probe(board_.Hash())) {
            move = entry->move;
        }
    }
    for (; played > 0; --played) {
        board_.Undo();
    }
    return line;
}

int AlphaBeta::AvoidThreatWins(int preferred, int tries, const ThreatSearch::Limits& limits) {
    std::vector<int> choices{preferred};
    for (const ScoredMove& move : rootMoves_) {
        if (static_cast<int>(choices.size()) < tries && move.cell != preferred) {
            choices.push_back(move.cell);
        }
    }
    ThreatSearch::Limits deeper = limits;
    deeper.maxNodes = limits.maxNodes * kUnknownCheckGrowth;
    int defences = 0;
    // Walked by index because the loop appends defences to the list as it goes.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const int cell = choices[i];
        board_.Play(cell);
        // With our move on the board the opponent is to move, so a win found here is the
        // opponent's.
        ThreatSearch::Outcome outcome = threats_.SearchByThrees(limits, nullptr);
        if (outcome == ThreatSearch::Outcome::kUnknown && !budget_.Over()) {
            // Not known either way: once more with more room, before the search's order
            // decides.
            outcome = threats_.SearchByThrees(deeper, nullptr);
        }
        board_.Undo();
        if (budget_.Over()) {
            break;
        }
        lastSafety_ = outcome;
        if (outcome != ThreatSearch::Outcome::kProvenWin) {
            return cell;
        }
        // The board is back at the root here, so IsEmpty tells whether we could take the cell
        // ourselves. Appended cells wait until the root moves already listed have been tried.
        for (const int defence : threats_.ProofMoves()) {
            if (defences < kDefenceTries && board_.IsEmpty(defence) &&
                std::find(choices.begin(), choices.end(), defence) == choices.end()) {
                ++defences;
                choices.push_back(defence);
            }
        }
    }
    lastSafety_ = ThreatSearch::Outcome::kProvenWin;
    return preferred;
}

int AlphaBeta::Search(int depth, int alpha, int beta, int ply) {
    if (!budget_.Visit()) {
        return 0;
    }
    const Side me = board_.SideToMove();
    const Side other = GameEngine::Protihrac(me);
    if (!board_.Threats(me, kFiveCells).Empty()) {
        return kWin - (ply + 1);
    }
    const CellSet& otherFives = board_.Threats(other, kFiveCells);
    // Only one of the two cells can be blocked. At ply 3 this scores -29995: our block, then the
    // five. Our own five was ruled out first, as it would win sooner.
    if (otherFives.Size() >= 2) {
        return -(kWin - (ply + 2));
    }
    if (board_.Full()) {
        return 0;
    }
    // Forced blocks use up no depth, so this limit is what bounds the recursion and keeps ply
    // inside nodeMoves_.
    if (ply >= kMaxPly) {
        return Evaluate(board_);
    }
    if (otherFives.Size() == 1) {
        // The block is forced, so it costs no depth.
        board_.Play(otherFives.First());
        const int score = -Search(depth, -beta, -alpha, ply + 1);
        board_.Undo();
        return score;
    }
    // The four, any answer, then the five: three plies. This holds only because the opponent has
    // no five to make at this point.
    if (!board_.Threats(me, kFlexFourCells).Empty()) {
        return kWin - (ply + 3);
    }
    if (depth <= 0) {
        // With horizonThreePlies at 4, depths 0 to -3 go on through open threes and -4 is judged;
        // with 0, depth 0 is judged at once.
        return depth > -settings_.horizonThreePlies ? SearchThrees(depth, alpha, beta, ply)
                                                    : HorizonScore(ply);
    }

    const std::uint64_t key = board_.Hash();
    int hashMove = kNoCell;
    if (const std::optional<int> known = KnownScore(key, depth, alpha, beta, ply, &hashMove)) {
        return *known;
    }

    std::array<ScoredMove, MoveOrdering::kMaxNodeMoves>& moves = nodeMoves_[ply];
    const int count = ordering_.NodeMoves(ply, hashMove, settings_.width,
                                          settings_.searchEveryThreat, moves.data());
    if (count == 0) {
        return MustAnswerOpenThree(board_, me) ? LostToAnOpenThree(ply) : Evaluate(board_);
    }
    // Alpha rises in the loop, but the kind of bound stored depends on the window the node was
    // entered with.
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
            // With a window of 20 to 100, a null-window score of 35 needs the full search, while
            // 100 or more already cuts off.
            if (score > alpha && score < beta && !budget_.Over()) {
                score = -Search(depth - 1, -beta, -alpha, ply + 1);
            }
        }
        board_.Undo();
        if (budget_.Over()) {
            // Leaving before Remember keeps the meaningless score out of the table.
            return 0;
        }
        if (score > bestScore) {
            bestScore = score;
            bestMove = cell;
            if (score > alpha) {
                alpha = score;
                if (alpha >= beta) {
                    ordering_.RememberCutoff(ply, cell, depth);
                    break;
                }
            }
        }
    }
    Remember(key, depth, ply, {.score = bestScore, .alpha = originalAlpha, .beta = beta}, bestMove);
    return bestScore;
}

int AlphaBeta::SearchThrees(int depth, int alpha, int beta, int ply) {
    const Side me = board_.SideToMove();
    const std::uint64_t key = board_.Hash();
    int hashMove = kNoCell;
    if (const std::optional<int> known = KnownScore(key, depth, alpha, beta, ply, &hashMove)) {
        return *known;
    }
    std::array<ScoredMove, MoveOrdering::kMaxNodeMoves>& moves = nodeMoves_[ply];
    const int originalAlpha = alpha;
    int bestScore = -kInfinity;
    int count = 0;
    if (MustAnswerOpenThree(board_, me)) {
        // An open three must be answered: no standing on the position as it is.
        count = ordering_.NodeMoves(ply, hashMove, settings_.width, false, moves.data());
        if (count == 0) {
            return LostToAnOpenThree(ply);
        }
    } else {
        // Making a three is optional, so the position as it stands is a floor for the score, and
        // at beta or above it ends the node at once.
        const int standing = Evaluate(board_);
        if (standing >= beta) {
            return standing;
        }
        bestScore = standing;
        alpha = std::max(alpha, standing);
        count = ordering_.OpenThreeMoves(hashMove, moves.data());
        if (count == 0) {
            return standing;
        }
    }
    int bestMove = moves[0].cell;
    for (int i = 0; i < count; ++i) {
        const int cell = moves[i].cell;
        board_.Play(cell);
        // Going back through Search lets fives, blocks and unstoppable fours be settled before the
        // next three or answer is considered.
        const int score = -Search(depth - 1, -beta, -alpha, ply + 1);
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
                    break;
                }
            }
        }
    }
    // Stored with a depth of 0 or below, so the entry cannot settle a node that still has full
    // plies to search.
    Remember(key, depth, ply, {.score = bestScore, .alpha = originalAlpha, .beta = beta}, bestMove);
    return bestScore;
}

std::optional<int> AlphaBeta::KnownScore(std::uint64_t key, int depth, int alpha, int beta, int ply,
                                         int* hashMove) const {
    const TranspositionTable::Entry* entry = table_.Probe(key);
    if (entry == nullptr) {
        return std::nullopt;
    }
    *hashMove = entry->move;
    // A shallower entry cannot settle the node, but its move has already been handed out to help
    // the ordering.
    if (entry->depth < depth) {
        return std::nullopt;
    }
    // Converted first, because alpha and beta count wins from the root. A lower bound of 80
    // settles the node when beta is 60, but not when it is 100.
    const int score = ScoreFromTable(entry->score, ply);
    if (entry->bound == TranspositionTable::kExact ||
        (entry->bound == TranspositionTable::kLower && score >= beta) ||
        (entry->bound == TranspositionTable::kUpper && score <= alpha)) {
        return score;
    }
    return std::nullopt;
}

void AlphaBeta::Remember(std::uint64_t key, int depth, int ply, const WindowedScore& result,
                         int bestMove) {
    // For a window of 10 to 50, a score of 60 is a lower bound, 30 is exact and 10 is an upper
    // bound.
    const TranspositionTable::Bound bound = result.score >= result.beta ? TranspositionTable::kLower
                                            : result.score > result.alpha
                                                ? TranspositionTable::kExact
                                                : TranspositionTable::kUpper;
    table_.Store(key, depth, ScoreToTable(result.score, ply), bound, bestMove);
}

int AlphaBeta::HorizonScore(int ply) {
    if (settings_.horizonThreats.maxNodes > 0) {
        // Must stay alive until FindWin returns, so that its nodes count as leaf threats.
        const PhaseScope phase(budget_, SearchPhase::kLeafThreats);
        if (threats_.FindWin(settings_.horizonThreats, nullptr)) {
            // At ply 4 this gives 29976: still above kWinFound, but below a five proven within a
            // few plies.
            return kWin - (ply + kHorizonWinPlies);
        }
    }
    return Evaluate(board_);
}

}  // namespace zeltrin::search
