#pragma once

namespace zeltrin {

// What the main window lays over the board, each on a layer of the board image's own, from the
// lowest up: the last move's mark under a hint's flashing stone, and the keyboard cursor over
// both, so that the player always sees where the keys will play.
enum BoardLayer : int {
    kLastMoveLayer = 0,
    kHintLayer = 1,
    kCursorLayer = 2,
};

}  // namespace zeltrin
