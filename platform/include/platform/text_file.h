#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_reader.h"

namespace zeltrin::platform {

// A text file, read as TextReader reads or written a line at a time. Every failure raises
// InOutError.
//
// Writing never damages the file it replaces: the lines go to a new file beside it, which takes
// the old one's place only when Close has written it whole. A file that is destroyed, or fails,
// before Close leaves the old file as it was. A writable file in a folder that takes no new file
// cannot be replaced and is written in place.
//
// Only regular files are opened, for reading and for writing, and opening never waits: a
// folder, a pipe or a device (also behind a link) fails with "File access denied". A pipe would
// hold the program until somebody came to its other end, and a device would swallow the
// settings or never end. A link to a regular file is followed.
class TextFile {
  public:
    TextFile() = default;
    ~TextFile();

    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Opens an existing file for reading.
    void OpenForReading(const std::filesystem::path& path);
    // The same, for a probe: a file that cannot be opened only gives false.
    bool TryOpenForReading(const std::filesystem::path& path);
    // Creates the file, or empties it if it exists (see above for when the old contents go).
    void CreateForWriting(const std::filesystem::path& path);
    static void Delete(const std::filesystem::path& path);

    // The reading operations; see TextReader for the rules.
    std::int32_t ReadInteger() { return Reader().ReadInteger(); }
    std::string ReadWord() { return Reader().ReadWord(); }
    void NextLine() { Reader().NextLine(); }
    TextReader& Reader();

    // Each writes its value and a line end (CR LF).
    void WriteInteger(std::int32_t value);
    void WriteString(std::string_view text);
    void WriteBoolean(bool value);  // "TRUE" or "FALSE"

    // Closes the file; a file being written replaces the old one now.
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

  private:
    enum class Mode { kClosed, kReading, kWriting };

    int OpenReading(const std::filesystem::path& path);
    void WriteLine(std::string_view text);
    [[noreturn]] void FailWriting(int systemError);
    // Closes without a word: a file being written is dropped and the old one stays.
    void Abandon() noexcept;

    std::FILE* file_ = nullptr;
    Mode mode_ = Mode::kClosed;
    std::optional<TextReader> reader_;
    std::filesystem::path target_;     // the file being written
    std::filesystem::path temporary_;  // where it is written; empty when written in place
};

}  // namespace zeltrin::platform
