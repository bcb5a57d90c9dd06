/*
 * Turns a finished game review into what can be saved or shown: annotations for the moves, lines
 * of text for a list, and the line to display at a given point of the game. ReviewReason words the
 * verdict for both the annotations and the list, so the two agree. GamesAgree compares two games
 * over the moves they share.
 */
#include "ui/coach/review_annotations.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/words/review_words.h"

namespace zeltrin {

namespace {

// V in hundredths of the search's units: a quiet position within a few points either way,
// a win at ±100.
constexpr double kValueOfAWin = 100;
constexpr double kUnitsPerPoint = 100;

// A score of 250 becomes 2.5, while a winning score becomes exactly 100 or -100, however long the
// win takes.
double ValueOf(int scoreForCrosses) {
    if (std::abs(scoreForCrosses) >= ReviewedMove::kWinScore) {
        return scoreForCrosses > 0 ? kValueOfAWin : -kValueOfAWin;
    }
    return std::round(scoreForCrosses) / kUnitsPerPoint;
}

// The winner moves first and last in such a line, so a line of 7 holds 4 of its moves; an empty
// line gives 0.
int WinnerMoves(const std::vector<BoardCell>& line) {
    return static_cast<int>(line.size() + 1) / 2;
}

MoveAnnotation::Mark MarkFor(MoveVerdict verdict) {
    switch (verdict) {
        case MoveVerdict::kWinFound:
            return MoveAnnotation::Mark::kGood;
        case MoveVerdict::kWinMissed:
            return MoveAnnotation::Mark::kBad;
        case MoveVerdict::kWinGivenAway:
        case MoveVerdict::kLossWalkedInto:
            return MoveAnnotation::Mark::kVeryBad;
        case MoveVerdict::kDoubtful:
            return MoveAnnotation::Mark::kDoubtful;
        case MoveVerdict::kNone:
            break;
    }
    return MoveAnnotation::Mark::kNone;
}

}  // namespace

std::string ReviewReason(const ReviewedMove& move) {
    switch (move.verdict) {
        case MoveVerdict::kWinFound:
            // Zero stands for a win whose line is not a forced one, so no count of moves can be
            // given.
            return WinFoundReason(move.lineIsForcedWin ? WinnerMoves(move.line) : 0);
        case MoveVerdict::kWinMissed:
            return WinMissedReason(move.side, move.line);
        case MoveVerdict::kWinGivenAway:
            return WinGivenAwayReason(move.side, move.line);
        case MoveVerdict::kLossWalkedInto:
            // The line here is the opponent's win after the move, not the move's own line as in
            // the cases above.
            return LossWalkedIntoReason(move.side, move.winAfter.line, move.better);
        case MoveVerdict::kDoubtful:
            return DoubtfulReason(move.side, move.better);
        case MoveVerdict::kNone:
            break;
    }
    return {};
}

std::vector<MoveAnnotation> AnnotationsOf(const GameReview& review) {
    std::vector<MoveAnnotation> annotations;
    // Every reviewed move gets an annotation, even without a verdict, because its value is
    // recorded as well.
    for (const ReviewedMove& move : review.moves) {
        MoveAnnotation annotation{.moveNumber = move.number,
                                  .mark = MarkFor(move.verdict),
                                  .value = ValueOf(move.scoreForCrosses)};
        // Between the two thresholds a side is better but not clearly; below the lower one
        // betterSide is left unset here.
        if (std::abs(move.scoreForCrosses) >= ReviewedMove::kClearlyBetter) {
            annotation.betterSide = move.scoreForCrosses > 0 ? kCross : kCircle;
            annotation.clearly = std::abs(move.scoreForCrosses) >= ReviewedMove::kWinScore;
        }
        annotation.comment = ReviewReason(move);
        if (IsMistake(move.verdict)) {
            annotation.variation = move.line;
            annotation.variationComment =
                VariationComment(move.lineIsForcedWin, WinnerMoves(move.line));
        }
        annotations.push_back(std::move(annotation));
    }
    return annotations;
}

std::vector<std::string> ReviewLinesOf(const GameReview& review) {
    std::vector<std::string> lines;
    for (const ReviewedMove* move : review.Judged()) {
        lines.push_back(
            ReviewedMoveLine(move->number, move->side, move->move, ReviewReason(*move)));
    }
    // The list is never empty: a review with nothing to report says so in one line.
    if (lines.empty()) {
        lines.emplace_back(NothingMarkedLine());
    }
    return lines;
}

// Games agree when size and rules match and one game's moves begin the other's: with 12 and 15
// moves, the first 12 must be equal. A game without moves agrees with any other of the same size
// and rules.
bool GamesAgree(const Position& a, const Position& b) {
    if (a.boardSize != b.boardSize || a.rules.five != b.rules.five ||
        a.rules.drawWhenNoFiveIsLeft != b.rules.drawWhenNoFiveIsLeft) {
        return false;
    }
    // Comparing only the shorter length keeps std::equal from reading past the end of b.
    const std::size_t common = std::min(a.moves.size(), b.moves.size());
    return std::equal(a.moves.begin(), a.moves.begin() + static_cast<std::ptrdiff_t>(common),
                      b.moves.begin());
}

// For move 9, the line meant to replace or explain it appears with 8 moves on the board, and the
// opponent's win that follows it with 9. At other points the result is empty.
LineFrom ReviewLineAt(const ReviewedMove& move, std::size_t movesOnBoard) {
    const auto number = static_cast<std::size_t>(move.number);
    if (movesOnBoard + 1 == number && move.verdict != MoveVerdict::kNone) {
        return {move.line, move.side};
    }
    // The mover's own win after its move starts with a move of the mover's, while the opponent
    // is to move: that line belongs before the move, where it began.
    if (movesOnBoard == number && move.winAfter.Found() && move.winAfter.winner != move.side) {
        return {move.winAfter.line, move.winAfter.winner};
    }
    return {};
}

}  // namespace zeltrin
