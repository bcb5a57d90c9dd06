#pragma once

namespace zeltrin {

// What the main window lays over the board, each on a layer of the board image's own, from the
// lowest up: the last move's mark, the analysis's line of numbered marks over it, a hint's
// flashing stone over both, and the keyboard cursor on top, so that the player always sees
// where the keys will play.
enum BoardLayer : int {
    kLastMoveLayer = 0,
    kLineLayer = 1,
    kHintLayer = 2,
    kCursorLayer = 3,
};

}  // namespace zeltrin
