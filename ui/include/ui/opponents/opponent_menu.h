#pragma once

#include <QMenu>
#include <functional>

#include "settings/settings.h"
#include "ui/opponents/opponent_choice.h"

class QActionGroup;

namespace zeltrin {

// The menu "Soupeř" (opponent): the built-in levels by name, "Jiný program…" with its "Čas na
// tah" (greyed out while no other program plays), "Začíná počítač" (only for the game against
// the computer), and the record: "Statistika…" and "Vymazat statistiku". Show keeps the checks
// and the greying as the choice and the settings stand; every item runs under the program's
// error report.
class OpponentMenu {
  public:
    struct Handlers {
        std::function<void(bool)> computerStarts;  // the check as the player set it
        std::function<void()> showRecord;
        std::function<void()> clearRecord;
    };

    // The choice and the settings must outlive this; the menu belongs to the window.
    OpponentMenu(platform::Form& window, OpponentChoice& choice, const Settings& settings,
                 Handlers handlers);

    QMenu& Menu() { return *menu_; }
    void Show();

  private:
    OpponentChoice& choice_;
    const Settings& settings_;
    QMenu* menu_;
    QActionGroup* choices_;
    QAction* brainChoice_;
    QMenu* turnTimes_;
    QActionGroup* turnChoices_;
    QAction* computerStarts_;
};

}  // namespace zeltrin
