#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/game_types.h"

namespace zeltrin {

// The words of a game's review, in Czech (UTF-8): why a move is marked, as the printed review
// and the comments of an annotated game give it. Moves are written as the move list writes
// them ("X G8", "0 K10"); a line of moves is a winning line or the line the analysis expects,
// its first move by `side`.

// "X G8, 0 F8, X K8": the moves as the move list writes them, the sides alternating from
// `first`.
std::string MovesText(Side first, std::span<const BoardCell> moves);
// "v 1 tahu", "ve 3 tazích", "v 5 tazích": the preposition as the number is spoken.
std::string InMovesText(int moves);

// "Tah č. 7 (X C3): " followed by the reason.
std::string ReviewedMoveLine(int moveNumber, Side side, BoardCell move, std::string_view reason);

// The move began a forced win of `winnerMoves` moves of its side (its five included; 0 when not
// known).
std::string WinFoundReason(int winnerMoves);
// The mover had a forced win (its line, from the mover's first move) and played another move.
std::string WinMissedReason(Side mover, std::span<const BoardCell> winningLine);
// As missed, and its opponent now has a forced win.
std::string WinGivenAwayReason(Side mover, std::span<const BoardCell> winningLine);
// After the move the opponent has a forced win (its line, from the opponent's first move);
// `better` leaves it none.
std::string LossWalkedIntoReason(Side mover, std::span<const BoardCell> opponentsLine,
                                 BoardCell better);
// No proof either way, but the opponent now stands clearly better; `better` was the analysis's
// choice.
std::string DoubtfulReason(Side mover, BoardCell better);

// The comment on the first move of a variation: a forced win of `winnerMoves` moves, or a
// better move.
std::string VariationComment(bool forcedWin, int winnerMoves);

// The printed review when no move was marked.
std::string_view NothingMarkedLine();

}  // namespace zeltrin
