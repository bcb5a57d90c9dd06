#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/widgets/accessible_grid.h"

namespace zeltrin::platform {

// A picture control: it shows the top-left part of its bitmap, unscaled, at the control's own
// size, and reports presses of any mouse button in the bitmap's pixels.
//
// The bitmap is created at the first use of the canvas, at the control's size at that moment,
// and keeps that size; resizing the control later only shows more or less of it. Every drawing
// on the canvas repaints just the part it changed. On a high-density screen each bitmap pixel
// becomes a sharp block of screen pixels, never a blurred one.
class Image final : public QWidget, public GridControl {
  public:
    explicit Image(QWidget* parent);
    ~Image() override;

    Canvas& GetCanvas();
    // Nothing until the canvas was first used.
    const Bitmap* GetBitmap() const { return bitmap_.get(); }

    // Pictures laid over the bitmap for a while, leaving the bitmap itself as it is: each on a
    // layer of its own, the layers drawn in their order over the bitmap (layer 0 lowest). A
    // picture stands with its top-left pixel at `at` of the bitmap, and a pixel of it whose
    // alpha is 0 is transparent: what lies below shows there. Showing or clearing a layer
    // repaints only the parts it covered and covers.
    static constexpr int kLayers = 4;
    static constexpr std::uint32_t kTransparent = 0;
    void ShowLayer(int layer, std::shared_ptr<const Bitmap> picture, Point at);
    void ClearLayer(int layer);
    bool HasLayer(int layer) const;
    // The pixel the control shows at (x, y) of the bitmap, the layers included.
    std::uint32_t ShownPixel(int x, int y) const;

    // The cells screen readers learn of, for a picture that shows a grid (the board); they must
    // outlive the image or be taken away first. Nothing by default: a picture like any other.
    void SetCells(const GridCells* cells) { cells_ = cells; }
    const GridCells* Cells() const override { return cells_; }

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
    struct Layer {
        std::shared_ptr<const Bitmap> picture;
        QImage view;    // shows picture's pixels without a copy
        QPoint origin;  // where the picture's top-left pixel stands on the bitmap
        QRect area;     // the part of the bitmap the picture covers
    };
    Layer* LayerAt(int layer);
    std::array<Layer, kLayers> layers_;
    MouseDownHandler onMouseDown_;
    const GridCells* cells_ = nullptr;
};

}  // namespace zeltrin::platform
