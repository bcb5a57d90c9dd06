#pragma once

#include "engine/game_control.h"
#include "ui/opponents/opponent_choice.h"
#include "ui/preferences/player_preferences.h"

namespace zeltrin {

// The record ("Statistika"): the games a person won, lost and drew against each opponent, each
// built-in level and each other program, kept in the player's preferences file. A game counts
// once, when it is first decided by a move played, for the opponent in play then; a new game,
// "Konec", or a take back and the game decided again do not count it twice, and nor does a game
// opened or played again to its end.
class ScoreKeeper {
  public:
    // The preferences must outlive this.
    explicit ScoreKeeper(PlayerPreferences& preferences) : preferences_(preferences) {}

    // A new game on the board: it has not counted yet.
    void GameStarted() { counted_ = false; }
    // The game on the board was decided by the move just played: against the computer it
    // counts for `opponent`, with the person on `personSide`, unless it counted already.
    void GameDecided(GameResult result, GameKind kind, Side personSide,
                     const OpponentChoice& opponent);
    // Whether the game on the board has counted: kept with a game a new game replaces, and set
    // again when that game comes back.
    bool Counted() const { return counted_; }
    void SetCounted(bool counted) { counted_ = counted; }

    // The record in its box "Statistika" over the window, and clearing it, told in the box.
    void Show(platform::Form& window) const;
    void Clear(platform::Form& window);

  private:
    PlayerPreferences& preferences_;
    bool counted_ = false;
};

}  // namespace zeltrin
