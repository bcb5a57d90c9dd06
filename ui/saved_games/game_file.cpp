#include "ui/saved_games/game_file.h"

#include <string_view>
#include <system_error>
#include <utility>

#include "platform/file_bytes.h"
#include "platform/text_file.h"
#include "ui/words/game_file_messages.h"

namespace zeltrin {

namespace {

namespace fs = std::filesystem;

// The message for a file too big names the limit.
static_assert(kMaxGameFileBytes == std::size_t{1} << 20, "the message names 1 MiB");

platform::FileProblem ProblemOf(const platform::FileRefused& refusal) {
    switch (refusal.GetReason()) {
        case platform::FileRefused::Reason::kDirectory:
            return platform::FileProblem::kFolderInTheWay;
        case platform::FileRefused::Reason::kNotRegularFile:
            return platform::FileProblem::kNotRegularFile;
        case platform::FileRefused::Reason::kTooBig:
            break;
    }
    return platform::FileProblem::kTooBig;
}

}  // namespace

GameFileError::GameFileError(FileAction action, platform::FileProblem problem)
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
        throw GameFileError(FileAction::kOpening, platform::FileProblemOf(error));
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
        throw GameFileError(FileAction::kSaving, platform::WritingProblem(path, error));
    }
}

}  // namespace zeltrin
