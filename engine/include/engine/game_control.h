#pragma once

#include <cstdint>
#include <optional>

#include "engine/game_engine.h"

namespace zeltrin {

// The kind of game: who plays which side.
enum class GameKind : std::uint8_t {
    kAgainstComputer,  // the person has the crosses, the computer answers every press
    kTwoPlayers,       // each press plays the side to move
    kComputerAlone,    // presses do nothing; a new game is played through at once
};

// The rules by which presses and new games become moves, without any window: the main window
// and the tests drive the engine through these.
class GameControl {
  public:
    explicit GameControl(GameEngine& engine) : engine_(engine) {}

    // A press on the cell (column, row). An occupied cell, a cell off the board, a decided game
    // or a game of the computer alone ignore the press. Returns whether a stone was played.
    bool Press(GameKind kind, int aggressiveness, int column, int row);

    // A press at pixel (x, y) of a board drawn with cells of cellSize pixels (cellSize >= 1).
    // The board's closing grid line lies past the last cell and is ignored.
    bool PressAt(GameKind kind, int aggressiveness, int cellSize, int x, int y);

    // The computer plays both sides from the current position until the game is decided.
    void PlayComputerAloneGame(int aggressiveness);

    // A game just opened from a file, as far as it was played. Against the computer the person
    // has the crosses, so a game left with the circle to move goes on with the computer's
    // answer; with two players, or the computer alone, the game is only shown. Returns whether
    // the computer answered.
    bool ContinueOpenedGame(GameKind kind, int aggressiveness);

    // Takes moves back and returns how many: against the computer a whole turn (its answer and
    // the person's move before it, or the person's move alone when it ended the game), so that
    // the person is to move again; otherwise the last move. A decided game is open again.
    // Nothing happens on an empty board or before any game.
    int TakeBack(GameKind kind);

    // The cell the computer would play for the side to move, leaving the game exactly as it
    // was. Nothing when the game is decided, before any game, or when the computer plays alone.
    std::optional<BoardCell> Hint(GameKind kind, int aggressiveness) const;

  private:
    GameEngine& engine_;
};

}  // namespace zeltrin
