#include "platform/program_path.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <system_error>

namespace zeltrin::platform {

std::optional<std::filesystem::path> FindProgramOnPath(const std::filesystem::path& name) {
    if (name.empty() || name.has_parent_path()) {
        return std::nullopt;
    }
    const QString found = QStandardPaths::findExecutable(QFileInfo(name).filePath());
    if (found.isEmpty()) {
        return std::nullopt;
    }
    return QFileInfo(found).filesystemAbsoluteFilePath();
}

std::filesystem::path ProgramPath(const std::filesystem::path& program) {
    std::error_code error;
    std::filesystem::path whole = std::filesystem::absolute(program, error);
    if (error) {
        whole = program;
    }
    if (!program.has_parent_path() && !std::filesystem::exists(whole, error)) {
        if (std::optional<std::filesystem::path> found = FindProgramOnPath(program)) {
            whole = std::move(*found);
        }
    }
    return whole.lexically_normal();
}

}  // namespace zeltrin::platform
