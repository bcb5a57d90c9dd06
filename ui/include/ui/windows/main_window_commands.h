#pragma once

#include <QAction>
#include <QMenu>
#include <functional>

#include "platform/widgets/form.h"
#include "platform/widgets/memo.h"

namespace zeltrin {

// The main window's commands beyond its three buttons, each with its Czech name and its keys
// (which work wherever the window has the keyboard), and the move list's context menu that
// offers them in groups, the menu "Soupeř" among them. A command that can do nothing now is
// greyed out, in the menu and for its keys, as the window tells (Enable).
class MainWindowCommands {
  public:
    // What each command does; every one runs under the window's error report.
    struct Handlers {
        std::function<void()> copy;
        std::function<void()> selectAll;
        std::function<void()> takeBack;
        std::function<void()> replay;
        std::function<void()> takeBackAll;
        std::function<void()> replayAll;
        std::function<void()> hint;
        std::function<void()> toggleMark;
        std::function<void()> analysis;
        std::function<void()> save;
        std::function<void()> open;
        std::function<void()> help;
    };

    // The window owns the commands; the move list and the menu must outlive this.
    MainWindowCommands(platform::Form& window, platform::Memo& moveList, QMenu& opponentMenu,
                       Handlers handlers);

    // What the commands that depend on the game can do now.
    struct Possible {
        bool copy = false;      // "Kopírovat", "Vybrat vše": the move list has lines
        bool takeBack = false;  // "Vrátit tah": a turn, or a game a new game replaced
        bool toStart = false;   // "Na začátek": a turn to take back
        bool replay = false;    // "Znovu", "Na konec": a turn taken back
        bool hint = false;      // "Nápověda tahu"
    };
    void Enable(const Possible& possible);

    // "Označit poslední tah", checked while the mark is shown.
    QAction& Mark() { return *mark_; }

  private:
    QAction* copy_;
    QAction* selectAll_;
    QAction* takeBack_;
    QAction* replay_;
    QAction* toStart_;
    QAction* toEnd_;
    QAction* hint_;
    QAction* mark_;
};

}  // namespace zeltrin
