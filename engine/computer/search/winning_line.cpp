#include "winning_line.h"

#include <limits>

#include "threat_answers.h"

namespace zeltrin::search {

namespace {

// The budget's node limit bounds every threat search; this only keeps its own count out of
// the way.
constexpr int kUnlimitedNodes = std::numeric_limits<int>::max();

ThreatSearch::Limits LimitsOf(int moves, int threes) {
    return {
        .maxNodes = kUnlimitedNodes, .maxMoves = moves, .maxThrees = threes, .strictThrees = true};
}

// The defence a reader expects after an open three: the answer that builds and blocks most.
int LikeliestAnswer(const SearchBoard& board, Side defender) {
    const Side attacker = GameEngine::Protihrac(defender);
    int best = kNoCell;
    int bestScore = 0;
    const auto consider = [&](int cell) {
        const int score =
            board.ThreatAt(attacker, cell).score + board.ThreatAt(defender, cell).score;
        if (best == kNoCell || score > bestScore || (score == bestScore && cell < best)) {
            best = cell;
            bestScore = score;
        }
    };
    ForEachAnswerToOpenThree(board, defender, consider);
    if (best == kNoCell) {
        // Nothing holds: the block a player would try.
        ForEachBlockOfOpenThree(board, defender, consider);
    }
    return best;
}

// Plays out the win the threat search found with `movesLeft` and `threesLeft`, appending it to
// the line and leaving the stones on the board (the caller takes them back).
bool PlayOut(SearchBoard& board, ThreatSearch& threats, int movesLeft, int threesLeft,
             WinningLine& line, int& played) {
    const Side winner = board.SideToMove();
    const Side loser = GameEngine::Protihrac(winner);
    while (true) {
        if (!board.Threats(winner, kFiveCells).Empty()) {
            line.cells.push_back(board.Threats(winner, kFiveCells).First());
            return true;
        }
        int move = kNoCell;
        if (movesLeft <= 0 || !threats.FindWin(LimitsOf(movesLeft, threesLeft), &move)) {
            return false;  // the budget ran out on the way
        }
        const bool three = (board.ThreatAt(winner, move).flags & kMakesFour) == 0;
        line.cells.push_back(move);
        line.threes += three ? 1 : 0;
        board.Play(move);
        ++played;
        --movesLeft;
        threesLeft -= three ? 1 : 0;
        const CellSet& fives = board.Threats(winner, kFiveCells);
        int answer = kNoCell;
        if (!fives.Empty()) {
            answer = fives.First();  // the block, or one of two: the five comes either way
        } else {
            answer = LikeliestAnswer(board, loser);
        }
        if (answer == kNoCell) {
            return false;
        }
        line.cells.push_back(answer);
        board.Play(answer);
        ++played;
    }
}

}  // namespace

bool ProveWinningLine(SearchBoard& board, ThreatSearch& threats, const SearchBudget& budget,
                      const WinLimits& limits, WinningLine& line) {
    const Side winner = board.SideToMove();
    for (int threes = 0; threes <= limits.maxThrees; ++threes) {
        for (int moves = 1; moves <= limits.maxMoves; ++moves) {
            if (budget.Over()) {
                return false;
            }
            int first = kNoCell;
            if (!board.Threats(winner, kFiveCells).Empty() ||
                threats.FindWin(LimitsOf(moves, threes), &first)) {
                line = {};
                int played = 0;
                const bool whole = PlayOut(board, threats, moves, threes, line, played);
                for (; played > 0; --played) {
                    board.Undo();
                }
                return whole;
            }
        }
    }
    return false;
}

}  // namespace zeltrin::search
