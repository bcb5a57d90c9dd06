#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "computer/game_review.h"
#include "computer/position.h"
#include "engine/game_record.h"

namespace zeltrin {

// What a review of a game tells the player, and the file: the same for the analysis window and
// for `Vazuzive --review`.

// Why the move is marked, in Czech; empty for a move without a verdict.
std::string ReviewReason(const ReviewedMove& move);

// The review's marks, one annotation for every move reviewed: the evaluation after it (V, in
// hundredths of the search's units, ±100 for a win), who stands better (GB/GW: [1] clearly,
// [2] winning), and for a marked move its mark (BM[1] a win missed, BM[2] a win given away or a
// loss walked into, DO a doubtful move, TE a win found), the reason as a comment and the
// better line as a variation.
std::vector<MoveAnnotation> AnnotationsOf(const GameReview& review);

// The printed review: a line for every marked move, in order, or one saying none was.
std::vector<std::string> ReviewLinesOf(const GameReview& review);

// Whether two positions are of one game: the same board and rules, and the moves of one the
// start of the other's (the game taken back part of the way, or played on).
bool GamesAgree(const Position& a, const Position& b);
// Whether the review is of the game, as GamesAgree says.
inline bool ReviewIsOf(const GameReview& review, const Position& game) {
    return GamesAgree(review.game, game);
}

// A line of moves from a position, the first by `first`, the sides alternating.
struct LineFrom {
    std::span<const BoardCell> moves;
    Side first = kNoSide;
};
// The line to show on the board for a marked move when `movesOnBoard` moves of its game stand:
// before the move, the better line (or the win it began), the mover's; after it, the opponent's
// proven win that then follows; nothing elsewhere, or when the review has none.
LineFrom ReviewLineAt(const ReviewedMove& move, std::size_t movesOnBoard);

}  // namespace zeltrin
