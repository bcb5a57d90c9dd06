#pragma once

#include "engine/game_engine.h"

namespace zeltrin {

enum class MoveOutcome { kGameGoesOn, kFive, kDraw };

// What a stone of SideToMove on (column, row) would do to the game, read from the engine's
// window counts without playing it: the engine has no undo, so a move that must be refused
// has to be recognised before it is played. Precondition: engine.CanPlay(column, row).
MoveOutcome PredictMove(const GameEngine& engine, int column, int row);

}  // namespace zeltrin
