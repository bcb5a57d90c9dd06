#pragma once

#include <cstdint>
#include <filesystem>

namespace zeltrin::platform {

// A file opened for reading or writing without waiting, and what it turned out to be.
//
// An ordinary open of a pipe waits until somebody comes to its other end, which may be never.
// Here opening never waits, and the kind of the file is learnt from what was opened, not from
// its name beforehand, so that nothing can put a pipe in the file's place between a look and the
// open. A device or terminal never becomes the program's controlling terminal, and the file is
// not handed on to programs this one starts. The descriptor is closed with the object unless it
// was released.
class OpenedFile {
  public:
    enum class Access { kRead, kWrite };
    enum class Kind { kRegular, kDirectory, kOther };

    OpenedFile(const std::filesystem::path& path, Access access);
    ~OpenedFile();

    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    // Whether the file is open; if not, Error() says why (an errno value). A pipe opened for
    // writing while nobody reads it fails with ENXIO.
    bool IsOpen() const { return descriptor_ >= 0; }
    int Error() const { return error_; }
    // What the file is. A system that refuses to open a folder as a file (Windows) still reports
    // a folder that failed to open as one.
    Kind GetKind() const { return kind_; }
    // Its size in bytes when it was opened; some system files report 0.
    std::int64_t Size() const { return size_; }

    int Descriptor() const { return descriptor_; }
    // Hands the open descriptor to the caller, who closes it from now on.
    int Release();

  private:
    int descriptor_ = -1;
    int error_ = 0;
    Kind kind_ = Kind::kOther;
    std::int64_t size_ = 0;
};

}  // namespace zeltrin::platform
