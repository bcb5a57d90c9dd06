#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <string>

#include "engine/game_engine.h"
#include "match_players.h"
#include "match_stats.h"

namespace zeltrin::match {

// Three stones, cross, circle, cross, on distinct cells within three of the middle; the circle
// moves next.
using Opening = std::array<BoardCell, 3>;

// `count` different openings for a board of the size, the same for the same seed on every
// machine.
std::vector<Opening> RandomOpenings(int boardSize, int count, std::uint64_t seed);

struct GameOutcome {
    GameResult result = GameResult::kOpen;
    int moves = 0;
    std::vector<BoardCell> record;  // every move of the game, the opening's included
    // Every move each player chose, index 0 the cross's player.
    std::array<std::vector<TimedMove>, 2> timings;
    bool illegalMove = false;  // a player chose a cell the game refused (a fault)
    // A player gave no move (another program that failed): what happened. It loses the game.
    std::string forfeit;
};

// Plays one game from the opening (the circle moves first after it) to its end under the
// rules, the designed engine keeping the score: fives, draws and the legality of every move.
// The designed computer draws on the referee's random numbers, as it would in a game of the
// computer alone.
GameOutcome PlayGame(int boardSize, const GameRules& rules, const Opening& opening,
                     MatchPlayer& cross, MatchPlayer& circle);

}  // namespace zeltrin::match
