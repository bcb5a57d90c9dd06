#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <utility>
#include <vector>

#include "platform/widgets/dialogs.h"

class QWindow;

namespace zeltrin::platform {

// A top-level window of the program as the application sees it: the widget that can become the
// active one, and what runs when it does. Forms are such windows.
class ProgramWindow {
  public:
    virtual QWidget& Widget() = 0;
    // Shows the window in front and makes it the active one.
    virtual void Show() = 0;
    // Runs the window's activation handler under the program's error report.
    virtual void RunActivation() = 0;

  protected:
    ~ProgramWindow() = default;
};

// The program's run: its title, its windows, which of them is active, and the default error
// report for every event handler.
//
// Which window is active is kept here, not left to the window system, so that the program
// behaves the same under any window manager or none. A window becomes active, and its
// activation runs before whatever brought it, when:
// - the program shows it;
// - the active window is hidden (the main window becomes active);
// - the player presses a mouse button or a key in it while another window is active;
// - the keyboard focus moves into it straight from another window of the program, by the
//   player's doing (its title bar clicked, the window manager's keyboard switch).
// Nothing else activates a window: not the window manager framing, moving, raising or focusing
// a window on its own, not a modal box or dialog opening or closing (they are no program
// windows), and not a return from another program. Where the window system hands the focus to
// a window because the program asked it to, that is the answer to the program's own request,
// already acted upon, and activates nothing, however late it comes.
//
// A companion is a window that stands beside one program window as a part of it (the analysis
// beside the main window) and is no program window itself. Going into it activates nothing,
// and coming back from it into its program window (a press, a key, the focus) is no move
// between the program's windows: that window becomes the active one if it was not, without its
// activation running, so that working in the companion never starts anything in its window.
// From a companion into another program window, the rules above hold as if from its window.
class Application final : public QObject {
  public:
    // Needs a QApplication. Gives the program the look of the classic desktop and watches every
    // press, key and focus change of the program's windows.
    Application(QString title, Dialogs& dialogs);
    ~Application() override;

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Dialogs& GetDialogs() const { return dialogs_; }

    // Runs an event handler. An exception that leaves it is shown in an error box titled with
    // the program's title, its text with a full stop added; the program then goes on. Nothing
    // is thrown to the caller, so no exception ever reaches Qt.
    template <class Handler>
    void Guard(Handler&& handler) noexcept {
        try {
            std::forward<Handler>(handler)();
        } catch (...) {
            ReportException(std::current_exception());
        }
    }
    void ReportException(std::exception_ptr error) noexcept;

    // The first window registered is the main window; closing it ends the program.
    ProgramWindow* MainForm() const { return mainWindow_; }
    ProgramWindow* ActiveForm() const { return activeWindow_; }

    // Shows the main window, then runs the message loop until the main window closes. Returns
    // the program's exit code.
    int Run();

    // What windows tell the application.
    void Register(ProgramWindow& window);
    void Unregister(ProgramWindow& window);
    // Makes the window the active one, brings it to the front and runs its activation, unless
    // it is active already.
    void Activate(ProgramWindow& window);
    // Raises the window above the others and asks the window system for the keyboard focus.
    void BringToFront(ProgramWindow& window);
    // A window was hidden: if it was the active one, the main window becomes active.
    void WindowHidden(ProgramWindow& window);
    void MainWindowClosed();

    // The top-level widget becomes a companion of the program window, until it is destroyed
    // or unregistered.
    void RegisterCompanion(QWidget& companion, ProgramWindow& window);
    void UnregisterCompanion(QWidget& companion);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ProgramWindow* WindowOf(const QWidget* topLevel) const;
    ProgramWindow* WindowOf(const QWindow* handle) const;
    // The program window a visible companion belongs to, or nothing.
    ProgramWindow* CompanionOwner(const QWidget* topLevel) const;
    ProgramWindow* CompanionOwner(const QWindow* handle) const;
    QWidget* WidgetOfCompanion(const QWindow* handle) const;
    // The window becomes the active one without its activation, if it was not: the player comes
    // back to it from its companion, by a press or a key (the window is brought to the front for
    // the keyboard, as Activate does) or by the focus (which it has already).
    void ReturnFromCompanion(ProgramWindow& window, bool bringToFront);
    void ActivateWindowReceiving(QObject* receiver);
    void FocusCameInto(QWindow* handle);
    static bool ModalOrPopupOpen();

    QString title_;
    Dialogs& dialogs_;
    std::vector<ProgramWindow*> windows_;
    ProgramWindow* mainWindow_ = nullptr;
    ProgramWindow* activeWindow_ = nullptr;
    // The windows the program asked the window system to focus, oldest first, whose focus has
    // not come yet. The window system grants requests in the order they were made, so when one
    // is granted, the older ones were granted before it or never will be.
    std::vector<ProgramWindow*> focusRequests_;
    // Where the keyboard focus was last: a window of the program, a box, or none.
    QPointer<QWindow> lastFocusWindow_;
    struct Companion {
        QPointer<QWidget> widget;
        ProgramWindow* window;
    };
    std::vector<Companion> companions_;
    // The companion the player went into last (a press, a key or the focus), while the player
    // went into no program window since.
    QPointer<QWidget> lastCompanion_;
};

}  // namespace zeltrin::platform
