#pragma once

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "platform/color.h"
#include "platform/widgets/application.h"
#include "platform/widgets/error_report.h"

namespace zeltrin::platform {

// A top-level window of the program. Its controls are children of Client(), whose coordinates
// are the window's client area: a control's position is its left and top there. When controls
// lie beyond the visible area (a larger board in a window that keeps its size), scroll bars
// appear where they reach past it, with the classic look (see GiveClassicScrollBars).
//
// Positions and sizes are in device-independent pixels (96 per inch); on a high-density screen
// Qt scales the whole window.
class Form : public QScrollArea, public ProgramWindow {
  public:
    enum class TitleButtons { kStandard, kNone };

    Form(Application& application, TitleButtons titleButtons);
    ~Form() override;

    Application& App() const { return application_; }
    QWidget* Client() const { return client_; }

    // The form a widget lies on, or nothing (a dialog, a widget without a window).
    static Form* Of(const QObject* object);

    QWidget& Widget() override { return *this; }

    // Runs when the form becomes the active one (see Application).
    void SetOnActivate(std::function<void()> handler) { onActivate_ = std::move(handler); }
    void RunActivation() override;

    // Shows the form in front, restored if it was minimised, and makes it the active form. The
    // first time, the keyboard focus goes to the first control in tab order.
    void Show() override;
    // Hides the form; when it was the active form, the main form becomes active.
    void Hide();
    // Whether the form is the active one, so that hiding it activates the main form.
    bool IsActive() const { return application_.ActiveForm() == this; }
    // Closes the form. Closing the main form ends the program. Any other form stays open and
    // runs its close handler, if it has one (a desktop may give it a close button it was not
    // designed with).
    void Close() { close(); }
    void SetOnCloseRequest(std::function<void()> handler) { onCloseRequest_ = std::move(handler); }

    // A command of the window: its keys run it while the window has the keyboard, and it can be
    // put in menus (the move list's). Its handler runs under the program's error report. The
    // window owns it.
    QAction& AddCommand(const QString& text, const QList<QKeySequence>& keys,
                        std::function<void()> handler);

    // The client area, the part inside the frame.
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientSize(std::int32_t width, std::int32_t height);

    // The outer frame, title bar and border included. Where a window manager adds its frame only
    // after the window appears, the place and size are applied again once the frame is known.
    // Any place and size may be asked for: a window that would lie wholly off every screen
    // stands in the middle of the primary screen instead, and a size stays within what a
    // desktop can show.
    QRect OuterBounds() const { return frameGeometry(); }
    void SetOuterPosition(std::int32_t left, std::int32_t top);
    void SetOuterSize(std::int32_t width, std::int32_t height);

    // The background of the client area and the colour of its text (labels take it).
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color);
    Color FontColor() const { return fontColor_; }
    void SetFontColor(Color color);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QMargins FrameMargins() const;
    // Where the outer frame goes for a wanted place: there, unless the frame would lie wholly
    // off every screen.
    QPoint OnScreenPosition(QPoint wanted, QSize outerSize) const;
    void ApplyWantedOuterBounds();
    void ApplyFrameWhenKnown();
    void ScheduleScrollRangeUpdate();
    void UpdateScrollRange();
    void FocusFirstControl();

    Application& application_;
    QWidget* client_;
    std::function<void()> onActivate_;
    std::function<void()> onCloseRequest_;
    Color backgroundColor_;
    Color fontColor_;
    std::optional<QPoint> wantedOuterPosition_;
    std::optional<QSize> wantedOuterSize_;
    QMargins marginsApplied_;
    bool shownBefore_ = false;
    bool scrollRangeUpdatePending_ = false;

    static constexpr QEvent::Type kUpdateScrollRange = static_cast<QEvent::Type>(QEvent::User + 1);
};

// Runs an event handler of a control under its form's error report.
template <class Handler>
void RunHandler(const QObject* control, Handler&& handler) noexcept {
    if (Form* form = Form::Of(control)) {
        form->App().Guard(std::forward<Handler>(handler));
        return;
    }
    // A control outside every form has no error box to show; its failure goes to the log.
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        LogError(std::current_exception());
    }
}

}  // namespace zeltrin::platform
