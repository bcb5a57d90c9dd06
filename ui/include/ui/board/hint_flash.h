#pragma once

#include <memory>

#include "engine/game_engine.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/timer.h"
#include "settings/settings.h"

namespace zeltrin {

// Shows a suggested move: the side's stone flashes three times in its cell, in about a second,
// and the board then shows exactly what it showed before. The stone is drawn as the board draws
// it, on a picture laid over the board for the time being; the board's own bitmap is never
// touched, so nothing of the game, drawn before or after, can be lost to the flashing.
class HintFlash {
  public:
    static constexpr int kPhases = 6;  // shown, hidden, three times over
    static constexpr int kPhaseMs = 170;

    // The board must have its bitmap and outlive the flash; the settings are read at Start.
    HintFlash(platform::Image& board, const Settings& settings);

    void Start(BoardCell cell, Side side);
    // Ends the flashing at once; the board shows what it showed before. Call it before the
    // board is drawn on.
    void Stop();
    bool Running() const { return timer_.Enabled(); }

  private:
    void Tick();
    void Show();

    platform::Image& board_;
    const Settings& settings_;
    platform::Timer timer_;
    std::shared_ptr<const platform::Bitmap> picture_;
    platform::PixelRect area_;
    int phase_ = 0;
};

}  // namespace zeltrin
