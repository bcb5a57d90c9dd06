#pragma once

#include <cstdint>
#include <optional>

#include "engine/game_engine.h"

namespace zeltrin {

// The kind of game: who plays which side.
enum class GameKind : std::uint8_t {
    kAgainstComputer,  // a person against the computer, which answers every press
    kTwoPlayers,       // each press plays the side to move
    kComputerAlone,    // presses do nothing; a new game is played through at once
};

// The computer's side of a game, as a chess program's player is: asked for its move whenever
// the computer is to move. A player either answers at once, within the press or the new game
// that asked, or later: then it returns nothing now, thinks elsewhere, and its move is played
// through GameControl::PlayComputersMove when it comes.
class ComputerPlayer {
  public:
    // The computer is to move in the engine's game. Its move, or nothing when it comes later.
    virtual std::optional<BoardCell> Move(GameEngine& engine) = 0;

  protected:
    ~ComputerPlayer() = default;
};

// The designed computer: the one-move look of NajdiTah with the settings' aggressiveness,
// answering at once and drawing on the game's own random numbers.
class DesignedComputer final : public ComputerPlayer {
  public:
    explicit DesignedComputer(int aggressiveness) : aggressiveness_(aggressiveness) {}
    std::optional<BoardCell> Move(GameEngine& engine) override {
        return engine.NajdiTah(aggressiveness_);
    }

  private:
    int aggressiveness_;
};

// The rules by which presses and new games become moves, without any window: the main window
// and the tests drive the engine through these.
//
// A game's moves come in two steps: the person's stone for a press, then, when the computer is
// to move, its move. With the designed computer both happen within the press; a computer that
// thinks elsewhere answers later, and until then the computer is to move and presses are
// ignored. Each operation comes in two forms: with the designed computer at an aggressiveness,
// and with any computer player.
//
// Against the computer, the person has the crosses and moves first unless the computer is given
// the crosses (ComputerSide): it then opens each game (AnswerIfOwed) and the person answers with
// the circles. Every rule below follows the sides, whichever the computer has.
class GameControl {
  public:
    explicit GameControl(GameEngine& engine) : engine_(engine) {}

    // The computer's side against a person, kCircle or kCross; the circles unless set. Set it
    // for a game before the game's first move.
    void SetComputerSide(Side side) { computerSide_ = side == kCross ? kCross : kCircle; }
    Side ComputerSide() const { return computerSide_; }
    Side PersonSide() const { return GameEngine::Protihrac(computerSide_); }

    // A press on the cell (column, row): the person's stone, then the computer's answer if it is
    // to move (against the computer, unless the press decided the game). An occupied cell, a
    // cell off the board, a decided game, a game of the computer alone or a press while the
    // computer is to move are ignored. Returns whether the person's stone was played.
    bool Press(GameKind kind, int aggressiveness, int column, int row);
    bool Press(GameKind kind, ComputerPlayer& computer, int column, int row);

    // A press at pixel (x, y) of a board drawn with cells of cellSize pixels (cellSize >= 1).
    // The board's closing grid line lies past the last cell and is ignored.
    bool PressAt(GameKind kind, int aggressiveness, int cellSize, int x, int y);
    bool PressAt(GameKind kind, ComputerPlayer& computer, int cellSize, int x, int y);

    // The person's stone alone, as a press plays it, never the computer's answer.
    bool PlayPersonsMove(GameKind kind, int column, int row);

    // Whether the computer has the next move of the game: against the computer when its side is
    // to move, in the game of the computer alone always, as long as the game is open.
    bool ComputerToMove(GameKind kind) const;

    // The computer's move that came later. Played only while the computer is to move and the
    // cell can take it; in the game of the computer alone the computer is then asked for its
    // next move. Returns whether the move was played.
    bool PlayComputersMove(GameKind kind, ComputerPlayer& computer, BoardCell cell);

    // The computer plays both sides from the current position until the game is decided, or
    // until its move is to come later.
    void PlayComputerAloneGame(int aggressiveness);
    void PlayComputerAloneGame(ComputerPlayer& computer);

    // Against the computer, when it is to move on a board set up without it (a new game it
    // opens, a game opened from a file or brought back), it is asked for its move; with two
    // players, or the computer alone, the game is only shown. Returns whether it was asked.
    bool AnswerIfOwed(GameKind kind, ComputerPlayer& computer);
    // A game just opened from a file, as far as it was played: AnswerIfOwed.
    bool ContinueOpenedGame(GameKind kind, int aggressiveness);
    bool ContinueOpenedGame(GameKind kind, ComputerPlayer& computer) {
        return AnswerIfOwed(kind, computer);
    }

    // Another computer takes over while the computer is to move (the one before gave up its
    // move): against the computer it answers, in the game of the computer alone it plays on.
    void HandOverToComputer(GameKind kind, ComputerPlayer& computer);

    // Takes moves back and returns how many: against the computer a whole turn (its answer and
    // the person's move before it, or the person's move alone when it ended the game or the
    // answer has not come yet), so that the person is to move again; otherwise the last move. A
    // decided game is open again. Nothing happens when CanTakeBack says no.
    int TakeBack(GameKind kind);
    // Whether TakeBack would take a move back: a move stands on the board, and against the
    // computer one the person made (the computer's opening move alone is no turn of the
    // person's: taking it back would only have the computer open again).
    bool CanTakeBack(GameKind kind) const;

    // Whether a hint may be given: a game is open, a person is to move.
    bool HintAllowed(GameKind kind) const;
    // The cell the computer would play for the side to move, leaving the game exactly as it
    // was. Nothing when HintAllowed says no.
    std::optional<BoardCell> Hint(GameKind kind, int aggressiveness) const;

  private:
    // Asks the computer for its move and plays it if it answers at once.
    void AskComputer(ComputerPlayer& computer);

    GameEngine& engine_;
    Side computerSide_ = kCircle;
};

}  // namespace zeltrin
