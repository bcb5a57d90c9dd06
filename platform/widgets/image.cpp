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

Image::Layer* Image::LayerAt(int layer) {
    return layer >= 0 && layer < kLayers ? &layers_[static_cast<std::size_t>(layer)] : nullptr;
}

void Image::ShowLayer(int layer, std::shared_ptr<const Bitmap> picture, Point at) {
    Layer* shown = LayerAt(layer);
    if (shown == nullptr) {
        return;
    }
    ClearLayer(layer);
    if (!picture || !bitmap_) {
        return;
    }
    shown->area = QRect(at.x, at.y, picture->Width(), picture->Height()).intersected(view_.rect());
    if (shown->area.isEmpty()) {
        shown->area = QRect();
        return;
    }
    shown->picture = std::move(picture);
    shown->view =
        QImage(reinterpret_cast<const uchar*>(shown->picture->Data()), shown->picture->Width(),
               shown->picture->Height(), shown->picture->BytesPerLine(), QImage::Format_ARGB32);
    shown->origin = QPoint(at.x, at.y);
    update(shown->area);
}

void Image::ClearLayer(int layer) {
    Layer* shown = LayerAt(layer);
    if (shown == nullptr || !shown->picture) {
        return;
    }
    update(shown->area);
    *shown = Layer{};
}

bool Image::HasLayer(int layer) const {
    return layer >= 0 && layer < kLayers && layers_[static_cast<std::size_t>(layer)].picture;
}

std::uint32_t Image::ShownPixel(int x, int y) const {
    std::uint32_t pixel = bitmap_ ? bitmap_->Pixel(x, y) : Bitmap::kWhite;
    for (const Layer& layer : layers_) {
        if (layer.picture && layer.area.contains(x, y)) {
            const std::uint32_t over =
                layer.picture->Pixel(x - layer.origin.x(), y - layer.origin.y());
            if ((over >> 24) != 0) {
                pixel = over;
            }
        }
    }
    return pixel;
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
        for (const Layer& layer : layers_) {
            const QRect overlaid = part.intersected(layer.area);
            if (layer.picture && !overlaid.isEmpty()) {
                painter.drawImage(overlaid, layer.view, overlaid.translated(-layer.origin));
            }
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
