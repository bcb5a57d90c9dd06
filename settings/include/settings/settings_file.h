#pragma once

#include <string>
#include <string_view>

#include "platform/drive_mapping.h"
#include "settings/settings.h"

namespace zeltrin {

// The two places of the settings file, by the names the game gives them.
inline constexpr std::string_view kDriveRootSettingsName = "C:\\Zeltrin.ini";
inline constexpr std::string_view kCurrentDirectorySettingsName = "Zeltrin.ini";

// The program's own file, whose presence in the current directory shows that the player runs
// the game from its own folder.
#ifdef _WIN32
inline constexpr std::string_view kProgramFileName = "Vazuzive.exe";
#else
inline constexpr std::string_view kProgramFileName = "Vazuzive";
#endif

// Where the settings file lives: "C:\Zeltrin.ini" if it can be opened for reading, else
// "Zeltrin.ini" in the current directory, else nowhere. Never reports anything.
StorageLocation ProbeSettingsLocation(const platform::DriveMapping& drives);

// Finds the settings file, stores its location in the record and reads the file over the
// record's values (the caller puts the defaults in first). Returns the location. A file that
// fails part-way raises InOutError after the values before the failing line have been read and
// every ranged value has been brought into its range; the location is set all the same.
StorageLocation LoadSettings(Settings& settings, const platform::DriveMapping& drives);

// Writes the settings to the record's location: nowhere (no file is touched), to
// "C:\Zeltrin.ini" (the current directory's file stays), or to "Zeltrin.ini" in the current
// directory and, only once that is written whole, deletes "C:\Zeltrin.ini" so that the
// next start finds the new file. A failing step raises InOutError and leaves every file it did
// not finish as it was.
void SaveSettings(const Settings& settings, const platform::DriveMapping& drives);

// The hint of the storage choice "the current directory": the full path of the file that
// kCurrentDirectory writes, when the program runs from its own folder; otherwise empty.
std::string CurrentDirectoryHint(const platform::DriveMapping& drives);

}  // namespace zeltrin
