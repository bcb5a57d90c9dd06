#include "platform/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>

#include "platform/in_out_error.h"

#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <unistd.h>
#endif

namespace zeltrin::platform {

namespace {

#ifdef _WIN32
using FileStatus = struct _stat64;
constexpr int kReadFlags = _O_RDONLY | _O_BINARY | _O_NOINHERIT;

int OpenForReading(const std::filesystem::path& path) {
    int descriptor = -1;
    if (_wsopen_s(&descriptor, path.c_str(), kReadFlags, _SH_DENYNO, 0) != 0) {
        // Windows refuses to open a folder as a file; say what it is.
        const int systemError = errno;
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            throw FileRefused(FileRefused::Reason::kDirectory);
        }
        errno = systemError;
        return -1;
    }
    return descriptor;
}
int StatusOf(int descriptor, FileStatus& status) {
    return _fstat64(descriptor, &status);
}
long long ReadSome(int descriptor, char* buffer, std::size_t capacity) {
    return _read(descriptor, buffer, static_cast<unsigned>(capacity));
}
void CloseFile(int descriptor) {
    _close(descriptor);
}
bool IsDirectory(const FileStatus& status) {
    return (status.st_mode & _S_IFMT) == _S_IFDIR;
}
bool IsRegular(const FileStatus& status) {
    return (status.st_mode & _S_IFMT) == _S_IFREG;
}
#else
using FileStatus = struct stat;

int OpenForReading(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come; the kind of the
    // file is then learnt from the open descriptor, so nothing can swap it in between.
    int descriptor = -1;
    do {
        descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}
int StatusOf(int descriptor, FileStatus& status) {
    return fstat(descriptor, &status);
}
long long ReadSome(int descriptor, char* buffer, std::size_t capacity) {
    ssize_t count = 0;
    do {
        count = read(descriptor, buffer, capacity);
    } while (count < 0 && errno == EINTR);
    return count;
}
void CloseFile(int descriptor) {
    close(descriptor);
}
bool IsDirectory(const FileStatus& status) {
    return S_ISDIR(status.st_mode);
}
bool IsRegular(const FileStatus& status) {
    return S_ISREG(status.st_mode);
}
#endif

// Closes the descriptor however reading ends.
class OpenDescriptor {
  public:
    explicit OpenDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~OpenDescriptor() { CloseFile(descriptor_); }
    OpenDescriptor(const OpenDescriptor&) = delete;
    OpenDescriptor& operator=(const OpenDescriptor&) = delete;
    int Get() const { return descriptor_; }

  private:
    int descriptor_;
};

}  // namespace

const char* FileRefused::what() const noexcept {
    switch (reason_) {
        case Reason::kDirectory:
            return "Is a directory";
        case Reason::kNotRegularFile:
            return "Not a regular file";
        case Reason::kTooBig:
            return "File too big";
    }
    return "File refused";
}

std::string ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    const int descriptor = OpenForReading(path);
    if (descriptor < 0) {
        throw InOutError::FromErrno(errno);
    }
    const OpenDescriptor file(descriptor);
    FileStatus status{};
    if (StatusOf(file.Get(), status) != 0) {
        throw InOutError::FromErrno(errno);
    }
    if (IsDirectory(status)) {
        throw FileRefused(FileRefused::Reason::kDirectory);
    }
    if (!IsRegular(status)) {
        throw FileRefused(FileRefused::Reason::kNotRegularFile);
    }
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        throw FileRefused(FileRefused::Reason::kTooBig);
    }
    // The size may change while we read, and some system files report none: read until the end,
    // but never more than one byte past the limit.
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t length = 0;
    while (true) {
        if (length == bytes.size()) {
            if (length > maxBytes) {
                throw FileRefused(FileRefused::Reason::kTooBig);
            }
            bytes.resize(std::min(std::max<std::size_t>(2 * length, 4096), maxBytes + 1));
        }
        const long long count = ReadSome(file.Get(), bytes.data() + length, bytes.size() - length);
        if (count < 0) {
            throw InOutError::FromErrno(errno);
        }
        if (count == 0) {
            break;
        }
        length += static_cast<std::size_t>(count);
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace zeltrin::platform
