#pragma once

#include <functional>

#include "computer/position.h"
#include "engine/game_types.h"

namespace zeltrin {

// An opponent that thinks away from the interface thread: the searching levels, or another
// program. The window asks it for a move and never waits on it: the answer comes later, on the
// interface thread, and the window goes on handling the player meanwhile.
class Opponent {
  public:
    // Gets the move, on the interface thread, from its event loop (never within Ask).
    using Answer = std::function<void(BoardCell)>;

    virtual ~Opponent() = default;

    // Starts thinking about the move for the side to move in the position. Only the last
    // question is ever answered: one asked before the last was answered is given up.
    virtual void Ask(const Position& position, Answer answer) = 0;
    // Gives the question up at once: its answer never comes.
    virtual void Stop() = 0;
    // A question is asked and neither answered nor given up yet.
    virtual bool Thinking() const = 0;
};

}  // namespace zeltrin
