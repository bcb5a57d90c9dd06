#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "platform/drive_mapping.h"
#include "platform/in_out_error.h"
#include "platform/widgets/dialogs.h"
#include "settings/preferences.h"

namespace zeltrin {

// The player's preferences for the run: read once, when the window is made (a missing or
// damaged file gives the defaults, and says nothing), and written only when the player changes
// one. A file that cannot be written is told once a run, in a Czech box; the choice holds for
// the run all the same.
class PlayerPreferences {
  public:
    // The mapping must outlive this.
    explicit PlayerPreferences(const platform::DriveMapping& drives);

    const Preferences& Get() const { return preferences_; }

    // Applies the change and, if it changed anything, writes the file.
    void Change(const std::function<void(Preferences&)>& change, QWidget* owner,
                platform::Dialogs& dialogs);
    // The same for what the game keeps by itself, without the player's asking (the record): a
    // failed write interrupts no game with a box, it is only remembered until a write succeeds.
    void Keep(const std::function<void(Preferences&)>& change);
    bool KeepingFailed() const { return keepingFailed_; }

  private:
    // Applies the change and, if it changed anything, writes the file; the write's failure.
    std::optional<platform::InOutError> ApplyAndSave(
        const std::function<void(Preferences&)>& change);

    const platform::DriveMapping& drives_;
    Preferences preferences_;
    bool failureTold_ = false;
    bool keepingFailed_ = false;
};

}  // namespace zeltrin
