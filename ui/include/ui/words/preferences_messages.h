#pragma once

#include <string>

#include "platform/file_problem.h"

namespace zeltrin {

// The player's preferences file could not be written: what happened, and that the choice holds
// all the same until the program ends, in the player's Czech (UTF-8), with no error numbers.
std::string PreferencesSaveMessage(platform::FileProblem problem);

}  // namespace zeltrin
