#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "computer/computer_level.h"
#include "computer/position.h"
#include "engine/game_types.h"

namespace zeltrin {

// The searching opponents, in two minutes:
//
// The board the search plays on reads, for every empty cell, each side and each of the four
// lines through it, the five cells either side of the cell, and looks up in a table built once
// what one more stone there would make along that line: a five, a four with two completing
// cells (a "flex four", unstoppable), a four with one (a "block four", which forces the
// opponent's answer), an open three (one more stone makes a flex four), a closed three, an open
// or closed two, or nothing. Each pattern is defined by the one above it ("one more stone
// makes ..."), so the table knows every shape with its gaps and edges, under both five rules:
// with the exact-five rule a stone that would make six is no five. A stone changes only the
// cells up to five away along its four lines, so a move and its take back touch at most forty
// cells, and each cell's four patterns give at once:
//   - its threats: which cells make a five, a four, an unstoppable four or an open three for a
//     side, kept as sets, so "can the opponent win next move?" is a look, not a scan;
//   - its score: what a stone there builds; the sum over the empty cells is what a side can
//     still build, and the evaluation is the mover's sum against the opponent's (plus a bonus
//     when the mover has two threats in one stone and the opponent no four to fight back).
// The draw when nobody can make five any more is not looked for: such a position is played on
// like any other, every cell then being worth nothing.
//
// The moves that matter: a five wins; else the opponent's five must be blocked (and costs no
// depth); else a flex four wins; else, facing the opponent's open three, only the cells that
// answer it or make a four of one's own; else the cells near the stones, best first by what
// they build and block, and below the root only the best few of them.
//
// A win by threats: by fours alone (VCF) the defender's answers are forced, so long sequences
// are cheap to read to the end; by fours and open threes (VCT) every answer to a three (exactly
// the cells that leave no unstoppable four, and every four of the defender's own) must also
// lose. The side to move looks for a win by fours, then by threes with one three more at a
// time; levels 1 and 2 also look for a win by fours at every leaf of the main search, where
// the other side's win by fours shows up one ply later. The strongest levels spend those nodes
// on the main search instead, which resolves fours itself, and check the move chosen last: a
// move after which the opponent has a win by threats gives way to the next best, or to a cell
// of the opponent's win, and a check that gave up counts as unknown, never as safe.
//
// The main search is negamax alpha-beta with principal variation search, deepening one ply at
// a time, with a transposition table (Zobrist keys), killer moves and a history table.
//
// The levels:
//   1  plays its own win by fours, blocks fives, open threes and the opponent's wins by fours,
//      and otherwise looks two plies deep: its move and the best of six replies, then judges;
//   2  four plies, the best ten moves at every node, with wins by fours at the leaves;
//   3  first a win by fours and threes, then as deep as 400,000 positions reach, searching
//      every four and open three beside the best moves, and the safety check;
//   4  the same with a larger budget: 900,000 positions, wins with up to four threes, more
//      moves checked.
//
// A choice repeats exactly: what is searched is fixed by node budgets, never by a clock; every
// search starts from a clean slate (the tables are tagged with the search they belong to); one
// search uses one thread. A time cap of ten seconds only guards against a machine far slower
// than any this game is meant for (a caller may set a shorter one, and gets the best move found
// in time); a stopped search's move is worthless.

// Where a search's positions went, for the profile of a level.
struct NodeProfile {
    std::uint64_t mainSearch = 0;   // alpha-beta's own
    std::uint64_t leafThreats = 0;  // the threat searches at its leaves
    std::uint64_t rootThreats = 0;  // the side to move's wins by threats before it
    std::uint64_t safetyCheck = 0;  // the opponent's wins by threats after the move chosen
};

// How the last search went, for benchmarks and matches.
struct SearchStats {
    std::uint64_t nodes = 0;  // positions visited, the threat searches' included
    NodeProfile profile;      // the same, by what they were spent on
    int depth = 0;            // plies of the deepest finished iteration (0: no main search)
    bool forcedWin = false;   // the move starts a forced win found by the search
    std::chrono::nanoseconds time{0};
};

// Chooses moves for a searching opponent. One object serves any number of searches one after
// another, on any one thread at a time; it allocates its tables once, at its first search, and
// is cheap to create.
class Searcher {
  public:
    Searcher();
    ~Searcher();
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;

    // A safety net only: the strongest level needs about a second at worst.
    static constexpr std::chrono::milliseconds kSafetyTimeCap{10'000};

    // The move at the searching level (kSearchLevelRange, brought into it) for the side to move:
    // always an empty cell of the board. The position should be
    // open (no five, an empty cell left); a board size outside 5..26 is brought into range,
    // and a move off the board or onto a stone is left out. Without any empty cell the answer
    // is the middle cell, as the designed computer's. `stop`, when given, may be raised from
    // another thread to end the search at once; the move returned then is any empty cell.
    // `timeCap` ends the search where it stands when the time is up: the move is then the best
    // found so far (the last iteration's, or the most promising cell by its patterns when not
    // even the first iteration finished), sound but less deeply checked, and it depends on the
    // machine's speed. The window game passes none; a tournament manager's time per move does.
    //
    // `moveTime`, another program's time for the move (a tournament manager's), sets the
    // search's node budgets from it instead of the level's alone (level_plans.h): the same
    // time gives the same budget, and so the same move, on every machine fast enough for it.
    // Whatever cuts the search short, the final check for wins by threes left to the opponent
    // keeps a fifth of the time cap and runs.
    BoardCell Choose(const Position& position, int level, const std::atomic<bool>* stop = nullptr,
                     std::chrono::milliseconds timeCap = kSafetyTimeCap,
                     std::optional<std::chrono::milliseconds> moveTime = std::nullopt);

    const SearchStats& LastStats() const { return stats_; }

    // The memory the searcher holds now (its tables are allocated by the first search).
    std::size_t MemoryBytes() const;

  private:
    struct Tables;
    std::unique_ptr<Tables> tables_;
    SearchStats stats_;
};

}  // namespace zeltrin
