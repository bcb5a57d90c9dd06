#include "platform/widgets/group_box.h"

#include <QPainter>

namespace zeltrin::platform {

namespace {

constexpr int kCaptionLeft = 8;

}  // namespace

GroupBox::GroupBox(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QPalette& colours = palette();
    const int top = metrics.height() / 2;
    // The etched line: a dark line with a light one below and right of it.
    painter.setPen(colours.color(QPalette::Light));
    painter.drawRect(QRect(1, top + 1, width() - 2, height() - top - 2));
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawRect(QRect(0, top, width() - 2, height() - top - 2));
    if (caption_.isEmpty()) {
        return;
    }
    const QRect captionBox(kCaptionLeft, 0, metrics.horizontalAdvance(caption_), metrics.height());
    painter.fillRect(captionBox, colours.color(QPalette::Window));
    painter.setPen(
        colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

}  // namespace zeltrin::platform
