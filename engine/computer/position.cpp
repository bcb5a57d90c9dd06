/*
 * Copies a game's size, moves and rules into a position, and replays a position's moves in a fresh
 * engine to get its result.
 */
#include "computer/position.h"

#include "engine/game_engine.h"

namespace zeltrin {

Position PositionOf(const GameEngine& game) {
    const auto moves = game.Moves();
    return {game.BoardSize(), std::vector<BoardCell>(moves.begin(), moves.end()), game.Rules()};
}

GameResult OutcomeOf(const Position& position) {
    SilentListener listener;
    GameEngine game(listener);
    game.ResetTables(position.boardSize, position.rules);
    game.SetUp(position.moves);
    return game.Result();
}

}  // namespace zeltrin
