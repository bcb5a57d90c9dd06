#include "ui/player_preferences.h"

#include <string>

#include "platform/in_out_error.h"
#include "ui/game_file.h"

namespace zeltrin {

namespace {

std::string_view Reason(FileProblem problem) {
    switch (problem) {
        case FileProblem::kAccessDenied:
            return "systém zápis odepřel";
        case FileProblem::kNoSpace:
            return "na disku došlo místo";
        case FileProblem::kReadOnly:
            return "disk je jen pro čtení";
        case FileProblem::kFolderInTheWay:
            return "v cestě stojí složka";
        case FileProblem::kNotRegularFile:
            return "v cestě stojí zařízení nebo roura";
        case FileProblem::kNotFound:
            return "složka neexistuje";
        default:
            return "chyba systému";
    }
}

QString NotSavedMessage(const std::string& path, FileProblem problem) {
    return QString::fromUtf8(
               "Volbu se nepodařilo uložit do souboru %1 (%2). Platí, dokud hru "
               "neukončíte.")
        .arg(QString::fromStdString(path), QString::fromUtf8(Reason(problem).data()));
}

}  // namespace

PlayerPreferences::PlayerPreferences(const platform::DriveMapping& drives)
    : drives_(drives), preferences_(LoadPreferences(drives)) {}

void PlayerPreferences::Change(const std::function<void(Preferences&)>& change, QWidget* owner,
                               platform::Dialogs& dialogs) {
    const Preferences before = preferences_;
    change(preferences_);
    if (preferences_ == before) {
        return;
    }
    try {
        SavePreferences(preferences_, drives_);
    } catch (const platform::InOutError& error) {
        if (!failureTold_) {
            failureTold_ = true;
            dialogs.ShowError(
                owner, QStringLiteral("Zeltrin"),
                NotSavedMessage(drives_.FullPathName(kPreferencesName), FileProblemOf(error)));
        }
    }
}

}  // namespace zeltrin
