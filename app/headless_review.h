#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "computer/game_review.h"
#include "engine/game_record.h"

namespace zeltrin {

// The review of a saved game without a screen: Vazuzive --review HRA.sgf [--out ROZBOR.sgf].

// The review's marks, one annotation for every move reviewed: the evaluation after it (V, in
// hundredths of the search's units, ±100 for a win), who stands better (GB/GW: [1] clearly,
// [2] winning), and for a marked move its mark (BM[1] a win missed, BM[2] a win given away or a
// loss walked into, DO a doubtful move, TE a win found), the reason as a comment and the
// better line as a variation.
std::vector<MoveAnnotation> AnnotationsOf(const GameReview& review);

// The printed review: a line for every marked move, in order, or one saying none was.
std::vector<std::string> ReviewLinesOf(const GameReview& review);

// Reads the game (refusing what LoadGameFile refuses), reviews it under the window game's rules
// with the settings, writes its lines to `out`, and, when `annotatedFile` is given, saves the
// game with the annotations there. A file that cannot be read, or written, is told on
// `errors` in Czech ("Vazuzive: Soubor nebyl nalezen."); the status is
// then 1, as it is when `out` fails; else 0.
int ReviewGameFile(const std::filesystem::path& gameFile,
                   const std::optional<std::filesystem::path>& annotatedFile, std::ostream& out,
                   std::ostream& errors, const ReviewSettings& settings = {});

}  // namespace zeltrin
