#pragma once

#include <QMenu>

#include "ui/opponents/opponent_choice.h"

class QActionGroup;

namespace zeltrin {

// The menu "Soupeř" (opponent): the built-in levels by name, a separator, and "Jiný program…".
// Exactly one is checked, the opponent in play (Show keeps it so); choosing one tells the
// choice, under the program's error report.
class OpponentMenu {
  public:
    // The choice must outlive this; the menu belongs to the window.
    OpponentMenu(platform::Form& window, OpponentChoice& choice);

    QMenu& Menu() { return *menu_; }
    // Checks the opponent in play.
    void Show();

  private:
    OpponentChoice& choice_;
    QMenu* menu_;
    QActionGroup* choices_;
    QAction* brainChoice_;
};

}  // namespace zeltrin
