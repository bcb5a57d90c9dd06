/*
 * Paints a captioned frame in layers, each covering part of the one before: light outline, dark
 * outline, a background patch, then the caption.
 */
#include "platform/widgets/group_box.h"

#include <QFontMetrics>

#include "device_pixels.h"

namespace zeltrin::platform {

namespace {

constexpr int kCaptionLeft = 8;

}  // namespace

GroupBox::GroupBox(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

void GroupBox::paintEvent(QPaintEvent*) {
    DevicePixelPainter painter(*this);
    const QFontMetrics metrics(font());
    const QPalette& colours = palette();
    // The top line runs through the middle of the caption's height: a font 13 pixels high puts it
    // at 6.
    const int top = metrics.height() / 2;
    // The etched line: a dark line with a light one below and right of it.
    painter.Outline(QRect(1, top + 1, width() - 1, height() - top - 1),
                    colours.color(QPalette::Light));
    // Drawn after the light outline, so the dark colour wins where the two cross.
    painter.Outline(QRect(0, top, width() - 1, height() - top - 1), colours.color(QPalette::Dark));
    if (caption_.isEmpty()) {
        return;
    }
    const QRect captionBox(kCaptionLeft, 0, metrics.horizontalAdvance(caption_), metrics.height());
    // Clears the lines behind the caption, so it has to come after both outlines and before the
    // text.
    painter.Fill(captionBox, colours.color(QPalette::Window));
    painter.Painter().setPen(
        colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.Painter().drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                               caption_);
}

}  // namespace zeltrin::platform
