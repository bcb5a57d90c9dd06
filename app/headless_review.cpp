#include "headless_review.h"

#include <string>

#include "ui/coach/review_annotations.h"
#include "ui/saved_games/game_file.h"

namespace zeltrin {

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
