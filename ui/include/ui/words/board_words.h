#pragma once

#include <string>
#include <string_view>

#include "engine/game_engine.h"

namespace zeltrin {

// What a screen reader says of the board and of what happens on it, in Czech. Cells are named
// as the move list names them ("J10").
inline constexpr std::string_view kBoardName = "Hrací plocha";
inline constexpr std::string_view kMoveListName = "Tahy";

// The cell's name: "J10".
std::string CellName(BoardCell cell);
// A cell and what stands on it: "J10, křížek", "I11, kolečko", "K9, prázdné".
std::string CellText(BoardCell cell, Side side);

// What the screen reader says as it happens: "křížek J10", "kolečko K11", "vrácen tah křížek
// J10", "křížek vyhrál", "kolečko vyhrálo", "remíza", "nová hra". Several said at once are
// joined by JoinedSayings: "křížek J10, kolečko K11".
std::string MoveSaying(Side side, BoardCell cell);
std::string TakeBackSaying(Side side, BoardCell cell);
std::string_view ResultSaying(GameResult result);
inline constexpr std::string_view kNewGameSaying = "nová hra";
std::string JoinedSayings(std::string_view first, std::string_view next);

}  // namespace zeltrin
