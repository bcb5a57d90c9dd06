#pragma once

#include <filesystem>

#include "engine/game_record.h"

namespace zeltrin {

// Reads a saved game. Every failure, of the file or of what it holds, raises GameRecordError
// with the Czech message for the player; folders, pipes, devices and files too large for a game
// are refused without reading them.
GameRecord LoadGameFile(const std::filesystem::path& path);

// Saves the game as SGF. An existing file is replaced only once the new one is written whole; a
// failure raises platform::InOutError and leaves the old file as it was.
void SaveGameFile(const std::filesystem::path& path, const GameRecord& record,
                  const RecordInfo& info);

}  // namespace zeltrin
