/*
 * Ties the extras shown around the board to the game: each game event is passed on to keys_, mark_
 * and access_ as far as it concerns them, and cursor moves reported by keys_ go on to access_.
 */
#include "ui/board/board_extras.h"

namespace zeltrin {

BoardExtras::BoardExtras(platform::Image& board, const Settings& settings, const GameEngine& engine)
    : engine_(engine),
      keys_(board, settings, engine),
      mark_(board, settings),
      access_(board, engine, settings, keys_) {
    // The callback holds this, so the object has to stay at one address while keys_ can call it.
    keys_.SetOnCursorMoved([this] { access_.CursorMoved(); });
}

void BoardExtras::GameStarted() {
    // Comes first: the cursor is brought inside the new board before access_ hears of the game.
    keys_.GameStarted();
    mark_.Follow(engine_);
    access_.GameStarted();
}

void BoardExtras::MovePlayed(Side side, BoardCell cell) {
    mark_.Follow(engine_);
    access_.MovePlayed(side, cell);
}

void BoardExtras::GameDecided(GameResult result) {
    access_.GameDecided(result);
}

void BoardExtras::MoveTakenBack(Side side, BoardCell cell) {
    mark_.Follow(engine_);
    access_.MoveTakenBack(side, cell);
}

}  // namespace zeltrin
