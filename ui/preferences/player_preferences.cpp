#include "ui/preferences/player_preferences.h"

#include <string>

#include "platform/file_problem.h"
#include "platform/in_out_error.h"
#include "ui/words/preferences_messages.h"

namespace zeltrin {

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
        keepingFailed_ = false;
    } catch (const platform::InOutError& error) {
        keepingFailed_ = true;
        if (!failureTold_) {
            failureTold_ = true;
            dialogs.ShowError(owner, QStringLiteral("Zeltrin"),
                              QString::fromStdString(PreferencesSaveMessage(
                                  WritingProblem(drives_.Resolve(kPreferencesName), error))));
        }
    }
}

void PlayerPreferences::Keep(const std::function<void(Preferences&)>& change) {
    const Preferences before = preferences_;
    change(preferences_);
    if (preferences_ == before) {
        return;
    }
    try {
        SavePreferences(preferences_, drives_);
        keepingFailed_ = false;
    } catch (const platform::InOutError&) {
        keepingFailed_ = true;
    }
}

}  // namespace zeltrin
