#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace zeltrin::platform {

// Turns the file names the game speaks in ("C:\Zeltrin.ini" in the root of drive C:,
// "Zeltrin.ini" in the current directory) into real paths. On Windows the names are what they
// say. Elsewhere the root of drive C: is the user's configuration folder, created when a file
// is first written there. Tests hand in folders of their own.
class DriveMapping {
  public:
    DriveMapping(std::filesystem::path driveRoot, std::filesystem::path currentDirectory)
        : driveRoot_(std::move(driveRoot)), currentDirectory_(std::move(currentDirectory)) {}

    // The mapping of this machine: drive C: (on Windows) or $XDG_CONFIG_HOME, by default
    // ~/.config, and the process's current directory.
    static DriveMapping ForThisSystem();

    const std::filesystem::path& DriveRoot() const { return driveRoot_; }
    const std::filesystem::path& CurrentDirectory() const { return currentDirectory_; }

    // The real path of a name: "C:\..." lies in the drive root, a relative name in the current
    // directory; an absolute path of this system stays as it is.
    std::filesystem::path Resolve(std::string_view name) const;

    // Resolve, and for a name in the drive root create the drive root's folder if it is
    // missing. Throws InOutError when it cannot be created.
    std::filesystem::path ResolveForWriting(std::string_view name) const;

    // The full path name of a name, as text (UTF-8).
    std::string FullPathName(std::string_view name) const;

  private:
    std::filesystem::path driveRoot_;
    std::filesystem::path currentDirectory_;
};

}  // namespace zeltrin::platform
