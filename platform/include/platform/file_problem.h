#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/in_out_error.h"

namespace zeltrin::platform {

// What kept a file from being read or written, as the player needs to know it.
enum class FileProblem : std::uint8_t {
    kNotFound,          // no such file, or no such folder on the way to it
    kAccessDenied,      // the system refused: no right to read, or to write the file or folder
    kSymbolicLinkLoop,  // symbolic links on the way lead round in a circle
    kNoSpace,           // the disk is full
    kReadOnly,          // a read-only file system
    kNameTooLong,       // the name, or the whole path, is too long for the system
    kFolderInTheWay,    // a folder where the file should be
    kNotRegularFile,    // a pipe, a device or the like
    kTooBig,            // larger than the reader allows
    kOther,             // any other failure of the system
};

// The problem a failure of the platform's file operations stands for, by its code.
FileProblem FileProblemOf(const InOutError& error);
// The problem a failure to write the file at `path` stands for. The platform refuses to write
// over a folder, a pipe or a device as it refuses a folder the player may not write to: what
// stands at the path tells them apart.
FileProblem WritingProblem(const std::filesystem::path& path, const InOutError& error);

}  // namespace zeltrin::platform
