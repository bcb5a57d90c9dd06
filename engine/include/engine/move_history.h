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
//
// The whole line of a game, its moves taken back included, can be taken (Line) before a new game
// replaces it, and set up again on a new game of its size (Restore): every move played as it
// was, through the engine, so the board, the result and the winning five are the game's own.
class MoveHistory {
  public:
    // The engine must outlive the history.
    explicit MoveHistory(GameEngine& engine) : engine_(engine) {}

    // Takes a turn back through the control's rules and keeps its moves. Returns how many moves
    // went.
    int TakeBack(GameControl& control, GameKind kind);
    // Plays the next kept turn again, by the control's sides; returns how many moves it played
    // (none when nothing is kept, or the kept moves no longer continue the game on the board).
    int Replay(const GameControl& control, GameKind kind);
    // Everything back to where the person made the first move, and everything kept played again.
    int TakeBackAll(GameControl& control, GameKind kind);
    int ReplayAll(const GameControl& control, GameKind kind);
    // The same with the person on the crosses.
    int Replay(GameKind kind) { return Replay(GameControl(engine_), kind); }
    int ReplayAll(GameKind kind) { return ReplayAll(GameControl(engine_), kind); }

    // A game as a line of moves: its board size, every move it had, and how many of them stood
    // on the board (the rest were taken back).
    struct Line {
        int boardSize = 0;
        std::vector<BoardCell> moves;
        std::size_t onBoard = 0;
        friend bool operator==(const Line&, const Line&) = default;
    };
    // The game on the board with what was taken back of it.
    Line Whole() const;
    // Plays the line's moves that stood on the board onto the engine's board, which must be a
    // new game of its size, and keeps the rest to be played again. Returns whether every move
    // could be played (a line of another game leaves what could be).
    bool Restore(const Line& line);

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
