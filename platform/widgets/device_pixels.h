#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRectF>

class QWidget;

namespace zeltrin::platform {

// Paints a widget's frames and fills in whole device pixels, on the pixel grid of its window.
//
// At a scale of 1.5 a line one pixel wide, and the edge of a neighbouring control, fall between
// two screen pixels; left to Qt, a control's background then takes the shared pixel and paints
// over the line beside it. Here every edge goes to the same screen pixel wherever it is painted
// (a coordinate of the window times the scale, rounded), so a line always keeps at least one
// whole pixel, and fills that meet at an edge never overlap.
class DevicePixelPainter {
  public:
    explicit DevicePixelPainter(QWidget& widget);

    // Fills the screen pixels of a rectangle in the widget's own coordinates.
    void Fill(const QRect& rect, const QColor& color);
    // Draws a rectangle's outline, its four lines one pixel wide, each at least one screen
    // pixel wide whatever the scale.
    void Outline(const QRect& rect, const QColor& color);

    QPainter& Painter() { return painter_; }

  private:
    // The screen pixel edge of a coordinate of the widget, as a widget coordinate again.
    qreal EdgeX(int x) const;
    qreal EdgeY(int y) const;
    QRectF Snapped(const QRect& rect) const;

    QPainter painter_;
    qreal ratio_;
    QPoint offset_;  // the widget's place in its window
};

}  // namespace zeltrin::platform
