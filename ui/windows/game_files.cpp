#include "ui/windows/game_files.h"

#include <QDate>
#include <QString>
#include <optional>

#include "engine/record_replay.h"
#include "ui/saved_games/game_file.h"
#include "ui/words/game_file_messages.h"
#include "ui/words/main_window_words.h"

namespace zeltrin {

namespace {

QString Czech(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void GameFiles::Save() {
    const std::optional<std::filesystem::path> path =
        window_.window.App().GetDialogs().ChooseFileToSave(
            &window_.window, Czech(kSaveGameTitle), Czech(kGameFilter), QStringLiteral("sgf"));
    if (!path) {
        return;
    }
    RecordInfo info;
    info.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    info.version = ZELTRIN_VERSION;
    GameRecord record = RecordOfGame(window_.engine);
    if (window_.annotations) {
        record.annotations = window_.annotations(record);
    }
    SaveGameFile(*path, record, info);
}

void GameFiles::Open() {
    if (const std::optional<std::filesystem::path> path =
            window_.window.App().GetDialogs().ChooseFileToOpen(
                &window_.window, Czech(kOpenGameTitle), Czech(kGameFilter))) {
        Open(*path);
    }
}

void GameFiles::Open(const std::filesystem::path& path) {
    // Read and checked whole before anything of the game on the board changes.
    const GameRecord record = LoadGameFile(path);
    window_.settings.BoardSize = record.boardSize;
    window_.startNewGame();
    const ReplayOutcome outcome =
        window_.steps.Replaying([&] { return ReplayRecord(window_.engine, record); });
    window_.control.ContinueOpenedGame(window_.settings.GameMode, window_.opponents.Player());
    if (outcome.leftOut > 0) {
        window_.window.App().GetDialogs().ShowInformation(
            &window_.window, Czech(kOpenGameTitle),
            QString::fromStdString(LeftOutMovesMessage(outcome.placed, outcome.leftOut)));
    }
}

}  // namespace zeltrin
