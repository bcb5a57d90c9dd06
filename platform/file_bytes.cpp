#include "platform/file_bytes.h"

#include <algorithm>
#include <cerrno>

#include "opened_file.h"
#include "platform/in_out_error.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace zeltrin::platform {

namespace {

long long ReadSome(int descriptor, char* buffer, std::size_t capacity) {
#ifdef _WIN32
    return _read(descriptor, buffer, static_cast<unsigned>(capacity));
#else
    ssize_t count = 0;
    do {
        count = read(descriptor, buffer, capacity);
    } while (count < 0 && errno == EINTR);
    return count;
#endif
}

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
    const OpenedFile file(path, OpenedFile::Access::kRead);
    if (file.GetKind() == OpenedFile::Kind::kDirectory) {
        throw FileRefused(FileRefused::Reason::kDirectory);
    }
    if (!file.IsOpen()) {
        throw InOutError::FromErrno(file.Error());
    }
    if (file.GetKind() != OpenedFile::Kind::kRegular) {
        throw FileRefused(FileRefused::Reason::kNotRegularFile);
    }
    if (file.Size() < 0 || static_cast<std::uintmax_t>(file.Size()) > maxBytes) {
        throw FileRefused(FileRefused::Reason::kTooBig);
    }
    // The size may change while we read, and some system files report none: read until the end,
    // but never more than one byte past the limit.
    std::string bytes(static_cast<std::size_t>(file.Size()), '\0');
    std::size_t length = 0;
    while (true) {
        if (length == bytes.size()) {
            if (length > maxBytes) {
                throw FileRefused(FileRefused::Reason::kTooBig);
            }
            bytes.resize(std::min(std::max<std::size_t>(2 * length, 4096), maxBytes + 1));
        }
        const long long count =
            ReadSome(file.Descriptor(), bytes.data() + length, bytes.size() - length);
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
