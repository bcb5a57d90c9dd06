#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "computer/game_review.h"
#include "engine/game_record.h"

namespace zeltrin {

// The review of a saved game without a screen: Vazuzive --review HRA.sgf [--out ROZBOR.sgf].
// Its lines and the annotated file's marks are the analysis window's (ui/coach).

// Reads the game (refusing what LoadGameFile refuses), reviews it under the window game's rules
// with the settings, writes its lines to `out`, and, when `annotatedFile` is given, saves the
// game with the annotations there. A file that cannot be read, or written, is told on
// `errors` in Czech ("Vazuzive: Soubor nebyl nalezen."); the status is
// then 1, as it is when `out` fails; else 0.
int ReviewGameFile(const std::filesystem::path& gameFile,
                   const std::optional<std::filesystem::path>& annotatedFile, std::ostream& out,
                   std::ostream& errors, const ReviewSettings& settings = {});

}  // namespace zeltrin
