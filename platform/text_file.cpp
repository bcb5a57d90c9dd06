#include "platform/text_file.h"

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

#include "opened_file.h"
#include "platform/in_out_error.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace zeltrin::platform {

namespace {

namespace fs = std::filesystem;

std::FILE* OpenFile(const fs::path& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

int RemoveFile(const fs::path& path) {
#ifdef _WIN32
    return _wremove(path.c_str());
#else
    return std::remove(path.c_str());
#endif
}

// Pushes the written bytes to the disk, so that a crash right after the rename cannot leave an
// empty file in place of the old one.
int SyncToDisk(std::FILE* file) {
#ifdef _WIN32
    return _commit(_fileno(file));
#else
    return fsync(fileno(file));
#endif
}

// A stream over an open descriptor, which it takes over.
std::FILE* StreamOf(int descriptor, bool forWriting) {
#ifdef _WIN32
    return _fdopen(descriptor, forWriting ? "wb" : "rb");
#else
    return ::fdopen(descriptor, forWriting ? "wb" : "rb");
#endif
}

bool IsDirectory(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Opens an existing regular file, without waiting (see OpenedFile). Returns nullptr with errno
// set; EACCES for what is no regular file, EISDIR for a folder where the system can open one.
std::FILE* OpenRegularFile(const fs::path& path, bool forWriting) {
    OpenedFile opened(path, forWriting ? OpenedFile::Access::kWrite : OpenedFile::Access::kRead);
    int systemError = 0;
    if (!opened.IsOpen()) {
        // A pipe nobody reads refuses a non-blocking writer: it is no regular file either.
        systemError = opened.Error() == ENXIO ? EACCES : opened.Error();
    } else if (opened.GetKind() != OpenedFile::Kind::kRegular) {
        systemError = opened.GetKind() == OpenedFile::Kind::kDirectory ? EISDIR : EACCES;
    } else if (std::FILE* file = StreamOf(opened.Descriptor(), forWriting)) {
        opened.Release();
        return file;
    } else {
        systemError = errno;
    }
    errno = systemError;
    return nullptr;
}

// Empties a file opened for writing; fdopen's "w" does not truncate.
int Truncate(std::FILE* file) {
#ifdef _WIN32
    return _chsize_s(_fileno(file), 0) == 0 ? 0 : -1;
#else
    return ::ftruncate(fileno(file), 0);
#endif
}

// Whether a failure to create a file says that the folder refuses it, rather than that the disk
// or the system failed.
bool IsRefusal(int systemError) {
    return systemError == EACCES || systemError == EPERM;
}

// Creates a new, empty file beside the target under a name nobody else uses.
std::FILE* CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
    std::random_device device;
    std::uniform_int_distribution<unsigned> draw(0, 0xFFFFFF);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += ".tmp" + std::to_string(draw(device));
        if (std::FILE* file = OpenFile(temporary, "wbx")) {
            return file;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    const int systemError = errno;
    temporary.clear();
    errno = systemError;
    return nullptr;
}

}  // namespace

TextFile::~TextFile() {
    Abandon();
}

int TextFile::OpenReading(const fs::path& path) {
    Abandon();
    file_ = OpenRegularFile(path, false);
    if (file_ == nullptr) {
        return errno;
    }
    mode_ = Mode::kReading;
    reader_.emplace([file = file_](char* buffer, std::size_t capacity) {
        const std::size_t count = std::fread(buffer, 1, capacity, file);
        if (count == 0 && std::ferror(file)) {
            throw InOutError::FromErrno(errno);
        }
        return count;
    });
    return 0;
}

void TextFile::OpenForReading(const fs::path& path) {
    if (const int error = OpenReading(path); error != 0) {
        throw InOutError::FromErrno(error);
    }
}

bool TextFile::TryOpenForReading(const fs::path& path) {
    return OpenReading(path) == 0;
}

void TextFile::CreateForWriting(const fs::path& path) {
    Abandon();
    target_ = path;
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        // Replace the file the link points to, not the link.
        if (fs::path linked = fs::canonical(path, error); !error) {
            target_ = linked;
        }
    }
    const fs::file_status status = fs::status(target_, error);
    int systemError = 0;
    if (!fs::exists(status)) {
        file_ = CreateTemporaryBeside(target_, temporary_);
        systemError = errno;
    } else if (!fs::is_regular_file(status)) {
        // A folder, a pipe, a device: nothing the lines could be kept in.
        systemError = EACCES;
    } else if (std::FILE* existing = OpenRegularFile(target_, true); existing == nullptr) {
        // Opening the file first asks whether we may write it: a rename would replace even a
        // read-only file, and the refusal keeps its protection, as writing in place would.
        systemError = errno;
    } else {
        file_ = CreateTemporaryBeside(target_, temporary_);
        systemError = errno;
        if (file_ != nullptr) {
            // The new file keeps the old one's permissions; failing that, the defaults do.
            fs::permissions(temporary_, status.permissions(), error);
            std::fclose(existing);
        } else if (IsRefusal(systemError)) {
            // The folder takes no new file but the file itself may be written: write it in
            // place, the only way left to save.
            if (Truncate(existing) == 0) {
                file_ = existing;
            } else {
                systemError = errno;
                std::fclose(existing);
            }
        } else {
            std::fclose(existing);
        }
    }
    if (file_ == nullptr) {
        target_.clear();
        throw InOutError::FromErrno(systemError);
    }
    mode_ = Mode::kWriting;
}

void TextFile::Delete(const fs::path& path) {
    // remove() would take an empty folder along; only files are deleted here.
    if (IsDirectory(path)) {
        throw InOutError::FromErrno(EISDIR);
    }
    if (RemoveFile(path) != 0) {
        throw InOutError::FromErrno(errno);
    }
}

TextReader& TextFile::Reader() {
    if (mode_ != Mode::kReading) {
        throw InOutError(InOutError::kFileNotOpenForInput);
    }
    return *reader_;
}

void TextFile::WriteInteger(std::int32_t value) {
    WriteLine(std::to_string(value));
}

void TextFile::WriteString(std::string_view text) {
    WriteLine(text);
}

void TextFile::WriteBoolean(bool value) {
    WriteLine(value ? "TRUE" : "FALSE");
}

void TextFile::WriteLine(std::string_view text) {
    if (mode_ != Mode::kWriting) {
        throw InOutError(InOutError::kFileNotOpenForOutput);
    }
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
        std::fwrite("\r\n", 1, 2, file_) != 2) {
        FailWriting(errno);
    }
}

void TextFile::Close() {
    if (mode_ == Mode::kReading) {
        Abandon();
        return;
    }
    if (mode_ != Mode::kWriting) {
        return;
    }
    if (std::fflush(file_) != 0) {
        FailWriting(errno);
    }
    if (!temporary_.empty() && SyncToDisk(file_) != 0) {
        FailWriting(errno);
    }
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) {
        FailWriting(errno);
    }
    if (!temporary_.empty()) {
        std::error_code error;
        fs::rename(temporary_, target_, error);
        if (error) {
            Abandon();
            throw InOutError::FromErrorCode(error);
        }
    }
    temporary_.clear();
    target_.clear();
    mode_ = Mode::kClosed;
}

void TextFile::FailWriting(int systemError) {
    Abandon();
    throw InOutError::FromErrno(systemError);
}

void TextFile::Abandon() noexcept {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code error;
        fs::remove(temporary_, error);
        temporary_.clear();
    }
    target_.clear();
    reader_.reset();
    mode_ = Mode::kClosed;
}

}  // namespace zeltrin::platform
