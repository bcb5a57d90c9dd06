/*
 * Proves wins by forcing moves: Attack tries the attacker's fours and open threes, Defend tries
 * the answers, and they call each other until a five, an unstoppable four or a limit ends the
 * line. An attacking node needs one move that wins, a defending node needs all its answers to
 * lose. Both play on the shared board and take their stones back before returning. A limit that
 * cuts the search sets gaveUp_, which keeps an unfinished failure from being reported as kNoWin or
 * cached. NewSearch has to run first, since it sizes the cache.
 */
#include "threat_search.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "threat_answers.h"

namespace zeltrin::search {

namespace {

// CacheKey mixes these into the board's hash, so that results for the other attacker, with or
// without threes, or under the strict count are kept apart. They must stay distinct.
constexpr std::uint64_t kCrossAttacks = 0x2545F4914F6CDD1DULL;
constexpr std::uint64_t kCircleAttacks = 0x9E6C63D0676A9A99ULL;
constexpr std::uint64_t kThreesAllowed = 0x7A1F3B5C9D2E4F61ULL;
constexpr std::uint64_t kStrictThrees = 0x3C6EF372FE94F82BULL;

// How far along a line from a stone of the attack an open three may lie.
constexpr int kThreeReach = 4;

struct Candidate {
    int cell;
    int order;
};

// Best first; equal ones in cell order, so that the search repeats exactly.
void SortCandidates(Candidate* begin, Candidate* end) {
    std::sort(begin, end, [](const Candidate& a, const Candidate& b) {
        return a.order != b.order ? a.order > b.order : a.cell < b.cell;
    });
}

// Whether the cells share a line, at most kThreeReach apart.
bool InLine(int a, int b) {
    const BoardCell first = CellOf(a);
    const BoardCell second = CellOf(b);
    const int columns = std::abs(first.column - second.column);
    const int rows = std::abs(first.row - second.row);
    // Cells (5,5) and (8,8) differ by 3 and 3 and pass; (5,5) and (7,6) differ by 2 and 1 and
    // share no line.
    return (columns == 0 || rows == 0 || columns == rows) && std::max(columns, rows) <= kThreeReach;
}

}  // namespace

ThreatSearch::ThreatSearch(SearchBoard& board, SearchBudget& budget)
    : board_(board), budget_(budget) {}

void ThreatSearch::NewSearch() {
    if (cache_.empty()) {
        cache_.resize(std::size_t{1} << kCacheBits);
        attack_.reserve(kMaxBoardSize * kMaxBoardSize);
    }
    // A new generation makes older entries miss in Attack without clearing the table.
    ++generation_;
    if (generation_ == 0) {
        // After four billion searches the oldest entries would look new again.
        std::fill(cache_.begin(), cache_.end(), CacheEntry{});
        generation_ = 1;
    }
}

void ThreatSearch::Begin(Side attacker, const Limits& limits) {
    attacker_ = attacker;
    strictThrees_ = limits.strictThrees;
    nodesLeft_ = limits.maxNodes;
    gaveUp_ = false;
    attack_.clear();
    proof_.clear();
}

ThreatSearch::Outcome ThreatSearch::OutcomeOf(bool win) const {
    if (budget_.Interrupted()) {
        return Outcome::kUnknown;  // cut at a node that differs from run to run
    }
    return win ? Outcome::kProvenWin : gaveUp_ ? Outcome::kUnknown : Outcome::kNoWin;
}

ThreatSearch::Outcome ThreatSearch::Search(const Limits& limits, int* firstMove) {
    Begin(board_.SideToMove(), limits);
    int move = kNoCell;
    const bool win = Attack(limits.maxMoves, limits.maxThrees, &move);
    if (win && firstMove != nullptr) {
        *firstMove = move;
    }
    // Attack adds its move only after the moves below it have won, so the proof is built last move
    // first and turned round here.
    std::reverse(proof_.begin(), proof_.end());
    return OutcomeOf(win);
}

ThreatSearch::Outcome ThreatSearch::SearchByThrees(const Limits& limits, int* firstMove) {
    Begin(board_.SideToMove(), limits);
    // Raising the number of threes step by step tries wins with the fewest first: a limit of 2
    // runs 0, 1, then 2. Begin ran once, so the passes share one node allowance.
    for (int threes = 0; threes <= limits.maxThrees; ++threes) {
        int move = kNoCell;
        proof_.clear();
        const bool win = Attack(limits.maxMoves, threes, &move);
        const Outcome outcome = OutcomeOf(win);
        if (outcome == Outcome::kProvenWin && firstMove != nullptr) {
            *firstMove = move;
        }
        std::reverse(proof_.begin(), proof_.end());
        if (outcome != Outcome::kNoWin) {
            return outcome;
        }
    }
    return Outcome::kNoWin;
}

bool ThreatSearch::WinsAfterItsMove(const Limits& limits) {
    // The side to move is the defender here, so the search starts in Defend; false also covers a
    // search that gave up.
    Begin(GameEngine::Protihrac(board_.SideToMove()), limits);
    const bool win = Defend(limits.maxMoves, limits.maxThrees);
    return win && !budget_.Interrupted();
}

bool ThreatSearch::Visit() {
    // An allowance of 3 lets three nodes through and fails the fourth. The flag then holds until
    // the next Begin, so the whole recursion unwinds.
    if (gaveUp_ || --nodesLeft_ < 0 || !budget_.Visit()) {
        gaveUp_ = true;
    }
    return !gaveUp_;
}

void ThreatSearch::PlayAttack(int cell) {
    board_.Play(cell);
    attack_.push_back(cell);
}

void ThreatSearch::UndoAttack() {
    board_.Undo();
    attack_.pop_back();
}

// A three must share a line with a stone the attack has played; the first move has none to relate
// to, so it is free.
bool ThreatSearch::NearTheAttack(int cell) const {
    return attack_.empty() || std::any_of(attack_.begin(), attack_.end(),
                                          [&](int stone) { return InLine(cell, stone); });
}

std::uint64_t ThreatSearch::CacheKey(int threesLeft) const {
    return board_.Hash() ^ (attacker_ == kCross ? kCrossAttacks : kCircleAttacks) ^
           (threesLeft > 0 ? kThreesAllowed : 0) ^ (strictThrees_ ? kStrictThrees : 0);
}

void ThreatSearch::Remember(std::uint64_t key, int movesLeft, int threesLeft, bool win, int move) {
    if (!win && gaveUp_) {
        return;  // not a proof: the search stopped short somewhere below
    }
    // The new entry replaces whatever the slot held. Both limits are narrowed to eight bits, so
    // they must not exceed 127.
    Slot(key) = {key,
                 generation_,
                 static_cast<std::int8_t>(movesLeft),
                 static_cast<std::int8_t>(threesLeft),
                 win,
                 static_cast<std::int16_t>(move)};
}

// The attacker to move.
bool ThreatSearch::Attack(int movesLeft, int threesLeft, int* firstMove) {
    if (!Visit()) {
        return false;
    }
    const Side attacker = attacker_;
    const Side defender = GameEngine::Protihrac(attacker);
    const CellSet& fives = board_.Threats(attacker, kFiveCells);
    // Completing a five is tested before movesLeft, so it costs no move: with 0 moves left it
    // still wins.
    if (!fives.Empty()) {
        *firstMove = fives.First();
        proof_.push_back(*firstMove);
        return true;
    }
    const CellSet& defenderFives = board_.Threats(defender, kFiveCells);
    if (defenderFives.Size() >= 2 || movesLeft <= 0) {
        return false;
    }
    if (defenderFives.Size() == 1) {
        // The attack goes on only if the forced block keeps a threat standing.
        const int block = defenderFives.First();
        // Read while the cell is still empty. Under the strict count, a block that makes no four
        // uses up a three: with threesLeft at 0 that gives -1 and the line fails.
        const bool blockIsThree = (board_.ThreatAt(attacker, block).flags & kMakesFour) == 0;
        const int threesAfter = strictThrees_ && blockIsThree ? threesLeft - 1 : threesLeft;
        if (threesAfter < 0) {
            return false;
        }
        const std::size_t proven = proof_.size();
        PlayAttack(block);
        const bool win = Defend(movesLeft - 1, threesAfter);
        UndoAttack();
        *firstMove = block;
        if (win) {
            proof_.push_back(block);
        } else {
            proof_.resize(proven);
        }
        return win;
    }
    const CellSet& flexFours = board_.Threats(attacker, kFlexFourCells);
    if (!flexFours.Empty()) {
        *firstMove = flexFours.First();
        proof_.push_back(*firstMove);
        return true;
    }
    const std::uint64_t key = CacheKey(threesLeft);
    if (const CacheEntry& known = Slot(key); known.generation == generation_ && known.key == key) {
        // A win within smaller limits holds for larger ones, and a failure within larger limits
        // holds for smaller ones. A win stored with 6 moves and 2 threes serves a query of 8 and
        // 3, but not one of 5 and 2.
        if (known.win && known.movesLeft <= movesLeft && known.threesLeft <= threesLeft) {
            *firstMove = known.move;
            proof_.push_back(*firstMove);
            return true;
        }
        if (!known.win && known.movesLeft >= movesLeft && known.threesLeft >= threesLeft) {
            return false;
        }
    }

    // The cells are copied out first, because playing a stone changes the sets they come from.
    std::array<Candidate, kMaxCandidates> candidates;
    int count = 0;
    board_.Threats(attacker, kFourCells).ForEach([&](int cell) {
        if (count < kMaxCandidates) {
            // The added million ranks fours ahead of threes: a four scoring 50 is ordered by
            // 1,000,050, a three scoring 900 by 900.
            candidates[count++] = {cell, 1'000'000 + board_.ThreatAt(attacker, cell).score};
        }
    });
    if (threesLeft > 0) {
        board_.Threats(attacker, kThreeCells).ForEach([&](int cell) {
            if (count < kMaxCandidates &&
                (board_.ThreatAt(attacker, cell).flags & kMakesFour) == 0 && NearTheAttack(cell)) {
                candidates[count++] = {cell, board_.ThreatAt(attacker, cell).score};
            }
        });
    }
    SortCandidates(candidates.data(), candidates.data() + count);

    for (int i = 0; i < count && !gaveUp_; ++i) {
        const int cell = candidates[i].cell;
        // Read before the stone goes down, as ThreatAt describes an empty cell. From 5 moves and 2
        // threes, a four leaves 4 and 2, a three 4 and 1.
        const bool isFour = (board_.ThreatAt(attacker, cell).flags & kMakesFour) != 0;
        const std::size_t proven = proof_.size();
        PlayAttack(cell);
        const bool win = Defend(movesLeft - 1, isFour ? threesLeft : threesLeft - 1);
        UndoAttack();
        if (win) {
            *firstMove = cell;
            proof_.push_back(cell);
            Remember(key, movesLeft, threesLeft, true, cell);
            return true;
        }
        // Drops the moves that winning branches under this failed try had added to the proof.
        proof_.resize(proven);
    }
    Remember(key, movesLeft, threesLeft, false, kNoCell);
    return false;
}

// The defender to move, right after an attacker's move.
bool ThreatSearch::Defend(int movesLeft, int threesLeft) {
    if (!Visit()) {
        return false;
    }
    const Side attacker = attacker_;
    const Side defender = GameEngine::Protihrac(attacker);
    // The defender is to move, so its own five ends the attack even when the attacker threatens
    // one too.
    if (!board_.Threats(defender, kFiveCells).Empty()) {
        return false;
    }
    const CellSet& fives = board_.Threats(attacker, kFiveCells);
    if (fives.Size() >= 2) {
        return true;
    }
    int ignored = kNoCell;
    if (fives.Size() == 1) {
        board_.Play(fives.First());
        const bool win = Attack(movesLeft, threesLeft, &ignored);
        board_.Undo();
        return win;
    }
    if (!MustAnswerOpenThree(board_, defender)) {
        return false;  // nothing forces the defender: it has a free move
    }

    // An open three (or more): the attack holds only if every answer still loses.
    std::array<Candidate, kMaxCandidates> defences;
    int count = 0;
    ForEachAnswerToOpenThree(board_, defender, [&](int cell) {
        if (count < kMaxCandidates) {
            defences[count++] = {cell, board_.ThreatAt(attacker, cell).score +
                                           board_.ThreatAt(defender, cell).score};
        }
    });
    // At the cap a further defence may have been dropped, and one untried answer is enough to
    // spoil the proof.
    if (count == kMaxCandidates) {
        gaveUp_ = true;  // too many to prove anything
        return false;
    }
    if (count == 0) {
        // Nothing holds: whatever the defender plays, the attacker's unstoppable four comes,
        // which is one more of its moves.
        return movesLeft > 0;
    }
    // A single defence that holds ends the loop, so cells worth most to both sides together go
    // first: scores of 300 and 200 count as 500.
    SortCandidates(defences.data(), defences.data() + count);
    for (int i = 0; i < count; ++i) {
        board_.Play(defences[i].cell);
        // Only the attacker's moves are counted, so the reply leaves both limits unchanged.
        const bool win = Attack(movesLeft, threesLeft, &ignored);
        board_.Undo();
        if (!win) {
            return false;
        }
    }
    return true;
}

}  // namespace zeltrin::search
