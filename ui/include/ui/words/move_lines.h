#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/game_engine.h"

namespace zeltrin {

// A move as the move list and the messages about saved games write it: the side's symbol, a
// blank, the column letter and the row number without leading zeros: "X J10", "0 A1" (the
// circle is the digit zero), "X Z26". Made in place, without allocating, as every move writes
// one.
class MoveLine {
  public:
    MoveLine(Side side, BoardCell cell);

    std::string_view Text() const { return {chars_.data(), length_}; }

  private:
    std::array<char, 5> chars_{};  // "X Z26" is the longest
    std::size_t length_ = 0;
};

// The line the move list adds after the move that decided the game: "X vyhrál!", "0 vyhrál!"
// or "remíza" (UTF-8); nothing for an open game.
std::string_view ResultLine(GameResult result);

}  // namespace zeltrin
