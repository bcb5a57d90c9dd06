#include "platform/widgets/spin_edit.h"

#include <QKeyEvent>
#include <algorithm>
#include <string_view>

#include "platform/integer_text.h"
#include "platform/widgets/form.h"

namespace zeltrin::platform {

std::optional<std::int32_t> IntegerOf(const QString& text) {
    // Blanks may stand before the number, not behind it.
    qsizetype at = 0;
    while (at < text.size() && text[at] == QLatin1Char(' ')) {
        ++at;
    }
    const QByteArray number = text.mid(at).toUtf8();
    return ParseInteger(
        std::string_view(number.constData(), static_cast<std::size_t>(number.size())));
}

// The minimum must not exceed the maximum, as std::clamp in SetValue requires.
SpinEdit::SpinEdit(QWidget* parent, std::int32_t minimum, std::int32_t maximum, std::int32_t value)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), up_(this), down_(this) {
    setFocusPolicy(Qt::StrongFocus);
    for (QToolButton* arrow : {&up_, &down_}) {
        // Clicking an arrow leaves the focus in the field, so it does not set off the focus-out
        // check in eventFilter.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
    }
    up_.setArrowType(Qt::UpArrow);
    down_.setArrowType(Qt::DownArrow);
    connect(&up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(&down_, &QToolButton::clicked, this, [this] { Step(-1); });
    SetValue(value);
}

QLineEdit& SpinEdit::Edit() {
    if (!edit_) {
        edit_ = std::make_unique<QLineEdit>(pendingText_, this);
        edit_->installEventFilter(this);
        edit_->lower();  // under the arrows
        // The field has the keyboard for the spin edit, and screen readers name it as they
        // would the spin edit.
        edit_->setAccessibleName(accessibleName());
        LayOutParts();
        if (isVisible()) {
            edit_->show();
        }
        // A widget made later joins the end of the keyboard order; the field takes the spin
        // edit's own place in it instead, which the spin edit then hands on to it.
        QWidget::setTabOrder(this, edit_.get());
        setFocusProxy(edit_.get());
        connect(edit_.get(), &QLineEdit::textChanged, this, [this] { ReportChange(); });
    }
    return *edit_;
}

void SpinEdit::setVisible(bool visible) {
    if (visible) {
        Edit();
    }
    QWidget::setVisible(visible);
}

void SpinEdit::ReportChange() {
    if (onChange_) {
        RunHandler(this, onChange_);
    }
}

// May lie outside the range while the user is typing; text that is no number gives minimum_.
std::int32_t SpinEdit::Value() const {
    return IntegerOf(Text()).value_or(minimum_);
}

void SpinEdit::SetValue(std::int64_t value) {
    const std::int64_t clamped = std::clamp<std::int64_t>(value, minimum_, maximum_);
    const QString text = QString::number(clamped);
    // Text is compared, not numbers, so a typed "007" is still rewritten as "7".
    if (text == Text()) {
        return;
    }
    if (edit_) {
        edit_->setText(text);  // reports the change
    } else {
        pendingText_ = text;
        ReportChange();
    }
}

void SpinEdit::Step(int steps) {
    // Widened to 64 bits so that a step past the largest 32-bit value cannot overflow. With a
    // maximum of 30, a step from 30 gives 31, is clamped back and reports nothing.
    SetValue(std::int64_t{Value()} + steps);
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (edit_ && watched == edit_.get()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                RunHandler(this, [&] { Step(key == Qt::Key_Up ? +1 : -1); });
                // Swallowed, so that the line edit does not handle the key as well.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            const std::int32_t value = Value();
            if (value < minimum_ || value > maximum_) {
                RunHandler(this, [&] { SetValue(value); });
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutParts();
}

void SpinEdit::LayOutParts() {
    // The arrows stand inside the field's right end, one above the other.
    const int arrowWidth = std::min(15, width() / 2);
    // At 60 x 21 both arrows are 15 wide at x 44, the upper 9 high from y 1, the lower 10 high
    // from y 10.
    const int upperHeight = height() / 2;
    if (edit_) {
        edit_->setGeometry(0, 0, width(), height());
        edit_->setTextMargins(0, 0, arrowWidth, 0);
    }
    up_.setGeometry(width() - arrowWidth - 1, 1, arrowWidth, upperHeight - 1);
    down_.setGeometry(width() - arrowWidth - 1, upperHeight, arrowWidth,
                      height() - upperHeight - 1);
}

}  // namespace zeltrin::platform
