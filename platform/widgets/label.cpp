/*
 * A plain-text label that, with auto-size on, shrinks or grows to its caption on one line whenever
 * caption, font or visibility changes.
 */
#include "platform/widgets/label.h"

#include <QEvent>
#include <QFontMetrics>

namespace zeltrin::platform {

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
    setMargin(0);
    setIndent(0);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetCaption(const QString& caption) {
    setText(caption);
    FitToText();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitToText();
}

// FitToText() skips a label that is not visible, so a caption set in the meantime is measured
// here, after the base class has shown it.
void Label::setVisible(bool visible) {
    QLabel::setVisible(visible);
    FitToText();
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitToText();
    }
}

void Label::FitToText() {
    if (!autoSize_ || !isVisible()) {
        return;
    }
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

}  // namespace zeltrin::platform
