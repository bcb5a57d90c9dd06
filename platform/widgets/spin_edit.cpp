#include "platform/widgets/spin_edit.h"

#include <QKeyEvent>
#include <algorithm>
#include <limits>

#include "platform/widgets/form.h"

namespace zeltrin::platform {

std::optional<std::int32_t> IntegerOf(const QString& text) {
    qsizetype at = 0;
    while (at < text.size() && text[at] == QLatin1Char(' ')) {
        ++at;
    }
    const QString rest = text.mid(at);
    if (rest.startsWith(QLatin1Char('$'))) {
        const QString digits = rest.mid(1);
        const bool hex = std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                   (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
        });
        if (!hex || digits.isEmpty() || digits.size() > 8) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(digits.toUInt(nullptr, 16));
    }
    qsizetype digitsFrom = 0;
    if (rest.startsWith(QLatin1Char('+')) || rest.startsWith(QLatin1Char('-'))) {
        digitsFrom = 1;
    }
    if (digitsFrom == rest.size() ||
        !std::all_of(rest.begin() + digitsFrom, rest.end(),
                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); })) {
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = rest.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

SpinEdit::SpinEdit(QWidget* parent, std::int32_t minimum, std::int32_t maximum, std::int32_t value)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), up_(this), down_(this) {
    setFocusPolicy(Qt::StrongFocus);
    for (QToolButton* arrow : {&up_, &down_}) {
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

std::int32_t SpinEdit::Value() const {
    return IntegerOf(Text()).value_or(minimum_);
}

void SpinEdit::SetValue(std::int64_t value) {
    const std::int64_t clamped = std::clamp<std::int64_t>(value, minimum_, maximum_);
    const QString text = QString::number(clamped);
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
    SetValue(std::int64_t{Value()} + steps);
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (edit_ && watched == edit_.get()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                RunHandler(this, [&] { Step(key == Qt::Key_Up ? +1 : -1); });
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
