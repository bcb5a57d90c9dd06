#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace zeltrin::platform {

// A picture control: it shows the top-left part of its bitmap, unscaled, at the control's own
// size, and reports presses of any mouse button in the bitmap's pixels.
//
// The bitmap is created at the first use of the canvas, at the control's size at that moment,
// and keeps that size; resizing the control later only shows more or less of it. Every drawing
// on the canvas repaints just the part it changed. On a high-density screen each bitmap pixel
// becomes a sharp block of screen pixels, never a blurred one.
class Image final : public QWidget {
  public:
    explicit Image(QWidget* parent);
    ~Image() override;

    Canvas& GetCanvas();
    // Nothing until the canvas was first used.
    const Bitmap* GetBitmap() const { return bitmap_.get(); }

    // Shows another picture of the bitmap's size over a part of it, for a while, leaving the
    // bitmap itself as it is: within the area the overlay's pixels show instead of the bitmap's,
    // until ClearOverlay.
    void ShowOverlay(std::shared_ptr<const Bitmap> overlay, const PixelRect& area);
    void ClearOverlay();
    bool HasOverlay() const { return overlay_ != nullptr; }
    // The pixel the control shows at (x, y) of the bitmap, overlay included.
    std::uint32_t ShownPixel(int x, int y) const;

    // A press (a double click counts as a press too) at pixel (x, y) of the bitmap, with any
    // button and any modifier keys.
    using MouseDownHandler = std::function<void(Qt::MouseButton button, int x, int y)>;
    void SetOnMouseDown(MouseDownHandler handler) { onMouseDown_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void ReportPress(QMouseEvent* event);

    std::unique_ptr<Bitmap> bitmap_;
    std::unique_ptr<Canvas> canvas_;
    QImage view_;  // shows bitmap_'s pixels without a copy
    std::shared_ptr<const Bitmap> overlay_;
    QImage overlayView_;
    QRect overlayArea_;
    MouseDownHandler onMouseDown_;
};

}  // namespace zeltrin::platform
