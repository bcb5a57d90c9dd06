#include "headless_review.h"

#include <cmath>
#include <cstdlib>

#include "ui/saved_games/game_file.h"
#include "ui/words/review_words.h"

namespace zeltrin {

namespace {

// V in hundredths of the search's units: a quiet position within a few points either way,
// a win at ±100.
constexpr double kValueOfAWin = 100;
constexpr double kUnitsPerPoint = 100;

double ValueOf(int scoreForCrosses) {
    if (std::abs(scoreForCrosses) >= ReviewedMove::kWinScore) {
        return scoreForCrosses > 0 ? kValueOfAWin : -kValueOfAWin;
    }
    return std::round(scoreForCrosses) / kUnitsPerPoint;
}

int WinnerMoves(const std::vector<BoardCell>& line) {
    return static_cast<int>(line.size() + 1) / 2;
}

std::string ReasonFor(const ReviewedMove& move) {
    switch (move.verdict) {
        case MoveVerdict::kWinFound:
            return WinFoundReason(move.lineIsForcedWin ? WinnerMoves(move.line) : 0);
        case MoveVerdict::kWinMissed:
            return WinMissedReason(move.side, move.line);
        case MoveVerdict::kWinGivenAway:
            return WinGivenAwayReason(move.side, move.line);
        case MoveVerdict::kLossWalkedInto:
            return LossWalkedIntoReason(move.side, move.winAfter.line, move.better);
        case MoveVerdict::kDoubtful:
            return DoubtfulReason(move.side, move.better);
        case MoveVerdict::kNone:
            break;
    }
    return {};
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

std::vector<MoveAnnotation> AnnotationsOf(const GameReview& review) {
    std::vector<MoveAnnotation> annotations;
    for (const ReviewedMove& move : review.moves) {
        MoveAnnotation annotation{.moveNumber = move.number,
                                  .mark = MarkFor(move.verdict),
                                  .value = ValueOf(move.scoreForCrosses)};
        if (std::abs(move.scoreForCrosses) >= ReviewedMove::kClearlyBetter) {
            annotation.betterSide = move.scoreForCrosses > 0 ? kCross : kCircle;
            annotation.clearly = std::abs(move.scoreForCrosses) >= ReviewedMove::kWinScore;
        }
        annotation.comment = ReasonFor(move);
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
        lines.push_back(ReviewedMoveLine(move->number, move->side, move->move, ReasonFor(*move)));
    }
    if (lines.empty()) {
        lines.emplace_back(NothingMarkedLine());
    }
    return lines;
}

int ReviewGameFile(const std::filesystem::path& gameFile,
                   const std::optional<std::filesystem::path>& annotatedFile, std::ostream& out,
                   std::ostream& errors, const ReviewSettings& settings) {
    const auto fail = [&errors](const GameFileError& error) {
        errors << "Vazuzive: " << error.what() << ".\n";
        errors.flush();
        return 1;
    };
    GameRecord record;
    try {
        record = LoadGameFile(gameFile);
    } catch (const GameFileError& error) {
        return fail(error);
    }
    const Position game{record.boardSize, record.moves, GameRules{}};
    const std::optional<GameReview> review = ReviewGame(game, settings);
    if (!review) {
        return 1;  // only a stop ends a review without one, and nobody stops this one
    }
    for (const std::string& line : ReviewLinesOf(*review)) {
        out << line << '\n';
    }
    if (annotatedFile) {
        record.annotations = AnnotationsOf(*review);
        try {
            SaveGameFile(*annotatedFile, record, {.date = {}, .version = ZELTRIN_VERSION});
        } catch (const GameFileError& error) {
            out.flush();
            return fail(error);
        }
    }
    return out.flush() ? 0 : 1;
}

}  // namespace zeltrin
