/*
 * Draws random three-stone openings and plays single games from them between two players. In a
 * game one referee engine holds the position: it goes to the player whose turn it is, the returned
 * cell is played on it, and it decides whether the move stands and when the game is over. Both
 * players are told of the new game before either is asked for a move. The openings depend only on
 * the seed, board size and count, since the generator's state lives in the call.
 */
#include "match_play.h"

#include <algorithm>
#include <chrono>

namespace zeltrin::match {

namespace {

// How far from the middle an opening stone may lie.
constexpr int kOpeningReach = 3;
// Ends the search when no new opening turns up: the 1001st known opening in a row is accepted as a
// repeat, so a large count cannot loop forever.
constexpr int kMaxRepeatsInARow = 1000;

// splitmix64: fixed arithmetic, so the openings are the same with every compiler and library.
std::uint64_t NextRandom(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    return mixed ^ (mixed >> 31);
}

// On a 15 x 15 board the middle is 8, so columns and rows run from 5 to 11; on 5 x 5 the reach is
// cut to 1 to 5. Column and row are drawn in separate statements because the order of the draws is
// part of what makes a seed repeatable.
BoardCell RandomCellNearMiddle(int boardSize, std::uint64_t& state) {
    const int middle = (boardSize + 1) / 2;
    const int low = std::max(1, middle - kOpeningReach);
    const int high = std::min(boardSize, middle + kOpeningReach);
    const auto span = static_cast<std::uint64_t>(high - low + 1);
    const int column = low + static_cast<int>(NextRandom(state) % span);
    const int row = low + static_cast<int>(NextRandom(state) % span);
    return {column, row};
}

// Compares in playing order, so the same stones with the two crosses swapped count as another
// opening.
bool SameCells(const Opening& a, const Opening& b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

}  // namespace

std::vector<Opening> RandomOpenings(int boardSize, int count, std::uint64_t seed) {
    std::vector<Opening> openings;
    std::uint64_t state = seed;
    int repeatsInARow = 0;
    while (static_cast<int>(openings.size()) < count) {
        Opening opening;
        for (std::size_t i = 0; i < opening.size(); ++i) {
            // Only the stones before this one are searched, as the later cells are not drawn yet.
            // The region must hold at least three cells, or the redraw never ends.
            const auto placed = opening.begin() + static_cast<std::ptrdiff_t>(i);
            do {
                opening[i] = RandomCellNearMiddle(boardSize, state);
            } while (std::find(opening.begin(), placed, opening[i]) != placed);
        }
        const bool known = std::any_of(openings.begin(), openings.end(),
                                       [&](const Opening& o) { return SameCells(o, opening); });
        // Only a request for more openings than the middle holds repeats one.
        if (!known || ++repeatsInARow > kMaxRepeatsInARow) {
            openings.push_back(opening);
            repeatsInARow = 0;
        }
    }
    return openings;
}

GameOutcome PlayGame(int boardSize, const GameRules& rules, const Opening& opening,
                     MatchPlayer& cross, MatchPlayer& circle) {
    SilentListener listener;
    GameEngine referee(listener);
    referee.ResetTables(boardSize, rules);
    GameOutcome outcome;
    for (const BoardCell cell : opening) {
        referee.Tahni(cell.column, cell.row);
    }
    cross.NewGame(boardSize, rules);
    circle.NewGame(boardSize, rules);
    while (!referee.GameOver()) {
        const bool crossToMove = referee.SideToMove() == kCross;
        MatchPlayer& player = crossToMove ? cross : circle;
        // The clock covers the whole call, so a brain's first move of a game includes its start or
        // restart.
        const auto started = std::chrono::steady_clock::now();
        const PlayerAnswer answer = player.Answer(referee);
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - started;
        // Recorded before the answer is checked, so a failed or refused answer is timed too.
        outcome.timings[crossToMove ? 0 : 1].push_back(
            {spent.count(), answer.stats.nodes, answer.stats.depth, answer.stats.profile});
        if (!answer.cell) {
            outcome.forfeit = answer.failure;
            outcome.result = crossToMove ? GameResult::kCircleWon : GameResult::kCrossWon;
            outcome.moves = static_cast<int>(referee.Moves().size());
            return outcome;
        }
        const BoardCell cell = *answer.cell;
        if (!referee.Tahni(cell.column, cell.row)) {
            outcome.illegalMove = true;
            // The faulty side loses.
            outcome.result = crossToMove ? GameResult::kCircleWon : GameResult::kCrossWon;
            outcome.moves = static_cast<int>(referee.Moves().size());
            return outcome;
        }
    }
    outcome.result = referee.Result();
    outcome.moves = static_cast<int>(referee.Moves().size());
    // Reached only by a game played to its end; after a forfeit or a refused move the record stays
    // empty.
    outcome.record.assign(referee.Moves().begin(), referee.Moves().end());
    return outcome;
}

}  // namespace zeltrin::match
