#include "ui/game_file.h"

#include <string_view>
#include <system_error>
#include <utility>

#include "platform/file_bytes.h"
#include "platform/text_file.h"
#include "ui/game_file_messages.h"

namespace zeltrin {

namespace {

namespace fs = std::filesystem;

FileProblem ProblemOf(const platform::FileRefused& refusal) {
    switch (refusal.GetReason()) {
        case platform::FileRefused::Reason::kDirectory:
            return FileProblem::kFolderInTheWay;
        case platform::FileRefused::Reason::kNotRegularFile:
            return FileProblem::kNotRegularFile;
        case platform::FileRefused::Reason::kTooBig:
            break;
    }
    return FileProblem::kTooBig;
}

}  // namespace

FileProblem FileProblemOf(const platform::InOutError& error) {
    const int code = error.Code();
    switch (code) {
        case platform::InOutError::kFileNotFound:
            return FileProblem::kNotFound;
        case platform::InOutError::kFileAccessDenied:
            return FileProblem::kAccessDenied;
        case platform::InOutError::kDiskFull:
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

FileProblem WritingProblem(const fs::path& path, const platform::InOutError& error) {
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

GameFileError::GameFileError(FileAction action, FileProblem problem)
    : action_(action), problem_(problem), message_(FileProblemMessage(action, problem)) {}

GameFileError::GameFileError(RecordFault fault)
    : action_(FileAction::kOpening),
      fault_(std::move(fault)),
      message_(RecordFaultMessage(*fault_)) {}

GameRecord LoadGameFile(const fs::path& path) {
    std::string bytes;
    try {
        bytes = platform::ReadFileBytes(path, kMaxGameFileBytes);
    } catch (const platform::FileRefused& refusal) {
        throw GameFileError(FileAction::kOpening, ProblemOf(refusal));
    } catch (const platform::InOutError& error) {
        throw GameFileError(FileAction::kOpening, FileProblemOf(error));
    }
    try {
        return ReadGameRecord(bytes);
    } catch (const GameRecordError& error) {
        throw GameFileError(error.Fault());
    }
}

void SaveGameFile(const fs::path& path, const GameRecord& record, const RecordInfo& info) {
    const std::string text = WriteGameRecord(record, info);
    try {
        platform::TextFile file;
        file.CreateForWriting(path);
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            file.WriteString(rest.substr(0, end));
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
        file.Close();
    } catch (const platform::InOutError& error) {
        throw GameFileError(FileAction::kSaving, WritingProblem(path, error));
    }
}

}  // namespace zeltrin
