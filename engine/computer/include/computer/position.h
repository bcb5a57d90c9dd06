#pragma once

#include <vector>

#include "engine/game_types.h"

namespace zeltrin {

class GameEngine;

// A position as every opponent takes it, the searching levels and other programs alike: the
// board size, the moves in the order played (crosses first, the sides alternating) and the
// rules. It is a copy, so that it can be thought about away from the game.
struct Position {
    int boardSize = 19;
    std::vector<BoardCell> moves;
    GameRules rules{};
};

// The game on the engine's board as a position: its size, its moves and its rules.
Position PositionOf(const GameEngine& game);

// How the position stands as the game decides it: won by the side whose five stands, drawn, or
// open. Moves off the board or onto a stone end the reading there.
GameResult OutcomeOf(const Position& position);

}  // namespace zeltrin
