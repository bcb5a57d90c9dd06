#include "app_icon.h"

#include <QPainter>

namespace zeltrin {

namespace {

// The design, on a 32 x 32 grid: a board of five cells of six pixels each.
constexpr int kDesignSize = 32;
constexpr int kCells = 5;
constexpr int kCell = 6;
constexpr int kBoard = 1;  // the board's first grid line

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);

QRectF CellInterior(int column, int row) {
    return QRectF(kBoard + column * kCell + 1, kBoard + row * kCell + 1, kCell - 1, kCell - 1);
}

}  // namespace

QImage DrawAppIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    const bool exact = size == kDesignSize;
    painter.setRenderHint(QPainter::Antialiasing, !exact);
    painter.scale(static_cast<qreal>(size) / kDesignSize, static_cast<qreal>(size) / kDesignSize);

    const int extent = kCells * kCell + 1;
    painter.fillRect(QRectF(kBoard, kBoard, extent, extent), kWhite);
    for (int k = 0; k <= kCells; ++k) {
        const int line = kBoard + k * kCell;
        painter.fillRect(QRectF(line, kBoard, 1, extent), kBlack);
        painter.fillRect(QRectF(kBoard, line, extent, 1), kBlack);
    }

    // Five crosses on the falling diagonal: the winning five.
    for (int i = 0; i < kCells; ++i) {
        const QRectF cell = CellInterior(i, i).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(kRed, exact ? 1.0 : 1.3));
        painter.drawLine(cell.topLeft(), cell.bottomRight());
        painter.drawLine(cell.topRight(), cell.bottomLeft());
    }
    // The two circles that could not stop them.
    for (const auto& [column, row] : {std::pair{3, 1}, std::pair{1, 3}}) {
        painter.setPen(QPen(kGreen, exact ? 1.0 : 1.3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(CellInterior(column, row).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.end();
    return icon;
}

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
    }
    return icon;
}

}  // namespace zeltrin
