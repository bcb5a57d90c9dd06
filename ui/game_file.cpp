#include "ui/game_file.h"

#include <string>
#include <string_view>

#include "platform/file_bytes.h"
#include "platform/in_out_error.h"
#include "platform/text_file.h"

namespace zeltrin {

namespace {

GameRecordError Refusal(const platform::FileRefused& refusal) {
    switch (refusal.GetReason()) {
        case platform::FileRefused::Reason::kDirectory:
            return GameRecordError(RecordProblem::kDirectory,
                                   "Vybraná položka je složka, ne soubor se záznamem hry");
        case platform::FileRefused::Reason::kNotRegularFile:
            return GameRecordError(RecordProblem::kNotRegularFile,
                                   "Vybraná položka není obyčejný soubor (je to roura, zařízení "
                                   "nebo podobně), záznam hry z ní číst nelze");
        case platform::FileRefused::Reason::kTooBig:
            break;
    }
    return RecordTooBigError();
}

GameRecordError Unreadable(const platform::InOutError& error) {
    switch (error.Code()) {
        case platform::InOutError::kFileNotFound:
            return GameRecordError(RecordProblem::kUnreadable, "Soubor nebyl nalezen");
        case platform::InOutError::kFileAccessDenied:
            return GameRecordError(RecordProblem::kUnreadable,
                                   "K souboru nemáte přístup, nelze ho přečíst");
        default:
            return GameRecordError(
                RecordProblem::kUnreadable,
                std::string("Soubor se nepodařilo přečíst (") + error.what() + ")");
    }
}

}  // namespace

GameRecord LoadGameFile(const std::filesystem::path& path) {
    std::string bytes;
    try {
        bytes = platform::ReadFileBytes(path, kMaxRecordBytes);
    } catch (const platform::FileRefused& refusal) {
        throw Refusal(refusal);
    } catch (const platform::InOutError& error) {
        throw Unreadable(error);
    }
    return ReadGameRecord(bytes);
}

void SaveGameFile(const std::filesystem::path& path, const GameRecord& record,
                  const RecordInfo& info) {
    const std::string text = WriteGameRecord(record, info);
    platform::TextFile file;
    file.CreateForWriting(path);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        file.WriteString(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    file.Close();
}

}  // namespace zeltrin
