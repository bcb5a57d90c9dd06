#include "computer/searcher.h"

#include <gtest/gtest.h>

#include <sstream>

#include "computer/forced_win.h"
#include "engine/game_engine.h"
#include "known_boards.h"
#include "level_plans.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zeltrin {
namespace {

constexpr int kLevels[] = {1, 2, 3, 4};

// "E7": column E, row 7 (counted from the top).
BoardCell At(std::string_view name) {
    return {name[0] - 'A' + 1, std::stoi(std::string(name.substr(1)))};
}

std::string Name(BoardCell cell) {
    std::string name(1, static_cast<char>('A' + cell.column - 1));
    name += std::to_string(cell.row);
    return name;
}

// A square position drawn row by row from the top: 'x' a cross, 'o' a circle. The stones are
// listed crosses and circles alternating, which the search takes as the order played; so
// there are as many crosses as circles (the cross to move) or one more (the circle to move).
Position Drawn(const std::vector<std::string_view>& rows, GameRules rules = {}) {
    std::vector<BoardCell> crosses;
    std::vector<BoardCell> circles;
    int row = 0;
    for (const std::string_view line : rows) {
        ++row;
        for (int column = 1; column <= static_cast<int>(line.size()); ++column) {
            if (line[column - 1] == 'x') {
                crosses.push_back({column, row});
            } else if (line[column - 1] == 'o') {
                circles.push_back({column, row});
            }
        }
    }
    EXPECT_TRUE(crosses.size() == circles.size() || crosses.size() == circles.size() + 1);
    Position position{row, {}, rules};
    for (std::size_t i = 0; i < crosses.size(); ++i) {
        position.moves.push_back(crosses[i]);
        if (i < circles.size()) {
            position.moves.push_back(circles[i]);
        }
    }
    return position;
}

Side SideToMove(const Position& position) {
    return position.moves.size() % 2 == 0 ? kCross : kCircle;
}

Side StoneAt(const Position& position, BoardCell cell) {
    const auto found = std::find(position.moves.begin(), position.moves.end(), cell);
    if (found == position.moves.end()) {
        return kNoSide;
    }
    return (found - position.moves.begin()) % 2 == 0 ? kCross : kCircle;
}

// The cells where a stone of the side makes a five under the rules.
std::vector<BoardCell> FiveCells(const Position& position, Side side) {
    std::vector<BoardCell> cells;
    const int size = position.boardSize;
    const auto ownAt = [&](int column, int row) {
        return column >= 1 && column <= size && row >= 1 && row <= size &&
               StoneAt(position, {column, row}) == side;
    };
    for (int column = 1; column <= size; ++column) {
        for (int row = 1; row <= size; ++row) {
            if (StoneAt(position, {column, row}) != kNoSide) {
                continue;
            }
            for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
                int run = 1;
                for (int step = 1; ownAt(column + step * dc, row + step * dr); ++step) {
                    ++run;
                }
                for (int step = 1; ownAt(column - step * dc, row - step * dr); ++step) {
                    ++run;
                }
                if (position.rules.five == FiveRule::kExactlyFive ? run == 5 : run >= 5) {
                    cells.push_back({column, row});
                    break;
                }
            }
        }
    }
    return cells;
}

bool Contains(const std::vector<BoardCell>& cells, BoardCell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Fives, blocks and what the exact-five rule changes: one right answer or a few, at every level.
TEST(Searcher, PlaysTheMoveThePositionDemands) {
    struct Case {
        const char* name;
        Position position;
        std::vector<BoardCell> answers;
    };
    const GameRules exact{FiveRule::kExactlyFive, true};
    // clang-format off
    const Case cases[] = {
        {"completes its own four before blocking an open three",
         Drawn({".........",
                ".........",
                ".oxxxx...",
                ".........",
                "...ooo...",
                ".........",
                ".........",
                ".........",
                "x.......o"}),
         {At("G3")}},
        {"fills the gap of its four rather than block the opponent's",
         Drawn({"...xoooo.",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".xx.xx...",
                ".........",
                "o........"}),
         {At("D7")}},
        {"blocks a four",
         Drawn({"x.......x",
                ".........",
                ".........",
                ".........",
                "xoooo....",
                ".........",
                ".........",
                ".........",
                "x........"}),
         {At("F5")}},
        {"blocks an open four at one end",
         Drawn({"x.......x",
                ".........",
                ".........",
                ".........",
                "..oooo...",
                ".........",
                ".........",
                ".........",
                "x.......x"}),
         {At("B5"), At("G5")}},
        {"stops a four-three before it is played",
         Drawn({"x.......x",
                ".........",
                ".........",
                ".........",
                ".xooo....",
                ".....o...",
                ".....o...",
                ".........",
                "x.......x"}),
         {At("F5"), At("G5"), At("F4"), At("F8")}},
        {"takes a six when six wins",
         Drawn({".........",
                ".........",
                "xxxx.x...",
                ".........",
                ".........",
                ".........",
                "xoooo....",
                ".........",
                "o.......o"}),
         {At("E3")}},
        {"blocks rather than make a six that does not win",
         Drawn({".........",
                ".........",
                "xxxx.x...",
                ".........",
                ".........",
                ".........",
                "xoooo....",
                ".........",
                "o.......o"}, exact),
         {At("F7")}},
        {"blocks a gap that would give the opponent six when six wins",
         Drawn({"oooo.o...",
                ".........",
                ".........",
                ".........",
                "...xxx...",
                ".........",
                ".........",
                ".........",
                "x.......x"}),
         {At("E1")}},
        {"ignores a gap that would give the opponent six when it does not win",
         Drawn({"oooo.o...",
                ".........",
                ".........",
                ".........",
                "...xxx...",
                ".........",
                ".........",
                ".........",
                "x.......x"}, exact),
         {At("C5"), At("G5")}},
    };
    // clang-format on
    Searcher searcher;
    for (const Case& c : cases) {
        for (const int level : kLevels) {
            const BoardCell move = searcher.Choose(c.position, level);
            EXPECT_TRUE(Contains(c.answers, move))
                << c.name << ", level " << static_cast<int>(level) << ": " << Name(move);
        }
    }
}

// Wins by fours, played out against a defender that blocks every four: each move of the
// winner must be a four (or better), and a five must come.
TEST(Searcher, WinsByFours) {
    const Position fourThreeInOne = Drawn({
        "o.o............",
        "...............",
        "o....o.........",
        "......x........",
        ".......x.......",
        "........x......",
        "...............",
        ".........x.....",
        ".........x.....",
        ".....oxxx......",
        "...............",
        "...............",
        "..............o",
        "...............",
        "o.............o",
    });
    // Only after the four on H9 (answered on I9) does H8 make a four and an open three.
    const Position afterAFour = Drawn(known_boards::kFourFirst);
    for (const Position& start : {fourThreeInOne, afterAFour}) {
        for (const int level : kLevels) {
            Position position = start;
            const Side winner = SideToMove(position);
            Searcher searcher;
            bool won = false;
            for (int turn = 0; turn < 8 && !won; ++turn) {
                const BoardCell move = searcher.Choose(position, level);
                ASSERT_EQ(StoneAt(position, move), kNoSide);
                EXPECT_TRUE(searcher.LastStats().forcedWin) << Name(move);
                won = Contains(FiveCells(position, winner), move);
                position.moves.push_back(move);
                if (!won) {
                    const std::vector<BoardCell> threats = FiveCells(position, winner);
                    ASSERT_FALSE(threats.empty()) << "level " << static_cast<int>(level) << ": "
                                                  << Name(move) << " is no four";
                    position.moves.push_back(threats.front());
                }
            }
            EXPECT_TRUE(won) << "level " << static_cast<int>(level);
        }
    }
}

// Whether the stone on the cell stands in a five under the rule.
bool InFive(const std::vector<Side>& grid, int size, BoardCell cell, FiveRule rule) {
    const auto at = [&](int column, int row) {
        return column >= 1 && column <= size && row >= 1 && row <= size
                   ? grid[(row - 1) * size + column - 1]
                   : kNoSide;
    };
    const Side side = at(cell.column, cell.row);
    for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        int run = 1;
        for (int step = 1; at(cell.column + step * dc, cell.row + step * dr) == side; ++step) {
            ++run;
        }
        for (int step = 1; at(cell.column - step * dc, cell.row - step * dr) == side; ++step) {
            ++run;
        }
        if (rule == FiveRule::kExactlyFive ? run == 5 : run >= 5) {
            return true;
        }
    }
    return false;
}

// Positions from random games on every board size under both five rules, up to the last move
// before a five, some of them with the board full but for a cell or two: the answer is always
// an empty cell of the board.
TEST(Searcher, AlwaysAnswersWithAnEmptyCellOfTheBoard) {
    std::mt19937 random(2024);
    Searcher searcher;
    int positions = 0;
    for (int size = kBoardSizeRange.min; size <= kBoardSizeRange.max; ++size) {
        for (const FiveRule rule : {FiveRule::kFiveOrMore, FiveRule::kExactlyFive}) {
            for (int game = 0; game < 6; ++game) {
                std::vector<Side> grid(static_cast<std::size_t>(size * size), kNoSide);
                Position position{size, {}, {rule, game % 2 == 0}};
                const int length = static_cast<int>(random() % static_cast<unsigned>(size * size));
                while (static_cast<int>(position.moves.size()) < length) {
                    const BoardCell cell{1 + static_cast<int>(random() % size),
                                         1 + static_cast<int>(random() % size)};
                    Side& stone = grid[(cell.row - 1) * size + cell.column - 1];
                    if (stone != kNoSide) {
                        continue;
                    }
                    stone = SideToMove(position);
                    if (InFive(grid, size, cell, rule)) {
                        stone = kNoSide;
                        break;
                    }
                    position.moves.push_back(cell);
                }
                // Every level on some positions; the quick one on all.
                const int level = positions % 16 == 5 ? 3 : positions % 8 == 3 ? 2 : 1;
                ++positions;
                const BoardCell move = searcher.Choose(position, level);
                ASSERT_TRUE(move.column >= 1 && move.column <= size && move.row >= 1 &&
                            move.row <= size && StoneAt(position, move) == kNoSide)
                    << "size " << size << ", " << position.moves.size() << " stones, level "
                    << static_cast<int>(level) << ": " << Name(move);
            }
        }
    }
}

// A few positions with a real choice to make, from the middle of games.
std::vector<Position> MiddleGames() {
    return {
        {19,
         {At("J10"), At("K11"), At("K10"), At("I10"), At("J11"), At("J9"), At("L9"), At("I12"),
          At("L11"), At("M12")},
         {}},
        {15,
         {At("H8"), At("I9"), At("I8"), At("G8"), At("H9"), At("H7"), At("G10"), At("J8"),
          At("F11"), At("E12"), At("I10")},
         {}},
        {15,
         {At("H8"), At("I9"), At("I8"), At("G8"), At("H9"), At("H7"), At("G10"), At("J8"),
          At("F11"), At("E12"), At("I10")},
         {FiveRule::kExactlyFive, false}},
    };
}

// The same position gets the same move, searched the same way, from a new searcher and from
// one that has searched other positions, sizes and rules before.
TEST(Searcher, RepeatsItsChoiceExactly) {
    const std::vector<Position> positions = MiddleGames();
    Searcher used;
    for (const int level : kLevels) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            Searcher fresh;
            const BoardCell expected = fresh.Choose(positions[i], level);
            const std::uint64_t nodes = fresh.LastStats().nodes;
            used.Choose(positions[(i + 1) % positions.size()], 3);
            EXPECT_EQ(used.Choose(positions[i], level), expected)
                << "position " << i << ", level " << static_cast<int>(level);
            EXPECT_EQ(used.LastStats().nodes, nodes);
            EXPECT_EQ(fresh.Choose(positions[i], level), expected);
        }
    }
}

// Every phase of a move counts against one bound, whatever the position asks of it: the time a
// move may take rests on it.
TEST(Searcher, NeverVisitsMorePositionsThanItsPlanAllows) {
    std::vector<Position> positions = MiddleGames();
    // Where Velmistr's main search runs to its limit and the final check still runs.
    Position full{15, {}, {}};
    for (const char* cell :
         {"K5", "H6", "J5", "K7", "K4", "I6", "K6", "I5", "I4", "H3", "K3", "K2", "H4", "J4"}) {
        full.moves.push_back(At(cell));
    }
    positions.push_back(full);
    Searcher searcher;
    for (const int level : kLevels) {
        for (const Position& position : positions) {
            searcher.Choose(position, level);
            const SearchStats& stats = searcher.LastStats();
            EXPECT_LE(stats.nodes, search::MoveNodeBound(search::PlanOfLevel(level)))
                << "level " << level;
            const NodeProfile& p = stats.profile;
            EXPECT_EQ(p.mainSearch + p.leafThreats + p.rootThreats + p.safetyCheck, stats.nodes);
        }
    }
}

TEST(Searcher, StopsAtOnceWhenAsked) {
    const Position position = MiddleGames().front();
    Searcher searcher;
    const std::atomic<bool> raised{true};
    const BoardCell move = searcher.Choose(position, 3, &raised);
    EXPECT_LE(searcher.LastStats().nodes, 1u);
    EXPECT_EQ(StoneAt(position, move), kNoSide);

    // Raised from another thread while the search runs: the search ends with some empty cell.
    std::atomic<bool> stop{false};
    BoardCell answer;
    std::thread thinker([&] { answer = searcher.Choose(position, 3, &stop); });
    stop = true;
    thinker.join();
    EXPECT_EQ(StoneAt(position, answer), kNoSide);
    EXPECT_GE(answer.column, 1);
    EXPECT_LE(answer.column, position.boardSize);
}

// A caller's time cap (a tournament manager's time per move) ends the search where it stands,
// and the move is still a sound one: with no time at all, a four is blocked and the answer to a
// middle game stays beside the stones.
TEST(Searcher, AnswersSoundlyWhenItsTimeIsUp) {
    Searcher searcher;
    const Position four = Drawn({"x.......x", ".........", ".........", ".........", "xoooo....",
                                 ".........", ".........", ".........", "x........"});
    EXPECT_EQ(searcher.Choose(four, 3, nullptr, std::chrono::milliseconds(0)), At("F5"));

    const Position position = MiddleGames().front();
    const BoardCell answer = searcher.Choose(position, 3, nullptr, std::chrono::milliseconds(0));
    EXPECT_EQ(StoneAt(position, answer), kNoSide);
    const bool besideAStone =
        std::any_of(position.moves.begin(), position.moves.end(), [&](BoardCell stone) {
            return std::max(std::abs(stone.column - answer.column),
                            std::abs(stone.row - answer.row)) <= 2;
        });
    EXPECT_TRUE(besideAStone) << Name(answer);
}

// Moves as the match program writes them: "h8 i9 ...", column letter and row, crosses first.
Position Played(int boardSize, std::string_view moves) {
    Position position{boardSize, {}, {}};
    std::istringstream words{std::string(moves)};
    for (std::string word; words >> word;) {
        position.moves.push_back({word[0] - 'a' + 1, std::stoi(word.substr(1))});
    }
    return position;
}

// Positions from the match program's games against the previous Mistr (the build before the
// search spent its nodes where they win), where that Mistr missed a win by threes of its own
// or walked into the opponent's: Mistr now keeps the win, or leaves the opponent none that
// the solver finds with a large budget.
TEST(Searcher, GetsRightTheWinsByThreesThePreviousMistrMissed) {
    struct Case {
        const char* moves;
        const char* previousMove;
        bool ownWin;  // else the opponent's, after a move
    };
    const Case cases[] = {
        {"e11 k9 g9 k10 e9 k11 k12 h8 d9 f9 e10 e12 e7 e8", "g12", true},
        {"h9 k10 f7 k8 f9 i10", "h11", true},
        {"f8 h11 e8 i11 e9 j11 g11 d8 e7 e10 e5 e6 g7 h6 c11 d10 g9 k11 l11 h10 c5 d6 g10 g8 "
         "g12 g13",
         "f9", true},
        {"h5 g6 k9 h4 i9 g4 f4 e6 g5 f5 d7 g3 i5 e3 d3 j4 h3 j5 k4 i8 h7 e5 e7 h9 j8 f7 g8 f6 h6 "
         "i7 f9 e10",
         "g7", true},
        {"f6 i6 h7 i8 f8 i7 i9", "h10", false},
        {"f8 h11 e8 i10 e7 g12 j9", "g11", false},
        {"j6 g10 h10 h11 i12 f11 i11 g9 g11 f12", "f10", false},
        {"k11 i6 j8 h7 j11 i7 i11 h11 i9 g8 j5 j7 k7 h10", "g7", false},
    };
    constexpr ForcedWinBudget kLarge{.nodes = 300'000, .maxMoves = 20, .maxThrees = 4};
    Searcher searcher;
    ForcedWinSolver solver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        const Position position = Played(15, c.moves);
        const Side me = SideToMove(position);
        const Side other = GameEngine::Protihrac(me);
        Position afterPrevious = position;
        afterPrevious.moves.push_back(Played(15, c.previousMove).moves.front());
        Position after = position;
        after.moves.push_back(searcher.Choose(position, 3));
        if (c.ownWin) {
            const ForcedWin win = solver.Solve(position, me, ThreatKind::kFoursAndThrees, kLarge);
            ASSERT_TRUE(win.Found());
            EXPECT_GT(win.threes, 0);
            EXPECT_FALSE(
                solver.WinsWhateverTheAnswer(afterPrevious, ThreatKind::kFoursAndThrees, kLarge))
                << "the previous Mistr's move, which let the win go";
            EXPECT_TRUE(after.moves.back() == win.line.front() ||
                        solver.WinsWhateverTheAnswer(after, ThreatKind::kFoursAndThrees, kLarge))
                << Name(after.moves.back());
        } else {
            const ForcedWin allowed =
                solver.Solve(afterPrevious, other, ThreatKind::kFoursAndThrees, kLarge);
            ASSERT_TRUE(allowed.Found()) << "the previous Mistr's move, which let a win in";
            EXPECT_GT(allowed.threes, 0);
            EXPECT_FALSE(solver.Solve(after, other, ThreatKind::kFoursAndThrees, kLarge).Found())
                << Name(after.moves.back());
        }
    }
}

// Another program's time for the move sets the budget: the same time, the same move, within
// the positions the time allows; a time that allows the level's whole budget plays the
// level's own move.
TEST(Searcher, SetsItsBudgetFromAMoveTime) {
    using std::chrono::milliseconds;
    constexpr milliseconds kNoCap{std::chrono::hours(1)};
    constexpr milliseconds kShort{20};
    const Position position = MiddleGames().front();
    Searcher searcher;
    for (const int level : {3, 4}) {
        SCOPED_TRACE(level);
        const BoardCell timed = searcher.Choose(position, level, nullptr, kNoCap, kShort);
        const std::uint64_t nodes = searcher.LastStats().nodes;
        EXPECT_LE(nodes, static_cast<std::uint64_t>(kShort.count()) * 300 + 2'000);
        EXPECT_EQ(searcher.Choose(position, level, nullptr, kNoCap, kShort), timed);
        EXPECT_EQ(searcher.LastStats().nodes, nodes);
        const BoardCell untimed = searcher.Choose(position, level);
        EXPECT_EQ(searcher.Choose(position, level, nullptr, kNoCap, milliseconds(60'000)), untimed);
    }
}

TEST(Searcher, MakesTheBestOfAPositionItCannotUseAsGiven) {
    Searcher searcher;
    // A size outside 5..26 is brought into range: the first stone goes to the middle.
    EXPECT_EQ(searcher.Choose({3, {}, {}}, 2), (BoardCell{3, 3}));
    EXPECT_EQ(searcher.Choose({40, {}, {}}, 2), (BoardCell{13, 13}));

    // Moves off the board or onto a stone are left out: a cross on D4 alone, which the circle
    // answers close by.
    const Position stray{7, {{0, 4}, At("D4"), At("D4"), {8, 1}, {3, 0}}, {}};
    const BoardCell answer = searcher.Choose(stray, 2);
    EXPECT_NE(answer, At("D4"));
    EXPECT_LE(std::max(std::abs(answer.column - 4), std::abs(answer.row - 4)), 2) << Name(answer);

    // Nothing left to play: the middle, as the designed computer answers.
    Position full{5, {}, {FiveRule::kFiveOrMore, false}};
    for (int column = 1; column <= 5; ++column) {
        for (int row = 1; row <= 5; ++row) {
            full.moves.push_back({column, row});
        }
    }
    EXPECT_EQ(searcher.Choose(full, 3), (BoardCell{3, 3}));
}

}  // namespace
}  // namespace zeltrin
