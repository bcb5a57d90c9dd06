#include "platform/widgets/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/widgets/accessible_window.h"
#include "platform/widgets/classic_look.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/qt_color.h"

namespace zeltrin::platform {

namespace {

// A window is never made larger than the whole desktop: no player can make it larger, and it
// would cost its size in memory.
QSize LargestSize() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary != nullptr ? primary->virtualGeometry().size() : QSize(32767, 32767);
}

int Side(std::int32_t length, int largest) {
    return static_cast<int>(std::clamp<std::int64_t>(length, 1, std::max(largest, 1)));
}

// Whether two rectangles, given by their left, top, width and height in 64 bits so that no
// stored place or size can overflow, share a pixel.
bool Overlap(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
             const QRect& screen) {
    return left < std::int64_t{screen.left()} + screen.width() &&
           std::int64_t{screen.left()} < left + width &&
           top < std::int64_t{screen.top()} + screen.height() &&
           std::int64_t{screen.top()} < top + height;
}

}  // namespace

Form::Form(Application& application, TitleButtons titleButtons)
    : application_(application),
      client_(new QWidget),
      backgroundColor_(kButtonFace),
      fontColor_(kWindowText) {
    InstallAccessibleWindows();
    // A window without title-bar buttons asks for them to go, and is a dialog, which desktops
    // that ignore the request still draw without minimise and maximise buttons.
    setWindowFlags(titleButtons == TitleButtons::kNone
                       ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       : Qt::Window);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setWidget(client_);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    client_->setAutoFillBackground(false);
    client_->installEventFilter(this);
    GiveClassicScrollBars(*this);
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
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    application_.BringToFront(*this);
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
    application_.WindowHidden(*this);
}

QAction& Form::AddCommand(const QString& text, const QList<QKeySequence>& keys,
                          std::function<void()> handler) {
    auto* command = new QAction(text, this);
    command->setShortcuts(keys);
    command->setShortcutContext(Qt::WindowShortcut);
    command->setShortcutVisibleInContextMenu(true);
    addAction(command);
    connect(command, &QAction::triggered, this,
            [this, run = std::move(handler)] { application_.Guard(run); });
    return *command;
}

void Form::SetClientSize(std::int32_t width, std::int32_t height) {
    wantedOuterSize_.reset();
    // Qt maps no window with an empty inside.
    const QSize largest = LargestSize();
    resize(Side(width, largest.width()), Side(height, largest.height()));
    if (wantedOuterPosition_) {
        ApplyWantedOuterBounds();
    }
}

void Form::SetOuterPosition(std::int32_t left, std::int32_t top) {
    wantedOuterPosition_ = QPoint(left, top);
    ApplyWantedOuterBounds();
}

void Form::SetOuterSize(std::int32_t width, std::int32_t height) {
    const QSize largest = LargestSize();
    wantedOuterSize_ = QSize(Side(width, largest.width()), Side(height, largest.height()));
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
    if (wantedOuterSize_) {
        // Qt maps no window with an empty inside: one pixel at least stays inside the frame.
        const QSize outer = *wantedOuterSize_;
        resize(std::max(outer.width() - marginsApplied_.left() - marginsApplied_.right(), 1),
               std::max(outer.height() - marginsApplied_.top() - marginsApplied_.bottom(), 1));
    }
    if (wantedOuterPosition_) {
        const QSize outer = size().grownBy(marginsApplied_);
        // Qt places a window by its outer frame, as far as it knows the frame yet.
        move(OnScreenPosition(*wantedOuterPosition_, outer));
    }
}

QPoint Form::OnScreenPosition(QPoint wanted, QSize outerSize) const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
            return Overlap(wanted.x(), wanted.y(), outerSize.width(), outerSize.height(),
                           screen->geometry());
        })) {
        return wanted;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return QPoint(0, 0);
    }
    const QRect area = primary->availableGeometry();
    return QPoint(area.left() + std::max(0, (area.width() - outerSize.width()) / 2),
                  area.top() + std::max(0, (area.height() - outerSize.height()) / 2));
}

void Form::SetBackgroundColor(Color color) {
    backgroundColor_ = color;
    SetPaletteColor(*this, QPalette::Window, color);
}

void Form::SetFontColor(Color color) {
    fontColor_ = color;
    SetPaletteColor(*this, QPalette::WindowText, color);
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
    const QRect extent = client_->childrenRect();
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
        if (onCloseRequest_) {
            application_.Guard(onCloseRequest_);
        }
        return;
    }
    event->accept();
    application_.MainWindowClosed();
}

}  // namespace zeltrin::platform
