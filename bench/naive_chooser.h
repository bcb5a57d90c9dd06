#pragma once

#include "engine/game_engine.h"

namespace zeltrin {

// The computer's choice worked out the slow way, as the yardstick for NajdiTah: every empty
// cell's worth to both sides is summed afresh from the stones of the windows through it. The
// formula and the random draws (from the engine's own generator, one per empty cell in the
// same order) are NajdiTah's, so both pick the same cell.
BoardCell NaiveChoice(GameEngine& engine, int aggressiveness);

}  // namespace zeltrin
