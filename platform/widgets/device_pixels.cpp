/*
 * Fills and outlines rectangles so that their edges fall on whole screen pixels, also at
 * fractional scales. Edges are rounded in window coordinates and then converted back to the
 * widget's, so neighbouring widgets that share an edge round it alike. Scale and offset are read
 * once, at construction.
 */
#include "device_pixels.h"

#include <QWidget>
#include <cmath>

namespace zeltrin::platform {

namespace {

// Half-way pixels go to the right and down, everywhere alike.
qreal ScreenEdge(int windowCoordinate, qreal ratio) {
    return std::floor(windowCoordinate * ratio + 0.5);
}

}  // namespace

DevicePixelPainter::DevicePixelPainter(QWidget& widget)
    : painter_(&widget),
      ratio_(widget.devicePixelRatioF()),
      offset_(widget.mapTo(widget.window(), QPoint(0, 0))) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

qreal DevicePixelPainter::EdgeX(int x) const {
    // With ratio 1.5 and offset 3, x = 2 lies at 7.5 screen pixels, rounds to 8 and comes back as
    // about 2.33.
    return ScreenEdge(x + offset_.x(), ratio_) / ratio_ - offset_.x();
}

qreal DevicePixelPainter::EdgeY(int y) const {
    return ScreenEdge(y + offset_.y(), ratio_) / ratio_ - offset_.y();
}

QRectF DevicePixelPainter::Snapped(const QRect& rect) const {
    const qreal left = EdgeX(rect.left());
    const qreal top = EdgeY(rect.top());
    return QRectF(QPointF(left, top),
                  QPointF(EdgeX(rect.left() + rect.width()), EdgeY(rect.top() + rect.height())));
}

void DevicePixelPainter::Fill(const QRect& rect, const QColor& color) {
    if (rect.isEmpty()) {
        return;
    }
    painter_.fillRect(Snapped(rect), color);
}

void DevicePixelPainter::Outline(const QRect& rect, const QColor& color) {
    if (rect.isEmpty()) {
        return;
    }
    // One screen pixel at least, even on a screen of lower density than the design's.
    const qreal pixel = 1.0 / ratio_;
    const auto line = [&](QRectF box) {
        // At ratio 0.5 the unit from 1 to 2 snaps to zero width and would vanish without this.
        if (box.width() < pixel) {
            box.setWidth(pixel);
        }
        if (box.height() < pixel) {
            box.setHeight(pixel);
        }
        painter_.fillRect(box, color);
    };
    // The last column and row inside the rectangle, so the outline never extends its design size.
    const int right = rect.left() + rect.width() - 1;
    const int bottom = rect.top() + rect.height() - 1;
    line(Snapped(QRect(rect.left(), rect.top(), rect.width(), 1)));
    line(Snapped(QRect(rect.left(), bottom, rect.width(), 1)));
    line(Snapped(QRect(rect.left(), rect.top(), 1, rect.height())));
    line(Snapped(QRect(right, rect.top(), 1, rect.height())));
}

}  // namespace zeltrin::platform
