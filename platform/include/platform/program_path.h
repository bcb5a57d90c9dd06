#pragma once

#include <filesystem>
#include <optional>

namespace zeltrin::platform {

// The program that a bare name (one with no folder in it) names on the PATH, as a shell finds
// it: the first executable file of that name in the PATH's folders. Nothing if there is none.
std::optional<std::filesystem::path> FindProgramOnPath(const std::filesystem::path& name);

// The program a player names, as a whole path without "." or "..": a path as it stands, taken
// from the current folder; a bare name that is no file in the current folder is the program of
// that name on the PATH. A name found nowhere stays the path it spells, so that starting it
// tells what is wrong.
std::filesystem::path ProgramPath(const std::filesystem::path& program);

}  // namespace zeltrin::platform
