#include "platform/in_out_error.h"

#include <cerrno>

namespace zeltrin::platform {

namespace {

std::string NumberedText(int code) {
    return "I/O error " + std::to_string(code);
}

std::string TextFor(int code) {
    switch (code) {
        case InOutError::kFileNotFound:
            return "File not found";
        case InOutError::kFileAccessDenied:
            return "File access denied";
        case InOutError::kDiskFull:
            return "Disk full";
        case InOutError::kFileNotOpenForInput:
            return "File not open for input";
        case InOutError::kFileNotOpenForOutput:
            return "File not open for output";
        case InOutError::kInvalidNumericInput:
            return "Invalid numeric input";
        default:
            return NumberedText(code);
    }
}

}  // namespace

InOutError::InOutError(int code) : code_(code), text_(TextFor(code)) {}

InOutError InOutError::FromErrno(int systemError) {
    switch (systemError) {
        case ENOENT:
            return InOutError(kFileNotFound);
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return InOutError(kFileAccessDenied);
        case ENOSPC:
            return InOutError(kDiskFull);
        default:
            // Shown by the system's own number, which may coincide with one of the run
            // time's numbers (EIO is 5) without meaning the same.
            return InOutError(systemError, NumberedText(systemError));
    }
}

InOutError InOutError::FromErrorCode(std::error_code error) {
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category()) {
        return FromErrno(condition.value());
    }
    return InOutError(error.value(), NumberedText(error.value()));
}

}  // namespace zeltrin::platform
