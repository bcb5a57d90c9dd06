#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "engine/game_control.h"
#include "engine/game_engine.h"
#include "engine/move_history.h"
#include "settings/settings.h"
#include "ui/opponents/opponent_choice.h"
#include "ui/opponents/score_keeper.h"

namespace zeltrin {

// Stepping through the games of the main window: taking turns back and playing them again, and
// a new game as undoable as a move. When a new game replaces one in which the person played (a
// click into the main window while the settings window is open, "Nová Hra", OK in the settings
// window, an opened game), that game is kept; "Vrátit tah" at the start of the new game, where
// there is nothing to take back, brings it back as it stood: every move through the engine, so
// its result and a won five's blinking come with them, the moves taken back of it ready to be
// played again, its sides and its record as they were. A player who never asks for it sees no
// difference.
//
// Moves played again are not played now: while they are (Replaying), a result they reach counts
// for no record.
class GameSteps {
  public:
    // Starts a new game on a board of the size for a game brought back, as the window starts
    // every new game.
    using NewGame = std::function<void(int boardSize)>;

    // Everything must outlive this.
    GameSteps(GameEngine& engine, GameControl& control, const Settings& settings,
              OpponentChoice& opponents, ScoreKeeper& scores, NewGame newGame);

    // A new game is about to replace the game on the board.
    void Replacing();
    // The new game began: what was taken back of the one before is gone.
    void GameStarted() { history_.Forget(); }

    void TakeBack();
    void Replay();
    void TakeBackAll();
    void ReplayAll();
    // Takes turns back or plays them again until `moves` moves stand, or as near as the turns
    // allow: against the computer a turn is the person's move with the computer's answer, and
    // the game stops after the answer.
    void GoTo(std::size_t moves);

    // Whether each would do something now.
    bool CanTakeBack() const;
    bool CanTakeBackAll() const { return control_.CanTakeBack(settings_.GameMode); }
    bool CanReplay() const { return history_.CanReplay(); }

    // Runs `replay` as moves played again, not now.
    template <class Replay>
    auto Replaying(Replay&& replay) {
        const Flag flag(replaying_);
        return replay();
    }
    bool IsReplaying() const { return replaying_; }

  private:
    struct ReplacedGame {
        MoveHistory::Line line;
        Side computerSide;
        bool counted;
    };
    // Raises a flag for as long as it lives.
    class Flag {
      public:
        explicit Flag(bool& flag) : flag_(flag) { flag_ = true; }
        ~Flag() { flag_ = false; }
        Flag(const Flag&) = delete;
        Flag& operator=(const Flag&) = delete;

      private:
        bool& flag_;
    };

    void BringBackReplacedGame();

    GameEngine& engine_;
    GameControl& control_;
    const Settings& settings_;
    OpponentChoice& opponents_;
    ScoreKeeper& scores_;
    NewGame newGame_;
    MoveHistory history_;
    std::optional<ReplacedGame> replaced_;
    bool replaying_ = false;
};

}  // namespace zeltrin
