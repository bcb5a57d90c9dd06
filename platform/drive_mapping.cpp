#include "platform/drive_mapping.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/in_out_error.h"

namespace zeltrin::platform {

namespace {

namespace fs = std::filesystem;

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// "C:\rest" or "c:/rest": the rest, else nothing.
bool SplitDriveC(std::string_view name, std::string_view& rest) {
    if (name.size() >= 3 && (name[0] == 'C' || name[0] == 'c') && name[1] == ':' &&
        IsSeparator(name[2])) {
        rest = name.substr(3);
        return true;
    }
    return false;
}

// A name as UTF-8 text with backslashes between its parts, as a path of this system.
fs::path PathOf(std::string_view name) {
    std::u8string text(name.begin(), name.end());
#ifndef _WIN32
    for (char8_t& c : text) {
        if (c == u8'\\') {
            c = u8'/';
        }
    }
#endif
    return fs::path(text);
}

// The current directory; "." when the system cannot name it (it may have been deleted), so
// that the names still resolve and a failure shows where a file is opened.
fs::path CurrentPath() {
    std::error_code error;
    fs::path path = fs::current_path(error);
    return error ? fs::path(".") : path;
}

fs::path ConfigFolder() {
#ifdef _WIN32
    return fs::path("C:\\");
#else
    // Only an absolute $XDG_CONFIG_HOME counts; a relative one would move with the current
    // directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') {
        return fs::path(config);
    }
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        return fs::path(home) / ".config";
    }
    // No home at all: keep the file beside the program's other files rather than nowhere.
    return CurrentPath();
#endif
}

}  // namespace

DriveMapping DriveMapping::ForThisSystem() {
    return DriveMapping(ConfigFolder(), CurrentPath());
}

fs::path DriveMapping::Resolve(std::string_view name) const {
    std::string_view rest;
    if (SplitDriveC(name, rest)) {
        return driveRoot_ / PathOf(rest);
    }
    const fs::path path = PathOf(name);
    return path.is_absolute() ? path : currentDirectory_ / path;
}

fs::path DriveMapping::ResolveForWriting(std::string_view name) const {
    std::string_view rest;
    if (SplitDriveC(name, rest)) {
        std::error_code error;
        fs::create_directories(driveRoot_, error);
        if (error) {
            throw InOutError::FromErrorCode(error);
        }
    }
    return Resolve(name);
}

std::string DriveMapping::FullPathName(std::string_view name) const {
    const fs::path path = Resolve(name);
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::path full = (error ? path : absolute).lexically_normal();
    const std::u8string text = full.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace zeltrin::platform
