#pragma once

#include <span>
#include <vector>

#include "engine/game_types.h"
#include "platform/widgets/image.h"
#include "settings/settings.h"

namespace zeltrin {

// A line of moves the analysis expects, shown on the board: each move a disc in its cell in the
// colour of the side that plays it, numbered 1, 2, 3, … in the order of the line (a cell too
// small for a digit gets the disc alone). It lies over the board on a layer of its own and
// never draws into the board's bitmap, so the board shows exactly what the game drew as soon as
// the line goes.
class LineMarks {
  public:
    // The smallest cell with room for a number in its disc.
    static constexpr int kSmallestNumberedCell = 10;

    // The board and the settings must outlive the marks; the settings are read at Show.
    LineMarks(platform::Image& board, const Settings& settings)
        : board_(board), settings_(settings) {}

    // The moves of the line, the first by `first`, the sides alternating; cells off the board
    // are left out. An empty line shows nothing.
    void Show(std::span<const BoardCell> line, Side first);
    void Clear();
    // The line shown, empty when none is.
    const std::vector<BoardCell>& Shown() const { return shown_; }

  private:
    platform::Image& board_;
    const Settings& settings_;
    std::vector<BoardCell> shown_;
    Side first_ = kNoSide;
};

}  // namespace zeltrin
