#include "ui/preferences/player_preferences.h"

#include <optional>
#include <string>

#include "platform/file_problem.h"
#include "ui/words/preferences_messages.h"

namespace zeltrin {

PlayerPreferences::PlayerPreferences(const platform::DriveMapping& drives)
    : drives_(drives), preferences_(LoadPreferences(drives)) {}

std::optional<platform::InOutError> PlayerPreferences::ApplyAndSave(
    const std::function<void(Preferences&)>& change) {
    const Preferences before = preferences_;
    change(preferences_);
    if (preferences_ == before) {
        return std::nullopt;
    }
    try {
        SavePreferences(preferences_, drives_);
        keepingFailed_ = false;
        return std::nullopt;
    } catch (const platform::InOutError& error) {
        keepingFailed_ = true;
        return error;
    }
}

void PlayerPreferences::Change(const std::function<void(Preferences&)>& change, QWidget* owner,
                               platform::Dialogs& dialogs) {
    const std::optional<platform::InOutError> failure = ApplyAndSave(change);
    if (failure && !failureTold_) {
        failureTold_ = true;
        dialogs.ShowError(owner, QStringLiteral("Zeltrin"),
                          QString::fromStdString(PreferencesSaveMessage(
                              WritingProblem(drives_.Resolve(kPreferencesName), *failure))));
    }
}

void PlayerPreferences::Keep(const std::function<void(Preferences&)>& change) {
    ApplyAndSave(change);
}

}  // namespace zeltrin
