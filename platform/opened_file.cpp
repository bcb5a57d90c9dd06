#include "opened_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <system_error>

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

int Open(const std::filesystem::path& path, OpenedFile::Access access) {
    const int flags =
        (access == OpenedFile::Access::kWrite ? _O_WRONLY : _O_RDONLY) | _O_BINARY | _O_NOINHERIT;
    int descriptor = -1;
    if (_wsopen_s(&descriptor, path.c_str(), flags, _SH_DENYNO, 0) != 0) {
        return -1;
    }
    return descriptor;
}
int StatusOf(int descriptor, FileStatus& status) {
    return _fstat64(descriptor, &status);
}
void Close(int descriptor) {
    _close(descriptor);
}
OpenedFile::Kind KindOf(const FileStatus& status) {
    switch (status.st_mode & _S_IFMT) {
        case _S_IFREG:
            return OpenedFile::Kind::kRegular;
        case _S_IFDIR:
            return OpenedFile::Kind::kDirectory;
        default:
            return OpenedFile::Kind::kOther;
    }
}
#else
using FileStatus = struct stat;

int Open(const std::filesystem::path& path, OpenedFile::Access access) {
    const int flags = (access == OpenedFile::Access::kWrite ? O_WRONLY : O_RDONLY) | O_NONBLOCK |
                      O_NOCTTY | O_CLOEXEC;
    int descriptor = -1;
    do {
        descriptor = ::open(path.c_str(), flags);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}
int StatusOf(int descriptor, FileStatus& status) {
    return ::fstat(descriptor, &status);
}
void Close(int descriptor) {
    ::close(descriptor);
}
OpenedFile::Kind KindOf(const FileStatus& status) {
    if (S_ISREG(status.st_mode)) {
        return OpenedFile::Kind::kRegular;
    }
    return S_ISDIR(status.st_mode) ? OpenedFile::Kind::kDirectory : OpenedFile::Kind::kOther;
}
#endif

}  // namespace

OpenedFile::OpenedFile(const std::filesystem::path& path, Access access) {
    const int descriptor = Open(path, access);
    if (descriptor < 0) {
        error_ = errno;
#ifdef _WIN32
        std::error_code ignored;
        if (std::filesystem::is_directory(path, ignored)) {
            kind_ = Kind::kDirectory;
        }
#endif
        return;
    }
    FileStatus status{};
    if (StatusOf(descriptor, status) != 0) {
        error_ = errno;
        Close(descriptor);
        return;
    }
    // Reading and writing a regular file ignore the non-blocking flag, so it stays.
    descriptor_ = descriptor;
    kind_ = KindOf(status);
    size_ = static_cast<std::int64_t>(status.st_size);
}

OpenedFile::~OpenedFile() {
    if (descriptor_ >= 0) {
        Close(descriptor_);
    }
}

int OpenedFile::Release() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return descriptor;
}

}  // namespace zeltrin::platform
