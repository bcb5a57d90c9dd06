#pragma once

#include <cstdint>
#include <string>

#include "engine/game_record.h"
#include "platform/file_problem.h"

namespace zeltrin {

enum class FileAction : std::uint8_t { kOpening, kSaving };

// Every message about a saved game, in the player's Czech (UTF-8). The error messages end
// without a full stop: the error report adds it.

// What is wrong with the game a file holds: "Tah č. 3 (X H8) jde na pole, kde už kámen stojí".
std::string RecordFaultMessage(const RecordFault& fault);

// What kept the file from being read or written, with what that means for the game:
// "Soubor nebyl nalezen", "Na disku došlo místo; hra nebyla uložena". No error numbers.
std::string FileProblemMessage(FileAction action, platform::FileProblem problem);

// An opened game ended before the file's last move: `placed` moves were played, `leftOut`
// were not.
std::string LeftOutMovesMessage(int placed, int leftOut);

}  // namespace zeltrin
