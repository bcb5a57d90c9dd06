#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/game_record.h"
#include "platform/file_problem.h"
#include "platform/in_out_error.h"
#include "ui/words/game_file_messages.h"

namespace zeltrin {

// Files larger than this are refused unread: the longest game fills 26 x 26 cells, a few
// kilobytes, so a megabyte leaves room for any comments and variations a real file carries.
inline constexpr std::size_t kMaxGameFileBytes = std::size_t{1} << 20;

// The error LoadGameFile and SaveGameFile raise: the file failed, or (opening) it holds no game
// this program can play. Its text is the Czech message for the player, without the closing full
// stop that the error report adds.
class GameFileError : public std::exception {
  public:
    GameFileError(FileAction action, platform::FileProblem problem);
    explicit GameFileError(RecordFault fault);

    FileAction Action() const noexcept { return action_; }
    // What went wrong with the file itself; nothing when the file was read and holds no game.
    std::optional<platform::FileProblem> Problem() const noexcept { return problem_; }
    // What is wrong with the game the file holds; nullptr when the file itself failed.
    const RecordFault* Fault() const noexcept { return fault_ ? &*fault_ : nullptr; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    FileAction action_;
    std::optional<platform::FileProblem> problem_;
    std::optional<RecordFault> fault_;
    std::string message_;
};

// Reads a saved game. Folders, pipes, devices and files too large for a game are refused without
// reading them. Every failure raises GameFileError.
GameRecord LoadGameFile(const std::filesystem::path& path);

// Saves the game as SGF. An existing file is replaced only once the new one is written whole; a
// failure raises GameFileError and leaves the old file as it was.
void SaveGameFile(const std::filesystem::path& path, const GameRecord& record,
                  const RecordInfo& info);

}  // namespace zeltrin
