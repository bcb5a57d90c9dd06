#pragma once

#include <cstdint>
#include <vector>

#include "engine/game_engine.h"

namespace zeltrin {

// Moves that fill about half of a size x size board with random stones of both sides, without
// a five and without deciding the game: a position in the thick of a game.
std::vector<BoardCell> HalfFullGame(int size, std::uint32_t seed);

// Starts a new game on the engine and plays the moves.
void PlayMoves(GameEngine& engine, int size, const std::vector<BoardCell>& moves);

}  // namespace zeltrin
