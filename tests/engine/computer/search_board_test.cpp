#include "search_board.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace zeltrin::search {
namespace {

// Everything the search reads of a board, for comparing two boards whole.
struct Snapshot {
    Side sideToMove;
    std::uint64_t hash;
    std::array<std::int32_t, 2> potential;
    std::vector<int> cells;  // per board cell: the stone, and each side's flags and score
    std::vector<std::vector<int>> sets;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(const SearchBoard& board) {
    Snapshot snapshot{board.SideToMove(),
                      board.Hash(),
                      {board.Potential(kCross), board.Potential(kCircle)},
                      {},
                      {}};
    for (int cell = board.FirstCell(); cell <= board.LastCell(); ++cell) {
        if (!board.OnBoard(cell)) {
            continue;
        }
        snapshot.cells.push_back(board.At(cell));
        for (const Side side : {kCross, kCircle}) {
            snapshot.cells.push_back(board.ThreatAt(side, cell).flags);
            snapshot.cells.push_back(board.ThreatAt(side, cell).score);
        }
    }
    for (const Side side : {kCross, kCircle}) {
        for (int set = 0; set < kThreatSetCount; ++set) {
            std::vector<int> members;
            board.Threats(side, static_cast<ThreatSet>(set)).ForEach([&](int cell) {
                members.push_back(cell);
            });
            EXPECT_EQ(static_cast<int>(members.size()),
                      board.Threats(side, static_cast<ThreatSet>(set)).Size());
            snapshot.sets.push_back(members);
        }
    }
    // The cells near the stones, as a scan of the board finds them.
    std::vector<int> near;
    std::vector<int> scanned;
    board.CellsNearStones().ForEach([&](int cell) { near.push_back(cell); });
    for (int cell = board.FirstCell(); cell <= board.LastCell(); ++cell) {
        if (board.OnBoard(cell) && board.IsEmpty(cell) && board.StonesNear(cell) > 0) {
            scanned.push_back(cell);
        }
    }
    EXPECT_EQ(near, scanned);
    EXPECT_EQ(static_cast<int>(near.size()), board.CellsNearStones().Size());
    snapshot.sets.push_back(near);
    return snapshot;
}

// A board built from nothing with the stones, played in order.
Snapshot Rebuilt(int size, FiveRule rule, const std::vector<int>& stones) {
    SearchBoard board;
    board.Reset(size, rule);
    for (const int cell : stones) {
        board.Play(cell);
    }
    return Take(board);
}

// Moves and take backs in a random order must leave exactly the tables a fresh board gets from
// the stones that remain: every update is undone to the last bit.
TEST(SearchBoard, PlayAndUndoKeepTheTablesOfAFreshBoard) {
    std::mt19937 random(12345);
    for (const FiveRule rule : {FiveRule::kFiveOrMore, FiveRule::kExactlyFive}) {
        for (const int size : {5, 9, 19, 26}) {
            SearchBoard board;
            // A board of another size before, so that nothing of it may linger.
            board.Reset(26 - size + 5, rule);
            board.Play(CellIndex(3, 3));
            board.Reset(size, rule);
            std::vector<int> stones;
            for (int step = 0; step < 3 * size * size; ++step) {
                const bool undo = !stones.empty() && (board.Full() || random() % 3 == 0);
                if (undo) {
                    board.Undo();
                    stones.pop_back();
                } else {
                    int cell = kNoCell;
                    do {
                        const int column = 1 + static_cast<int>(random() % size);
                        const int row = 1 + static_cast<int>(random() % size);
                        cell = CellIndex(column, row);
                    } while (!board.IsEmpty(cell));
                    board.Play(cell);
                    stones.push_back(cell);
                }
                if (step % 7 == 0 || board.Full()) {
                    ASSERT_EQ(Take(board), Rebuilt(size, rule, stones))
                        << "size " << size << " step " << step;
                }
            }
        }
    }
}

TEST(SearchBoard, KnowsTheThreatsOfALine) {
    SearchBoard board;
    board.Reset(15, FiveRule::kFiveOrMore);
    // Crosses on E8, F8, G8 with the circles far away: an open three.
    for (const BoardCell cell :
         {BoardCell{5, 8}, {1, 1}, BoardCell{6, 8}, {15, 15}, BoardCell{7, 8}, {1, 15}}) {
        board.Play(CellIndex(cell.column, cell.row));
    }
    const auto members = [&](ThreatSet set) {
        std::vector<BoardCell> cells;
        board.Threats(kCross, set).ForEach([&](int cell) { cells.push_back(CellOf(cell)); });
        return cells;
    };
    EXPECT_TRUE(members(kFiveCells).empty());
    // D8 and H8 make an open four; C8 and I8 a four with a gap.
    EXPECT_EQ(members(kFlexFourCells), (std::vector<BoardCell>{{4, 8}, {8, 8}}));
    EXPECT_EQ(members(kFourCells), (std::vector<BoardCell>{{3, 8}, {4, 8}, {8, 8}, {9, 8}}));
    EXPECT_EQ(board.SideToMove(), kCross);
    EXPECT_GT(board.Potential(kCross), board.Potential(kCircle));
}

}  // namespace
}  // namespace zeltrin::search
