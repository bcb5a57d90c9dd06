#include "platform/widgets/image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "platform/widgets/form.h"

namespace zeltrin::platform {

Image::Image(QWidget* parent) : QWidget(parent) {}

Image::~Image() = default;

Canvas& Image::GetCanvas() {
    if (!canvas_) {
        bitmap_ = std::make_unique<Bitmap>(width(), height());
        view_ = QImage(reinterpret_cast<const uchar*>(bitmap_->Data()), bitmap_->Width(),
                       bitmap_->Height(), bitmap_->BytesPerLine(), QImage::Format_RGB32);
        canvas_ = std::make_unique<Canvas>(*bitmap_);
        canvas_->SetChangeObserver([this](const PixelRect& box) {
            update(box.left, box.top, box.right - box.left, box.bottom - box.top);
        });
        update();
    }
    return *canvas_;
}

void Image::ShowOverlay(std::shared_ptr<const Bitmap> overlay, const PixelRect& area) {
    ClearOverlay();
    if (!overlay || !bitmap_ || overlay->Width() != bitmap_->Width() ||
        overlay->Height() != bitmap_->Height()) {
        return;
    }
    overlay_ = std::move(overlay);
    overlayView_ = QImage(reinterpret_cast<const uchar*>(overlay_->Data()), overlay_->Width(),
                          overlay_->Height(), overlay_->BytesPerLine(), QImage::Format_RGB32);
    overlayArea_ = QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1))
                       .intersected(view_.rect());
    update(overlayArea_);
}

void Image::ClearOverlay() {
    if (!overlay_) {
        return;
    }
    update(overlayArea_);
    overlayView_ = QImage();
    overlay_.reset();
    overlayArea_ = QRect();
}

std::uint32_t Image::ShownPixel(int x, int y) const {
    if (overlay_ && overlayArea_.contains(x, y)) {
        return overlay_->Pixel(x, y);
    }
    return bitmap_ ? bitmap_->Pixel(x, y) : Bitmap::kWhite;
}

void Image::paintEvent(QPaintEvent* event) {
    if (view_.isNull()) {
        return;
    }
    QPainter painter(this);
    // Scaling for a high-density screen repeats pixels instead of blending them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& part : event->region()) {
        const QRect shown = part.intersected(view_.rect());
        if (!shown.isEmpty()) {
            painter.drawImage(shown, view_, shown);
        }
        const QRect overlaid = part.intersected(overlayArea_);
        if (overlay_ && !overlaid.isEmpty()) {
            painter.drawImage(overlaid, overlayView_, overlaid);
        }
    }
}

void Image::mousePressEvent(QMouseEvent* event) {
    ReportPress(event);
}

void Image::mouseDoubleClickEvent(QMouseEvent* event) {
    ReportPress(event);
}

void Image::ReportPress(QMouseEvent* event) {
    event->accept();
    if (!onMouseDown_) {
        return;
    }
    const QPointF at = event->position();
    const int x = static_cast<int>(std::floor(at.x()));
    const int y = static_cast<int>(std::floor(at.y()));
    const Qt::MouseButton button = event->button();
    RunHandler(this, [&] { onMouseDown_(button, x, y); });
}

}  // namespace zeltrin::platform
