#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

namespace zeltrin::platform {

// A file ReadFileBytes opened but would not read.
class FileRefused : public std::exception {
  public:
    enum class Reason : std::uint8_t {
        kDirectory,
        kNotRegularFile,  // a pipe, a device, a socket: reading could wait forever or never end
        kTooBig,
    };

    explicit FileRefused(Reason reason) : reason_(reason) {}

    Reason GetReason() const noexcept { return reason_; }
    const char* what() const noexcept override;

  private:
    Reason reason_;
};

// The whole content of a regular file of at most maxBytes bytes. Folders, pipes and devices
// are refused without waiting for a writer (FileRefused), and so is a file larger than maxBytes,
// which is found out without reading more than one byte past the limit. A failure of the system
// raises InOutError.
std::string ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace zeltrin::platform
