#pragma once

#include "engine/game_engine.h"
#include "platform/widgets/image.h"
#include "settings/settings.h"

namespace zeltrin {

// The mark on the last stone played, while the player wants it: a small square in a contrasting
// colour at the middle of its cell, drawn over the board on a layer of its own, never into the
// board's bitmap. It goes with every move, take back and replay, and an empty board has none.
class LastMoveMark {
  public:
    // The board and the settings must outlive the mark.
    LastMoveMark(platform::Image& board, const Settings& settings)
        : board_(board), settings_(settings) {}

    bool Shown() const { return shown_; }
    void SetShown(bool shown, const GameEngine& engine);
    // Puts the mark on the engine's last move, or takes it away when there is none.
    void Follow(const GameEngine& engine);

  private:
    platform::Image& board_;
    const Settings& settings_;
    bool shown_ = false;
};

}  // namespace zeltrin
