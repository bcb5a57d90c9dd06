#pragma once

#include "engine/game_engine.h"
#include "engine/game_record.h"

namespace zeltrin {

// How much of a record a replay placed.
struct ReplayOutcome {
    int placed = 0;
    // Moves after the one that decided the game (a five, or the draw once nobody can make five
    // any more): a file written by a program that plays on, or edited by hand.
    int leftOut = 0;
};

// Starts a new game of the record's size on the engine and plays the moves through Tahni, so
// the listener sees them as played and every rule is decided by the code that plays. Stops at
// the move that decides the game. A move Tahni refuses (which a record from ReadGameRecord never
// holds) also ends the replay and counts as left out. Draws no random number.
ReplayOutcome ReplayRecord(GameEngine& engine, const GameRecord& record);

// The engine's game as a record: its size, its moves and how it stands.
GameRecord RecordOfGame(const GameEngine& engine);

}  // namespace zeltrin
