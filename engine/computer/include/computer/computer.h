#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>

#include "computer/computer_level.h"
#include "computer/position.h"
#include "computer/searcher.h"

namespace zeltrin {

class GameEngine;

// How long a search may go on: `stop` may be raised from another thread to end it at once (its
// move is then worthless), and `timeCap` ends it where it stands with the best move found so
// far. Neither decides what a search that runs its course plays.
struct ThinkingLimits {
    const std::atomic<bool>* stop = nullptr;
    std::chrono::milliseconds timeCap = Searcher::kSafetyTimeCap;
    // Another program's time for the move, which sets the search's budget (Searcher::Choose).
    std::optional<std::chrono::milliseconds> moveTime = std::nullopt;
};

// The computer at every level (computer_level.h), the one place that knows how a level answers.
// The window, the brain and the match program all ask it. One object serves one player: it
// keeps the searcher its levels think with (made at the first search, then reused).
class Computer {
  public:
    Computer();
    ~Computer();
    Computer(const Computer&) = delete;
    Computer& operator=(const Computer&) = delete;

    // The move for the side to move in the game, which must be open: the designed computer plays
    // NajdiTah with the aggressiveness, drawing on the game's own random numbers; a searching
    // level searches the game's position under its rules and leaves the game as it was.
    BoardCell Answer(GameEngine& game, int level, int aggressiveness,
                     const ThinkingLimits& limits = {});
    // The searching level's move in a position (a level below the searching ones is brought up
    // to the first of them): what Answer plays for that position.
    BoardCell Search(const Position& position, int level, const ThinkingLimits& limits = {});

    // How the last answer went; all zero after the designed computer's.
    const SearchStats& LastStats() const { return stats_; }
    // The memory the computer holds now.
    std::size_t MemoryBytes() const;

  private:
    std::unique_ptr<Searcher> searcher_;
    SearchStats stats_;
};

}  // namespace zeltrin
