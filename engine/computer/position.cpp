#include "computer/position.h"

#include "engine/game_engine.h"

namespace zeltrin {

Position PositionOf(const GameEngine& game) {
    const auto moves = game.Moves();
    return {game.BoardSize(), std::vector<BoardCell>(moves.begin(), moves.end()), game.Rules()};
}

}  // namespace zeltrin
