#include "settings/settings_file.h"

#include <filesystem>
#include <system_error>

#include "platform/text_file.h"
#include "settings/settings_format.h"

namespace zeltrin {

namespace {

namespace fs = std::filesystem;

using platform::DriveMapping;
using platform::TextFile;

// Whether a file is there to be read. Only a regular file (or a link to one) counts: a pipe or
// a device would block the start or never end, so it counts as missing and is never opened.
bool CanOpenForReading(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return false;
    }
    TextFile file;
    return file.TryOpenForReading(path);
}

void WriteSettingsFile(const fs::path& path, const Settings& settings) {
    TextFile file;
    file.CreateForWriting(path);
    WriteSettings(file, settings);
    file.Close();
}

// Whether two names lead to one file, as they do when the current directory is the drive
// root: deleting the one would then delete the other.
bool SameFile(const fs::path& first, const fs::path& second) {
    std::error_code error;
    return fs::equivalent(first, second, error) && !error;
}

}  // namespace

StorageLocation ProbeSettingsLocation(const DriveMapping& drives) {
    if (CanOpenForReading(drives.Resolve(kDriveRootSettingsName))) {
        return StorageLocation::kDriveRoot;
    }
    if (CanOpenForReading(drives.Resolve(kCurrentDirectorySettingsName))) {
        return StorageLocation::kCurrentDirectory;
    }
    return StorageLocation::kNowhere;
}

StorageLocation LoadSettings(Settings& settings, const DriveMapping& drives) {
    const StorageLocation location = ProbeSettingsLocation(drives);
    settings.SettingsLocation = location;
    if (location == StorageLocation::kNowhere) {
        return location;
    }
    TextFile file;
    file.OpenForReading(drives.Resolve(location == StorageLocation::kDriveRoot
                                           ? kDriveRootSettingsName
                                           : kCurrentDirectorySettingsName));
    ReadSettings(file.Reader(), settings);
    file.Close();
    return location;
}

void SaveSettings(const Settings& settings, const DriveMapping& drives) {
    switch (settings.SettingsLocation) {
        case StorageLocation::kDriveRoot:
            WriteSettingsFile(drives.ResolveForWriting(kDriveRootSettingsName), settings);
            break;
        case StorageLocation::kCurrentDirectory: {
            const fs::path current = drives.ResolveForWriting(kCurrentDirectorySettingsName);
            WriteSettingsFile(current, settings);
            // Only now that the new file is whole may the old one go; the probe looks in the
            // drive root first and would otherwise keep finding it.
            const fs::path driveRoot = drives.Resolve(kDriveRootSettingsName);
            if (CanOpenForReading(driveRoot) && !SameFile(driveRoot, current)) {
                TextFile::Delete(driveRoot);
            }
            break;
        }
        case StorageLocation::kNowhere:
            break;
    }
}

std::string CurrentDirectoryHint(const DriveMapping& drives) {
    if (!CanOpenForReading(drives.Resolve(kProgramFileName))) {
        return {};
    }
    return drives.FullPathName(kCurrentDirectorySettingsName);
}

}  // namespace zeltrin
