/*
 * Clamps the five ranged number settings in place; colours, window places and window sizes stay as
 * they are.
 */
#include "settings/settings.h"

namespace zeltrin {

void Settings::BringIntoRange() {
    BoardSize = kBoardSizeRange.Clamp(BoardSize);
    CellSize = kCellSizeRange.Clamp(CellSize);
    CrossMargin = kMarginRange.Clamp(CrossMargin);
    CircleMargin = kMarginRange.Clamp(CircleMargin);
    Aggressiveness = kAggressivenessRange.Clamp(Aggressiveness);
}

}  // namespace zeltrin
