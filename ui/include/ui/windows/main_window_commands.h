#pragma once

#include <QAction>
#include <QMenu>
#include <functional>

#include "platform/widgets/form.h"
#include "platform/widgets/memo.h"

namespace zeltrin {

// The main window's commands beyond its three buttons, each with its Czech name and its keys
// (which work wherever the window has the keyboard), and the move list's context menu that
// offers them in groups, the menu "Soupeř" among them.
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
        std::function<void()> save;
        std::function<void()> open;
        std::function<void()> help;
    };

    // The window owns the commands; the move list and the menu must outlive this.
    MainWindowCommands(platform::Form& window, platform::Memo& moveList, QMenu& opponentMenu,
                       Handlers handlers);

    // "Označit poslední tah", checked while the mark is shown.
    QAction& Mark() { return *mark_; }

  private:
    QAction* mark_;
};

}  // namespace zeltrin
