#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "computer/computer.h"
#include "engine/game_engine.h"

namespace zeltrin::match {

// What one side of a match game answered for a position.
struct PlayerAnswer {
    // No move at all: the player failed (`failure` says how) and loses the game.
    std::optional<BoardCell> cell;
    SearchStats stats;  // all zero for the designed computer and for another program
    std::string failure;
};

// One side of a match game, reused from game to game on one thread.
class MatchPlayer {
  public:
    virtual ~MatchPlayer() = default;
    // A new game on a board of the size under the rules begins.
    virtual void NewGame(int boardSize, const GameRules& rules) = 0;
    // The move for the side to move in the referee's game, which is open; the referee is left
    // as it was.
    virtual PlayerAnswer Answer(GameEngine& referee) = 0;
};

// Who plays one side: a level of our own computer, or another program's brain over the
// Gomocup protocol at the level it is told with INFO level (pbrain-zeltrin of another build,
// for one). A brain is untimed unless it gets a time per move (INFO timeout_turn): our own then
// searches by its node budgets alone, so that its games repeat exactly.
struct MatchEntrant {
    int level = 0;
    std::filesystem::path brain;  // empty: our own computer
    std::optional<int> brainTimeMs;

    bool IsBrain() const { return !brain.empty(); }
    // "level 3", or "brain pbrain-zeltrin level 3" (with its time, if any).
    std::string Name() const;
};

// The player for an entrant. A brain's player must be made, used and destroyed on a thread
// with a Qt event loop (a QThread, or the main thread under a QCoreApplication).
std::unique_ptr<MatchPlayer> MakePlayer(const MatchEntrant& entrant);

}  // namespace zeltrin::match
