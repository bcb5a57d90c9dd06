#include "platform/file_problem.h"

#include <system_error>

namespace zeltrin::platform {

namespace fs = std::filesystem;

FileProblem FileProblemOf(const InOutError& error) {
    const int code = error.Code();
    switch (code) {
        case InOutError::kFileNotFound:
            return FileProblem::kNotFound;
        case InOutError::kFileAccessDenied:
            return FileProblem::kAccessDenied;
        case InOutError::kDiskFull:
            return FileProblem::kNoSpace;
        default:
            break;
    }
    // Any other failure carries the system's own error number.
    const auto is = [code](std::errc condition) { return code == static_cast<int>(condition); };
    if (is(std::errc::no_such_file_or_directory) || is(std::errc::not_a_directory)) {
        return FileProblem::kNotFound;
    }
    if (is(std::errc::permission_denied) || is(std::errc::operation_not_permitted)) {
        return FileProblem::kAccessDenied;
    }
    if (is(std::errc::too_many_symbolic_link_levels)) {
        return FileProblem::kSymbolicLinkLoop;
    }
    if (is(std::errc::no_space_on_device)) {
        return FileProblem::kNoSpace;
    }
    if (is(std::errc::read_only_file_system)) {
        return FileProblem::kReadOnly;
    }
    if (is(std::errc::filename_too_long)) {
        return FileProblem::kNameTooLong;
    }
    if (is(std::errc::is_a_directory)) {
        return FileProblem::kFolderInTheWay;
    }
    return FileProblem::kOther;
}

FileProblem WritingProblem(const fs::path& path, const InOutError& error) {
    const FileProblem problem = FileProblemOf(error);
    if (problem != FileProblem::kAccessDenied) {
        return problem;
    }
    std::error_code statusError;
    const fs::file_status status = fs::status(path, statusError);
    if (fs::is_directory(status)) {
        return FileProblem::kFolderInTheWay;
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return FileProblem::kNotRegularFile;
    }
    return problem;
}

}  // namespace zeltrin::platform
