#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_engine.h"

namespace zeltrin {

// Remembers everything the engine asks a window to do, and what the window would show.
class RecordingListener final : public MoveListener {
  public:
    struct Stone {
        int column;
        int row;
        Side side;
        friend bool operator==(const Stone&, const Stone&) = default;
    };

    void Oznac(int column, int row, Side side) override {
        stones.push_back({column, row, side});
        shown[column][row] = side;
    }
    void AppendMoveLine(std::string_view line) override { lines.emplace_back(line); }
    // A new game: the window also stops the blinking and draws an empty board.
    void ClearMoveList() override {
        lines.clear();
        ++clears;
        shown = {};
        blinking = false;
    }
    void StartBlinking() override {
        ++blinks;
        blinking = true;
    }
    void EraseStone(int column, int row) override {
        erased.push_back({column, row});
        shown[column][row] = kNoSide;
    }
    void RemoveMoveLines(int count) override {
        if (count < 1 || static_cast<std::size_t>(count) > lines.size()) {
            ++badRemovals;
            return;
        }
        lines.resize(lines.size() - static_cast<std::size_t>(count));
    }
    void StopBlinking() override {
        ++blinkStops;
        blinking = false;
    }

    std::vector<Stone> stones;
    std::vector<std::string> lines;
    std::vector<BoardCell> erased;
    int clears = 0;
    int blinks = 0;
    int blinkStops = 0;
    int badRemovals = 0;  // removals of no line or of more lines than the list holds
    bool blinking = false;
    // The side drawn on each cell since the last new game.
    std::array<std::array<Side, kMaxBoardSize + 1>, kMaxBoardSize + 1> shown{};
};

// "J10" -> column 10, row 10: how the move list names a cell.
inline BoardCell CellNamed(std::string_view name) {
    BoardCell cell{name[0] - '@', 0};
    for (char digit : name.substr(1)) {
        cell.row = cell.row * 10 + (digit - '0');
    }
    return cell;
}

inline std::string CellName(BoardCell cell) {
    return static_cast<char>('@' + cell.column) + std::to_string(cell.row);
}

// Plays the named cells in turn for whichever side is to move; false if one was refused.
inline bool PlayNamed(GameEngine& engine, const std::vector<std::string_view>& cells) {
    for (std::string_view name : cells) {
        const BoardCell cell = CellNamed(name);
        if (!engine.Tahni(cell.column, cell.row)) {
            return false;
        }
    }
    return true;
}

}  // namespace zeltrin
