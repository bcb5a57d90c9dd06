#include "platform/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/qt_color.h"

namespace zeltrin::platform {

void ReportWithoutForm(std::exception_ptr error) noexcept {
    try {
        qWarning().noquote() << "A control outside every window failed:" << ExceptionText(error);
    } catch (...) {
    }
}

Form::Form(Application& application, TitleButtons titleButtons)
    : application_(application),
      client_(new QWidget),
      backgroundColor_(kButtonFace),
      fontColor_(kWindowText) {
    setWindowFlags(titleButtons == TitleButtons::kNone
                       ? Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       : Qt::Window);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setWidget(client_);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    client_->setAutoFillBackground(false);
    client_->installEventFilter(this);
    setFont(WindowFont());
    SetBackgroundColor(backgroundColor_);
    SetFontColor(fontColor_);
    application_.Register(*this);
}

Form::~Form() {
    application_.Unregister(*this);
}

Form* Form::Of(const QObject* object) {
    for (const QObject* at = object; at != nullptr; at = at->parent()) {
        if (at->isWidgetType()) {
            return dynamic_cast<Form*>(static_cast<const QWidget*>(at)->window());
        }
    }
    return nullptr;
}

void Form::RunActivation() {
    if (onActivate_) {
        application_.Guard(onActivate_);
    }
}

void Form::Show() {
    if (!isVisible()) {
        show();
        // The window appears on the screen (and under a window manager, in its frame) only
        // when the window system shows it, after this.
        windowHandle()->installEventFilter(this);
    }
    BringToFront(*this);
    if (!shownBefore_) {
        shownBefore_ = true;
        FocusFirstControl();
    }
    application_.Activate(*this);
}

void Form::Hide() {
    if (isHidden()) {
        return;
    }
    hide();
    application_.FormHidden(*this);
}

void Form::SetClientSize(int width, int height) {
    wantedOuterSize_.reset();
    resize(std::max(width, 0), std::max(height, 0));
}

void Form::SetOuterPosition(int left, int top) {
    wantedOuterPosition_ = QPoint(left, top);
    ApplyWantedOuterBounds();
}

void Form::SetOuterSize(int width, int height) {
    wantedOuterSize_ = QSize(width, height);
    ApplyWantedOuterBounds();
}

QMargins Form::FrameMargins() const {
    // The window's own idea of its frame is the newest: the widget learns it only when moved.
    if (const QWindow* handle = windowHandle()) {
        return handle->frameMargins();
    }
    return QMargins();
}

void Form::ApplyFrameWhenKnown() {
    // A window manager frames the window only once it shows it; a place and size asked for
    // before meant the frame, so they are applied again now that it is known.
    if ((wantedOuterPosition_ || wantedOuterSize_) && FrameMargins() != marginsApplied_) {
        ApplyWantedOuterBounds();
        wantedOuterPosition_.reset();
        wantedOuterSize_.reset();
    }
}

void Form::ApplyWantedOuterBounds() {
    marginsApplied_ = FrameMargins();
    if (wantedOuterPosition_) {
        // Qt places a window by its outer frame, as far as it knows the frame yet.
        move(*wantedOuterPosition_);
    }
    if (wantedOuterSize_) {
        const QSize outer = *wantedOuterSize_;
        resize(std::max(outer.width() - marginsApplied_.left() - marginsApplied_.right(), 0),
               std::max(outer.height() - marginsApplied_.top() - marginsApplied_.bottom(), 0));
    }
}

void Form::SetBackgroundColor(Color color) {
    backgroundColor_ = color;
    SetPaletteColor(*this, QPalette::Window, color);
}

void Form::SetFontColor(Color color) {
    fontColor_ = color;
    SetPaletteColor(*this, QPalette::WindowText, color);
}

void Form::KeepOnScreen() {
    const QRect outer = frameGeometry();
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (std::any_of(screens.begin(), screens.end(),
                    [&](const QScreen* screen) { return screen->geometry().intersects(outer); })) {
        return;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return;
    }
    const QRect area = primary->availableGeometry();
    move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
         area.top() + std::max(0, (area.height() - outer.height()) / 2));
}

bool Form::event(QEvent* event) {
    if (event->type() == kUpdateScrollRange) {
        scrollRangeUpdatePending_ = false;
        UpdateScrollRange();
        return true;
    }
    return QScrollArea::event(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Expose) {
            ApplyFrameWhenKnown();
        }
        return QScrollArea::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::ChildAdded:
            if (watched == client_) {
                static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            }
            ScheduleScrollRangeUpdate();
            break;
        case QEvent::ChildRemoved:
            ScheduleScrollRangeUpdate();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched != client_) {
                ScheduleScrollRangeUpdate();
            }
            break;
        default:
            break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void Form::ScheduleScrollRangeUpdate() {
    // A new game moves some sixty controls; the scroll range follows once, after all of them.
    if (!scrollRangeUpdatePending_) {
        scrollRangeUpdatePending_ = true;
        QCoreApplication::postEvent(this, new QEvent(kUpdateScrollRange));
    }
}

void Form::UpdateScrollRange() {
    // The client widget is exactly as large as its controls reach; the scroll area shows scroll
    // bars where it is larger than the visible part, and the window's own background elsewhere.
    QRect extent;
    for (const QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isHidden()) {
            extent |= control->geometry();
        }
    }
    client_->resize(std::max(extent.right() + 1, 0), std::max(extent.bottom() + 1, 0));
}

void Form::FocusFirstControl() {
    for (QWidget* at = client_->nextInFocusChain(); at != client_ && at != nullptr;
         at = at->nextInFocusChain()) {
        if (client_->isAncestorOf(at) && (at->focusPolicy() & Qt::TabFocus) != 0 &&
            at->isEnabled() && at->isVisibleTo(this)) {
            at->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Form::closeEvent(QCloseEvent* event) {
    if (application_.MainForm() != this) {
        event->ignore();
        return;
    }
    event->accept();
    application_.MainFormClosed();
}

}  // namespace zeltrin::platform
