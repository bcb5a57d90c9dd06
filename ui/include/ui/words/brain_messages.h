#pragma once

#include <string>
#include <string_view>

#include "gomocup/brain_failure.h"
#include "gomocup/brain_identity.h"

namespace zeltrin {

// The box telling the player what the brain did, in Czech (UTF-8), with its name: "Program
// „Pela 1.2“ zahrál na obsazené pole K10. Dál hraje Základní počítač." No error numbers.
std::string BrainFailureMessage(std::string_view brainName, const BrainFailure& failure);

// How the game names a brain: as its ABOUT reply gives it, the name and the version ("Pela
// 1.2"); the program's file name until it has answered, or when it gave no name.
std::string BrainDisplayName(const BrainIdentity& identity, std::string_view fileName);

// The brain's name short enough for a window's title: the name, or the file's name where it has
// none, up to its first blank or bracket ("Pela" for "Pela 2024 [AVX2]"); the whole name if that
// leaves nothing.
std::string BrainShortName(const BrainIdentity& identity, std::string_view fileName);

}  // namespace zeltrin
