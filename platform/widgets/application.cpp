#include "platform/widgets/application.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

#include "platform/widgets/classic_look.h"
#include "platform/widgets/error_report.h"

namespace zeltrin::platform {

Application::Application(QString title, Dialogs& dialogs)
    : title_(std::move(title)), dialogs_(dialogs) {
    if (QApplication::instance() == nullptr) {
        throw std::logic_error("the program's application needs a QApplication");
    }
    QApplication::setApplicationName(title_);
    ApplyClassicLook();
    // The program ends when its main window closes, not when its last window goes.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::instance()->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* handle) { FocusCameInto(handle); });
}

Application::~Application() {
    if (QApplication::instance() != nullptr) {
        QApplication::instance()->removeEventFilter(this);
    }
}

void Application::ReportException(std::exception_ptr error) noexcept {
    try {
        dialogs_.ShowError(activeWindow_ != nullptr ? &activeWindow_->Widget() : nullptr, title_,
                           ErrorBoxText(error));
    } catch (...) {
        // The error box itself failed (no memory left): there is nothing more to show.
    }
}

int Application::Run() {
    // The main window shows before anything else the loop has queued, so nothing delays it.
    if (mainWindow_ != nullptr) {
        mainWindow_->Show();
    }
    return QApplication::exec();
}

void Application::Register(ProgramWindow& window) {
    windows_.push_back(&window);
    if (mainWindow_ == nullptr) {
        mainWindow_ = &window;
    }
}

void Application::Unregister(ProgramWindow& window) {
    std::erase(windows_, &window);
    std::erase(focusRequests_, &window);
    std::erase_if(companions_,
                  [&](const Companion& companion) { return companion.window == &window; });
    if (activeWindow_ == &window) {
        activeWindow_ = nullptr;
    }
    if (mainWindow_ == &window) {
        mainWindow_ = nullptr;
    }
}

void Application::Activate(ProgramWindow& window) {
    if (activeWindow_ == &window) {
        return;
    }
    activeWindow_ = &window;
    BringToFront(window);
    window.RunActivation();
}

void Application::BringToFront(ProgramWindow& window) {
    // Even a window that seems to have the focus may be answered again: the focus it seems to
    // have may be the answer to an older request, with the answers to newer ones still to come.
    if (focusRequests_.empty() || focusRequests_.back() != &window) {
        focusRequests_.push_back(&window);
    }
    QWidget& widget = window.Widget();
    widget.raise();
    widget.activateWindow();
}

void Application::WindowHidden(ProgramWindow& window) {
    if (activeWindow_ != &window) {
        return;
    }
    activeWindow_ = nullptr;
    if (mainWindow_ != nullptr && mainWindow_ != &window && mainWindow_->Widget().isVisible()) {
        Activate(*mainWindow_);
    }
}

void Application::RegisterCompanion(QWidget& companion, ProgramWindow& window) {
    UnregisterCompanion(companion);
    companions_.push_back({&companion, &window});
}

void Application::UnregisterCompanion(QWidget& companion) {
    std::erase_if(companions_, [&](const Companion& known) {
        return known.widget == nullptr || known.widget == &companion;
    });
}

void Application::ReturnFromCompanion(ProgramWindow& window, bool bringToFront) {
    if (!window.Widget().isVisible()) {
        return;
    }
    activeWindow_ = &window;
    // The keyboard comes back with the press even to a window that stayed the active one.
    if (bringToFront && QGuiApplication::focusWindow() != window.Widget().windowHandle()) {
        BringToFront(window);
    }
}

void Application::MainWindowClosed() {
    activeWindow_ = nullptr;
    // Not quit(): that asks every window to close first, and a window that keeps itself open
    // (the settings window has no close button) would veto the end of the program.
    QApplication::exit(0);
}

ProgramWindow* Application::WindowOf(const QWidget* topLevel) const {
    const auto found = std::find_if(windows_.begin(), windows_.end(), [&](ProgramWindow* window) {
        return &window->Widget() == topLevel;
    });
    return found == windows_.end() ? nullptr : *found;
}

ProgramWindow* Application::WindowOf(const QWindow* handle) const {
    if (handle == nullptr) {
        return nullptr;
    }
    const auto found = std::find_if(windows_.begin(), windows_.end(), [&](ProgramWindow* window) {
        return window->Widget().windowHandle() == handle;
    });
    return found == windows_.end() ? nullptr : *found;
}

ProgramWindow* Application::CompanionOwner(const QWidget* topLevel) const {
    if (topLevel == nullptr || !topLevel->isVisible()) {
        return nullptr;
    }
    const auto found =
        std::find_if(companions_.begin(), companions_.end(),
                     [&](const Companion& known) { return known.widget == topLevel; });
    return found == companions_.end() ? nullptr : found->window;
}

QWidget* Application::WidgetOfCompanion(const QWindow* handle) const {
    if (handle == nullptr) {
        return nullptr;
    }
    const auto found =
        std::find_if(companions_.begin(), companions_.end(), [&](const Companion& known) {
            return known.widget != nullptr && known.widget->windowHandle() == handle;
        });
    return found == companions_.end() ? nullptr : found->widget.data();
}

ProgramWindow* Application::CompanionOwner(const QWindow* handle) const {
    return CompanionOwner(WidgetOfCompanion(handle));
}

bool Application::ModalOrPopupOpen() {
    // While a modal box is open the other windows take no input; a popup belongs to no window.
    return QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr;
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            ActivateWindowReceiving(watched);
            break;
        default:
            break;
    }
    return false;
}

void Application::ActivateWindowReceiving(QObject* receiver) {
    if (ModalOrPopupOpen() || !receiver->isWidgetType()) {
        return;
    }
    QWidget* const topLevel = static_cast<QWidget*>(receiver)->window();
    if (CompanionOwner(topLevel) != nullptr) {
        lastCompanion_ = topLevel;
        // Without a window manager nobody else gives the companion the keyboard it was
        // pressed in.
        if (QGuiApplication::focusWindow() != topLevel->windowHandle()) {
            topLevel->raise();
            topLevel->activateWindow();
        }
        return;
    }
    ProgramWindow* window = WindowOf(topLevel);
    if (window == nullptr) {
        return;
    }
    if (CompanionOwner(std::exchange(lastCompanion_, nullptr).data()) == window) {
        ReturnFromCompanion(*window, true);
    } else if (window != activeWindow_ && window->Widget().isVisible()) {
        Activate(*window);
    }
}

void Application::FocusCameInto(QWindow* handle) {
    const ProgramWindow* from = WindowOf(lastFocusWindow_.data());
    ProgramWindow* const companionOf = CompanionOwner(lastFocusWindow_.data());
    lastFocusWindow_ = handle;
    if (CompanionOwner(handle) != nullptr) {
        lastCompanion_ = WidgetOfCompanion(handle);
        return;
    }
    ProgramWindow* window = WindowOf(handle);
    if (window == nullptr) {
        // A box, a dialog, a popup, or no window of the program at all.
        return;
    }
    lastCompanion_ = nullptr;
    const auto request = std::find(focusRequests_.begin(), focusRequests_.end(), window);
    if (request != focusRequests_.end()) {
        // The window system granted the program's own request, made when the program activated
        // or showed the window: that was acted upon then.
        focusRequests_.erase(focusRequests_.begin(), request + 1);
        return;
    }
    // The focus moved by the player's doing: no request of the program's is still to come.
    focusRequests_.clear();
    if (companionOf == window) {
        if (!ModalOrPopupOpen()) {
            ReturnFromCompanion(*window, false);
        }
        return;
    }
    if (from == nullptr) {
        from = companionOf;
    }
    // Only a move from another window of the program activates: not a return from another
    // program or from a box, however the window manager chose the window to give the focus to.
    if (from != nullptr && from != window && window != activeWindow_ && !ModalOrPopupOpen() &&
        window->Widget().isVisible()) {
        Activate(*window);
    }
}

}  // namespace zeltrin::platform
