#pragma once

#include <exception>
#include <string>
#include <system_error>
#include <utility>

namespace zeltrin::platform {

// The error a text-file operation raises when it fails. It carries an error number and its text
// ("File not found", "Invalid numeric input"), which the application's error report shows to the
// player as it stands.
class InOutError : public std::exception {
  public:
    static constexpr int kFileNotFound = 2;
    static constexpr int kFileAccessDenied = 5;
    static constexpr int kDiskFull = 101;
    static constexpr int kFileNotOpenForInput = 104;
    static constexpr int kFileNotOpenForOutput = 105;
    static constexpr int kInvalidNumericInput = 106;

    // The error for one of the run time's own numbers above; any other number reads
    // "I/O error <number>".
    explicit InOutError(int code);

    // The error for a failure the system reported with errno.
    static InOutError FromErrno(int systemError);
    // The error for a failure the standard library reported as an error code.
    static InOutError FromErrorCode(std::error_code error);

    int Code() const noexcept { return code_; }
    const char* what() const noexcept override { return text_.c_str(); }

  private:
    InOutError(int code, std::string text) : code_(code), text_(std::move(text)) {}

    int code_;
    std::string text_;
};

}  // namespace zeltrin::platform
