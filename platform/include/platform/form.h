#pragma once

#include <QEvent>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "platform/application.h"
#include "platform/color.h"

namespace zeltrin::platform {

// A top-level window of the program. Its controls are children of Client(), whose coordinates
// are the window's client area: a control's position is its left and top there. When controls
// lie beyond the visible area (a larger board in a window that keeps its size), scroll bars
// appear and reach them.
//
// Positions and sizes are in device-independent pixels (96 per inch); on a high-density screen
// Qt scales the whole window.
class Form : public QScrollArea {
  public:
    enum class TitleButtons { kStandard, kNone };

    Form(Application& application, TitleButtons titleButtons);
    ~Form() override;

    Application& App() const { return application_; }
    QWidget* Client() const { return client_; }

    // The form a widget lies on, or nothing (a dialog, a widget without a window).
    static Form* Of(const QObject* object);

    // Runs when the form becomes the active one (see Application).
    void SetOnActivate(std::function<void()> handler) { onActivate_ = std::move(handler); }
    void RunActivation();

    // Shows the form in front and makes it the active form. The first time, the keyboard focus
    // goes to the first control in tab order.
    void Show();
    // Hides the form; when it was the active form, the main form becomes active.
    void Hide();
    // Closes the form. Closing the main form ends the program; other forms ignore it.
    void Close() { close(); }

    // The client area, the part inside the frame.
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientSize(int width, int height);

    // The outer frame, title bar and border included. Where a window manager adds its frame only
    // after the window appears, the place and size are applied again once the frame is known.
    QRect OuterBounds() const { return frameGeometry(); }
    void SetOuterPosition(int left, int top);
    void SetOuterSize(int width, int height);

    // The background of the client area and the colour of its text (labels take it).
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color);
    Color FontColor() const { return fontColor_; }
    void SetFontColor(Color color);

    // Brings the form onto the primary screen when its outer frame lies wholly off every
    // screen, keeping its size.
    void KeepOnScreen();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QMargins FrameMargins() const;
    void ApplyWantedOuterBounds();
    void ApplyFrameWhenKnown();
    void ScheduleScrollRangeUpdate();
    void UpdateScrollRange();
    void FocusFirstControl();

    Application& application_;
    QWidget* client_;
    std::function<void()> onActivate_;
    Color backgroundColor_;
    Color fontColor_;
    std::optional<QPoint> wantedOuterPosition_;
    std::optional<QSize> wantedOuterSize_;
    QMargins marginsApplied_;
    bool shownBefore_ = false;
    bool scrollRangeUpdatePending_ = false;

    static constexpr QEvent::Type kUpdateScrollRange = static_cast<QEvent::Type>(QEvent::User + 1);
};

// A control outside every form has no error box to show; its failure goes to the log.
void ReportWithoutForm(std::exception_ptr error) noexcept;

// Runs an event handler of a control under its form's error report.
template <class Handler>
void RunHandler(const QObject* control, Handler&& handler) noexcept {
    if (Form* form = Form::Of(control)) {
        form->App().Guard(std::forward<Handler>(handler));
        return;
    }
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportWithoutForm(std::current_exception());
    }
}

}  // namespace zeltrin::platform
