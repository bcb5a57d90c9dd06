#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_engine.h"

namespace zeltrin {

inline std::string CellName(BoardCell cell) {
    return static_cast<char>('@' + cell.column) + std::to_string(cell.row);
}

// Hears everything the engine reports, and keeps what the main window shows of it: the stones,
// the move list as the window writes it ("X J10", "X vyhrál!", "remíza"), whether a five blinks.
// Like the window, it knows whether it listed a result after the last move, and a take back removes
// that line too.
class RecordingListener final : public GameListener {
  public:
    struct Stone {
        int column;
        int row;
        Side side;
        friend bool operator==(const Stone&, const Stone&) = default;
    };

    // A new game: the window also stops the blinking and draws an empty board.
    void GameStarted() override {
        lines.clear();
        ++clears;
        shown = {};
        blinking = false;
        listedResult = GameResult::kOpen;
    }
    void MovePlayed(Side side, BoardCell cell) override {
        stones.push_back({cell.column, cell.row, side});
        shown[cell.column][cell.row] = side;
        lines.push_back(GameEngine::PlayerSymbols[side] + std::string(" ") + CellName(cell));
    }
    void GameDecided(GameResult result) override {
        lines.emplace_back(result == GameResult::kDrawn      ? "remíza"
                           : result == GameResult::kCrossWon ? "X vyhrál!"
                                                             : "0 vyhrál!");
        listedResult = result;
        if (result == GameResult::kCrossWon || result == GameResult::kCircleWon) {
            ++blinks;
            blinking = true;
        }
    }
    void MoveTakenBack(Side side, BoardCell cell) override {
        if (blinking) {
            ++blinkStops;
            blinking = false;
        }
        erased.push_back(cell);
        const std::size_t count = listedResult == GameResult::kOpen ? 1 : 2;
        if (shown[cell.column][cell.row] != side || count > lines.size()) {
            ++badTakeBacks;
        }
        shown[cell.column][cell.row] = kNoSide;
        lines.resize(lines.size() - std::min(count, lines.size()));
        listedResult = GameResult::kOpen;
    }

    std::vector<Stone> stones;
    std::vector<std::string> lines;
    std::vector<BoardCell> erased;
    int clears = 0;
    int blinks = 0;
    int blinkStops = 0;
    // Take backs of a stone the window does not show, or of more lines than the list holds.
    int badTakeBacks = 0;
    bool blinking = false;
    GameResult listedResult = GameResult::kOpen;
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
