#include "ui/board/keyboard_play.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <memory>

#include "platform/widgets/form.h"
#include "ui/board/board_layers.h"
#include "ui/drawing/board_marks.h"

namespace zeltrin {

namespace {

std::optional<CursorStep> ArrowStep(int key) {
    switch (key) {
        case Qt::Key_Left:
            return CursorStep::kLeft;
        case Qt::Key_Right:
            return CursorStep::kRight;
        case Qt::Key_Up:
            return CursorStep::kUp;
        case Qt::Key_Down:
            return CursorStep::kDown;
        default:
            return std::nullopt;
    }
}

std::optional<CursorStep> EdgeStep(int key) {
    switch (key) {
        case Qt::Key_Home:
            return CursorStep::kRowStart;
        case Qt::Key_End:
            return CursorStep::kRowEnd;
        case Qt::Key_PageUp:
            return CursorStep::kTop;
        case Qt::Key_PageDown:
            return CursorStep::kBottom;
        default:
            return std::nullopt;
    }
}

// The keys of the board take no modifier but the keypad's (an arrow of the number pad is an
// arrow); anything held with them leaves them to whoever else wants them.
bool Plain(Qt::KeyboardModifiers modifiers) {
    return (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool CanTakeFocus(const QWidget* widget) {
    return widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
           widget->isEnabled() && widget->isVisible();
}

}  // namespace

KeyboardPlay::KeyboardPlay(platform::Image& board, const Settings& settings,
                           const GameEngine& engine)
    : board_(board), settings_(settings), engine_(engine) {
    board_.installEventFilter(this);
}

KeyboardPlay::~KeyboardPlay() = default;

void KeyboardPlay::TakeArrowsFrom(std::initializer_list<QWidget*> controls, QWidget& moveList) {
    moveList_ = &moveList;
    for (QWidget* control : controls) {
        control->installEventFilter(this);
    }
}

bool KeyboardPlay::InMoveList(const QWidget* widget) const {
    return moveList_ && widget != nullptr &&
           (widget == moveList_ || moveList_->isAncestorOf(widget));
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &board_) {
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                return BoardKey(key->key(), key->modifiers());
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                // The mouse plays as it always has; the press itself goes on to the board.
                if (cursor_) {
                    Hide();
                    GiveFocusBack();
                }
                return false;
            case QEvent::FocusOut: {
                // The keyboard went to another control (Tab, a click elsewhere); the board keeps
                // it while another window or a menu has it for a while.
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                    Hide();
                }
                return false;
            }
            default:
                return false;
        }
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    // An arrow in another control of the window: unless the move list has the keyboard, it is
    // the board's.
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<CursorStep> step = ArrowStep(key->key());
    if (!step || !Plain(key->modifiers()) || InMoveList(QApplication::focusWidget())) {
        return false;
    }
    platform::RunHandler(&board_, [&] { Step(*step); });
    return true;
}

bool KeyboardPlay::BoardKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!Plain(modifiers)) {
        return false;
    }
    std::optional<CursorStep> step = ArrowStep(key);
    if (!step && cursor_) {
        step = EdgeStep(key);
    }
    if (step) {
        platform::RunHandler(&board_, [&] { Step(*step); });
        return true;
    }
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        platform::RunHandler(&board_, [this] { Play(); });
        return true;
    }
    return false;
}

void KeyboardPlay::Step(CursorStep step) {
    const int size = engine_.BoardSize();
    // The first arrow shows the cursor where it starts, without moving it.
    cursor_ = cursor_ ? Stepped(*cursor_, step, size) : OnBoard(CursorStart(engine_), size);
    if (!board_.hasFocus()) {
        QWidget* focus = board_.window()->focusWidget();
        focusBefore_ = focus != &board_ ? focus : nullptr;
        board_.setFocus(Qt::OtherFocusReason);
    }
    Draw();
    if (onCursorMoved_) {
        onCursorMoved_();
    }
}

void KeyboardPlay::Play() {
    if (!cursor_ || !onPress_) {
        return;
    }
    // The middle of the cell, where the mouse would press.
    const int s = settings_.CellSize;
    onPress_((cursor_->column - 1) * s + s / 2, (cursor_->row - 1) * s + s / 2);
}

void KeyboardPlay::Hide() {
    cursor_.reset();
    board_.ClearLayer(kCursorLayer);
}

void KeyboardPlay::GiveFocusBack() {
    if (!board_.hasFocus()) {
        return;
    }
    QWidget* next = focusBefore_;
    // The control that had the keyboard is gone or hidden: the first control that takes it.
    for (QWidget* at = board_.nextInFocusChain(); !CanTakeFocus(next) && at != &board_;
         at = at->nextInFocusChain()) {
        if (CanTakeFocus(at) && board_.window()->isAncestorOf(at)) {
            next = at;
        }
    }
    if (CanTakeFocus(next)) {
        next->setFocus(Qt::OtherFocusReason);
    }
}

void KeyboardPlay::GameStarted() {
    if (cursor_) {
        cursor_ = OnBoard(*cursor_, engine_.BoardSize());
        Draw();
    }
}

void KeyboardPlay::Draw() {
    if (!cursor_) {
        return;
    }
    BoardOverlay frame = CursorOverlay(settings_, *cursor_);
    board_.ShowLayer(kCursorLayer,
                     std::make_shared<const platform::Bitmap>(std::move(frame.picture)),
                     {frame.area.left, frame.area.top});
}

}  // namespace zeltrin
