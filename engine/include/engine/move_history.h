#pragma once

#include <vector>

#include "engine/game_control.h"
#include "engine/game_engine.h"

namespace zeltrin {

// The moves taken back, kept so that they can be played again: with take back it steps through
// a game in both directions, one turn at a time, an opened game as well as a played one.
//
// A turn is what taking back removes: against the computer the person's move together with the
// computer's answer (or the person's move alone when it decided the game), otherwise one move.
// Playing a turn again plays the moves as they were recorded, the computer's answer included;
// nothing is chosen anew, so no random number is drawn.
//
// The kept moves hold only while the game on the board is the one they continue. Any other move
// (a press, a key, the computer's move) makes them stale, and they are dropped when next asked
// for; a new game or an opened game must drop them with Forget, as it can begin from the same
// empty board.
class MoveHistory {
  public:
    // The engine must outlive the history.
    explicit MoveHistory(GameEngine& engine) : engine_(engine) {}

    // Takes a turn back through the control's rules and keeps its moves. Returns how many moves
    // went.
    int TakeBack(GameControl& control, GameKind kind);
    // Plays the next kept turn again; returns how many moves it played (none when nothing is
    // kept, or the kept moves no longer continue the game on the board).
    int Replay(GameKind kind);
    // Everything back to the empty board, and everything kept played again.
    int TakeBackAll(GameControl& control, GameKind kind);
    int ReplayAll(GameKind kind);

    // Whether Replay would play a move.
    bool CanReplay() const { return Continues() && onBoard_ < line_.size(); }
    // Drops the kept moves.
    void Forget();

  private:
    // Whether the moves on the board are the first onBoard_ moves of the kept line.
    bool Continues() const;

    GameEngine& engine_;
    // The whole line of the game: the moves on the board, then the moves taken back, in the
    // order they were played.
    std::vector<BoardCell> line_;
    std::size_t onBoard_ = 0;
    int boardSize_ = 0;
};

}  // namespace zeltrin
