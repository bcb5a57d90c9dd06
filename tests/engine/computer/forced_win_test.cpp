#include "computer/forced_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_engine.h"
#include "played_moves.h"

namespace zeltrin {
namespace {

std::string Names(const std::vector<BoardCell>& cells) {
    std::string names;
    for (const BoardCell cell : cells) {
        if (!names.empty()) {
            names += ' ';
        }
        names += static_cast<char>('a' + cell.column - 1);
        names += std::to_string(cell.row);
    }
    return names;
}

// The board as plainly as it can be written, to check the solver's lines by other means: a grid,
// and fives found by counting stones in a row (five or more win).
class PlainBoard {
  public:
    explicit PlainBoard(const Position& position)
        : size_(position.boardSize), cells_(static_cast<std::size_t>(size_ * size_), kNoSide) {
        for (const BoardCell move : position.moves) {
            Play(move);
        }
    }

    Side ToMove() const { return toMove_; }
    bool IsEmpty(BoardCell cell) const { return At(cell.column, cell.row) == kNoSide; }
    void Play(BoardCell cell) {
        cells_[Index(cell)] = toMove_;
        toMove_ = GameEngine::Protihrac(toMove_);
    }
    void Undo(BoardCell cell) {
        cells_[Index(cell)] = kNoSide;
        toMove_ = GameEngine::Protihrac(toMove_);
    }
    void Pass() { toMove_ = GameEngine::Protihrac(toMove_); }

    // The empty cells where a stone of the side makes five.
    std::vector<BoardCell> FiveCells(Side side) const {
        std::vector<BoardCell> cells;
        for (int row = 1; row <= size_; ++row) {
            for (int column = 1; column <= size_; ++column) {
                if (At(column, row) == kNoSide && MakesFive(column, row, side)) {
                    cells.push_back({column, row});
                }
            }
        }
        return cells;
    }

    // Whether the side to move wins by fours alone in at most `moves` moves (its five counted):
    // every four tried, every forced answer played, a counter-four of the defender blocked.
    bool WinsByFours(int moves) {
        const Side me = toMove_;
        const Side other = GameEngine::Protihrac(me);
        if (!FiveCells(me).empty()) {
            return true;
        }
        const std::vector<BoardCell> threats = FiveCells(other);
        if (threats.size() >= 2 || moves <= 1) {
            return false;
        }
        std::vector<BoardCell> tries = threats;
        if (tries.empty()) {
            for (int row = 1; row <= size_; ++row) {
                for (int column = 1; column <= size_; ++column) {
                    if (At(column, row) == kNoSide && MakesFour(column, row, me)) {
                        tries.push_back({column, row});
                    }
                }
            }
        }
        for (const BoardCell cell : tries) {
            if (!IsEmpty(cell)) {
                continue;
            }
            Play(cell);
            const std::vector<BoardCell> fives = FiveCells(me);
            bool win = false;
            if (fives.size() >= 2) {
                win = true;
            } else if (fives.size() == 1) {
                Play(fives.front());
                win = WinsByFours(moves - 1);
                Undo(fives.front());
            }
            Undo(cell);
            if (win) {
                return true;
            }
        }
        return false;
    }

  private:
    int Index(BoardCell cell) const { return (cell.row - 1) * size_ + cell.column - 1; }
    Side At(int column, int row) const {
        return column >= 1 && column <= size_ && row >= 1 && row <= size_
                   ? cells_[static_cast<std::size_t>((row - 1) * size_ + column - 1)]
                   : kNoSide;
    }
    // Whether a stone of the side there would leave a cell that makes five: one of the cells
    // within four of it along its lines.
    bool MakesFour(int column, int row, Side side) {
        cells_[Index({column, row})] = side;
        bool four = false;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
            for (int step = -4; step <= 4 && !four; ++step) {
                const int c = column + step * dc;
                const int r = row + step * dr;
                four = step != 0 && c >= 1 && c <= size_ && r >= 1 && r <= size_ &&
                       At(c, r) == kNoSide && MakesFive(c, r, side);
            }
        }
        cells_[Index({column, row})] = kNoSide;
        return four;
    }
    bool MakesFive(int column, int row, Side side) const {
        for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
            int run = 1;
            while (At(column + run * dc, row + run * dr) == side && run < 6) {
                ++run;
            }
            int back = 1;
            while (At(column - back * dc, row - back * dr) == side && back < 6) {
                ++back;
            }
            if (run + back - 1 >= 5) {
                return true;
            }
        }
        return false;
    }

    int size_;
    std::vector<Side> cells_;
    Side toMove_ = kCross;
};

// Plays the line out on a plain board: the winner's moves and the answers alternate, every
// answer to a four is its block, every winner's move is a four (or, where threes are allowed, a
// four or a quiet move the plain board cannot judge), a four of the loser is blocked at once,
// and the last move makes five. Returns what is wrong, or nothing.
std::optional<std::string> FaultOfLine(PlainBoard board, Side winner,
                                       const std::vector<BoardCell>& line, bool threesAllowed) {
    if (board.ToMove() != winner) {
        board.Pass();
    }
    const Side loser = GameEngine::Protihrac(winner);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const BoardCell cell = line[i];
        if (!board.IsEmpty(cell)) {
            return "move " + std::to_string(i + 1) + " onto a stone";
        }
        const bool winnersMove = i % 2 == 0;
        const std::vector<BoardCell> mine = board.FiveCells(winnersMove ? winner : loser);
        const std::vector<BoardCell> theirs = board.FiveCells(winnersMove ? loser : winner);
        const auto contains = [](const std::vector<BoardCell>& cells, BoardCell c) {
            return std::find(cells.begin(), cells.end(), c) != cells.end();
        };
        if (winnersMove && i + 1 == line.size()) {
            return contains(mine, cell) ? std::nullopt
                                        : std::optional<std::string>("the last move makes no five");
        }
        if (winnersMove && !mine.empty()) {
            return "move " + std::to_string(i + 1) + " passes by a five";
        }
        if (!theirs.empty() && !contains(theirs, cell)) {
            return "move " + std::to_string(i + 1) + " leaves a four unblocked";
        }
        board.Play(cell);
        if (winnersMove && !threesAllowed && theirs.empty() && board.FiveCells(winner).empty()) {
            return "move " + std::to_string(i + 1) + " is no four";
        }
    }
    return "the line ends without a five";
}

struct Known {
    const char* name;
    int boardSize;
    std::string_view moves;
    ThreatKind kind;
    int length;  // of the line, the five included; 0: no win
};

// Positions from games of the searching levels, each with the shortest win it holds for the
// side to move, and hand-made ones: a double three, a defender's counter-fours, a quiet game.
const Known kKnown[] = {
    {"a win by fours in 5", 15, "h5 i10 h6 h7 i5 f5 g6 i6 g7 f8 j5 k5 j3 i4", ThreatKind::kFours,
     5},
    // The first four a search meets here, D7, wins too, but in 9.
    {"a win by fours in 7", 15, "i6 i11 f7 k11 f9 j11 h11 i12 g8 h7 f8 f6 e8 l11 m11 h8 e9 i9",
     ThreatKind::kFours, 7},
    {"a win by fours in 9", 15, "i7 e10 j10 f11 k9 g12 d9 j8 i9 h8 i8 i10 j9 h9 k7 h13 i14 h7",
     ThreatKind::kFours, 9},
    {"a win by fours in 15", 15, "h7 i11 e6 h11 g11 i10 g8 h10 f7 d5 f9 e10 g9 g7 f10 f11",
     ThreatKind::kFours, 15},
    {"no win by fours where only threes win", 15, "h5 i10 h6 h7 i5 f5 g6 i6 g7 f8 j5 k5",
     ThreatKind::kFours, 0},
    {"a win by threes in 7", 15, "h5 i10 h6 h7 i5 f5 g6 i6 g7 f8 j5 k5",
     ThreatKind::kFoursAndThrees, 7},
    // Two open threes in one stone, H8: the crosses F8 G8 and H6 H7, the circles far away.
    {"a double three", 15, "f8 a1 g8 o1 h6 a15 h7 o15", ThreatKind::kFoursAndThrees, 5},
    // The same, and the circles' four and open three in one stone (F12) answer it.
    {"a double three refuted by a counter-four", 15, "f8 c12 g8 d12 h6 e12 h7 f13 b12 f14",
     ThreatKind::kFoursAndThrees, 0},
    // The four-three on G8 (the crosses D8-F8, closed by the circle on C8, and G9 G10), but the
    // block on H8 makes the circles' H8-H11 a four (closed by the cross on H12), which the
    // crosses must answer on H7: the open three is then blocked.
    {"a four-three refuted by the block's counter-four", 15,
     "d8 c8 e8 h9 f8 h10 g9 h11 g10 a1 h12 o1", ThreatKind::kFours, 0},
    {"no win in a quiet position", 15, "h8 i9 g9 h10 j8 g10", ThreatKind::kFoursAndThrees, 0},
};

TEST(ForcedWinSolver, ProvesTheShortestWinOfKnownPositionsAndNoFalseOne) {
    ForcedWinSolver solver;
    for (const Known& known : kKnown) {
        const Position position = PlayedMoves(known.boardSize, known.moves);
        const PlainBoard board(position);
        const Side toMove = board.ToMove();
        const ForcedWin win = solver.Solve(position, toMove, known.kind);
        if (known.length == 0) {
            EXPECT_FALSE(win.Found()) << known.name << ": " << Names(win.line);
            PlainBoard plain = board;
            EXPECT_FALSE(known.kind == ThreatKind::kFours && plain.WinsByFours(12)) << known.name;
            continue;
        }
        ASSERT_TRUE(win.Found()) << known.name;
        EXPECT_EQ(win.winner, toMove) << known.name;
        EXPECT_EQ(static_cast<int>(win.line.size()), known.length)
            << known.name << ": " << Names(win.line);
        const bool threes = known.kind == ThreatKind::kFoursAndThrees;
        EXPECT_EQ(FaultOfLine(board, toMove, win.line, threes), std::nullopt)
            << known.name << ": " << Names(win.line);
        EXPECT_EQ(win.threes > 0, threes) << known.name;
        if (!threes) {
            PlainBoard plain = board;
            EXPECT_TRUE(plain.WinsByFours(win.WinnerMoves())) << known.name;
            EXPECT_FALSE(plain.WinsByFours(win.WinnerMoves() - 1)) << known.name << ": shorter";
        }
    }
}

// What the side not to move threatens: the circle's four-three on G8 stands whoever is to move;
// the cross, to move, has nothing.
TEST(ForcedWinSolver, TellsWhatTheSideNotToMoveThreatens) {
    const Position position = PlayedMoves(15, "c8 d8 a1 e8 o1 f8 a15 g9 o15 g10");
    ForcedWinSolver solver;
    const ForcedWin threat = solver.Solve(position, kCircle, ThreatKind::kFours);
    ASSERT_TRUE(threat.Found());
    EXPECT_EQ(threat.winner, kCircle);
    EXPECT_EQ(threat.line.front(), (BoardCell{7, 8}));
    EXPECT_EQ(FaultOfLine(PlainBoard(position), kCircle, threat.line, false), std::nullopt);
    EXPECT_FALSE(solver.Solve(position, kCross, ThreatKind::kFoursAndThrees).Found());
    // Given the move, the circles win at once.
    Position circlesToMove = position;
    circlesToMove.moves.push_back({14, 14});
    EXPECT_EQ(solver.Solve(circlesToMove, kCircle, ThreatKind::kFours).line, threat.line);
}

// Too small a budget, or a stop, finds nothing, and says no more than that; the same question
// gets the same answer, searched the same way, every time.
TEST(ForcedWinSolver, FindsNothingBeyondItsBudgetAndRepeatsExactly) {
    const Position position = PlayedMoves(15, kKnown[3].moves);
    ForcedWinSolver solver;
    EXPECT_FALSE(solver.Solve(position, kCross, ThreatKind::kFours, {.nodes = 20}).Found());
    EXPECT_FALSE(
        solver.Solve(position, kCross, ThreatKind::kFours, {.nodes = 100'000, .maxMoves = 6})
            .Found());
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(solver.Solve(position, kCross, ThreatKind::kFours, {}, &stop).Found());

    const ForcedWin first = solver.Solve(position, kCross, ThreatKind::kFours);
    ForcedWinSolver other;
    other.Solve(PlayedMoves(15, kKnown[1].moves), kCircle, ThreatKind::kFoursAndThrees);
    const ForcedWin again = other.Solve(position, kCross, ThreatKind::kFours);
    EXPECT_EQ(again.line, first.line);
    EXPECT_EQ(again.nodes, first.nodes);
}

}  // namespace
}  // namespace zeltrin
