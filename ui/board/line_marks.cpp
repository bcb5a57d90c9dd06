/*
 * Draws a line of moves over the board as numbered discs in alternating stone colours, in a layer
 * of its own, so the board's picture stays untouched. Show drops cells outside the board, works
 * out the smallest picture that spans the rest, paints it and hands it to the layer. The cells and
 * first side last shown are remembered, so that repeating the same line costs nothing; Clear
 * forgets them along with the layer.
 */
#include "ui/board/line_marks.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "engine/game_engine.h"
#include "platform/resolve_color.h"
#include "ui/board/board_layers.h"

namespace zeltrin {

namespace {

// Black or white, whichever reads better on the colour, as the eye weighs red, green and blue.
QColor NumberColorOn(const QColor& disc) {
    // The weights add up to 1000, so the result stays within 0 to 255. Pure red gives 299 * 255 /
    // 1000 = 76 and so takes white digits.
    const int luminance = (299 * disc.red() + 587 * disc.green() + 114 * disc.blue()) / 1000;
    return luminance > 140 ? Qt::black : Qt::white;
}

QColor ColorOf(Color color) {
    const std::uint32_t pixel = platform::PixelOf(color);
    return QColor::fromRgb(pixel);
}

}  // namespace

void LineMarks::Show(std::span<const BoardCell> line, Side first) {
    const int size = settings_.BoardSize;
    const int s = settings_.CellSize;
    std::vector<BoardCell> cells;
    for (const BoardCell cell : line) {
        // Numbers and colours are counted over the cells kept here, not over the line passed in.
        if (cell.column >= 1 && cell.column <= size && cell.row >= 1 && cell.row <= size) {
            cells.push_back(cell);
        }
    }
    if (cells.empty() || s < 1) {
        Clear();
        return;
    }
    // The layer is checked too, since it may have been removed from the board without Clear.
    if (cells == shown_ && first == first_ && board_.HasLayer(kLineLayer)) {
        return;
    }
    // The picture spans the cells of the line, from the first column and row to the last.
    const auto [minColumn, maxColumn] = std::minmax_element(
        cells.begin(), cells.end(), [](BoardCell a, BoardCell b) { return a.column < b.column; });
    const auto [minRow, maxRow] = std::minmax_element(
        cells.begin(), cells.end(), [](BoardCell a, BoardCell b) { return a.row < b.row; });
    const int left = (minColumn->column - 1) * s;
    const int top = (minRow->row - 1) * s;
    // The extra pixel takes in the closing grid line: with cells of 20, columns 3 to 5 give left
    // 40 and width 61.
    const int width = (maxColumn->column - minColumn->column + 1) * s + 1;
    const int height = (maxRow->row - minRow->row + 1) * s + 1;
    auto picture = std::make_shared<platform::Bitmap>(width, height, platform::Image::kTransparent);
    {
        // The image paints straight into the picture's memory without a copy. The block ends the
        // painter, then the image, before the picture is handed to the layer.
        QImage image(reinterpret_cast<uchar*>(picture->Data()), width, height,
                     picture->BytesPerLine(), QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The disc keeps clear of the grid lines and of the stone's edge a little.
        const int inside = std::max(s - 1, 1);
        const int margin = s >= kSmallestNumberedCell ? 1 : 0;
        // A numbered cell of 20 has an inside of 19 and a disc of 17.
        const int diameter = std::max(inside - 2 * margin, 1);
        QFont font = QGuiApplication::font();
        font.setBold(true);
        Side side = first;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const BoardCell cell = cells[i];
            const QRectF disc((cell.column - 1) * s - left + 1 + margin,
                              (cell.row - 1) * s - top + 1 + margin, diameter, diameter);
            const QColor fill =
                ColorOf(side == kCross ? settings_.CrossColor : settings_.CircleColor);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawEllipse(disc);
            // In a smaller cell the disc stands alone. For a disc of 17 one digit is 10 pixels
            // high and two digits are 7; 6 is the floor.
            if (s >= kSmallestNumberedCell) {
                const QString number = QString::number(i + 1);
                // Two digits take a smaller size to fit the same disc.
                font.setPixelSize(
                    std::max(number.size() > 1 ? diameter * 9 / 20 : diameter * 3 / 5, 6));
                painter.setFont(font);
                painter.setPen(NumberColorOn(fill));
                painter.drawText(disc, Qt::AlignCenter, number);
            }
            side = GameEngine::Protihrac(side);
        }
    }
    shown_ = std::move(cells);
    first_ = first;
    board_.ShowLayer(kLineLayer, std::move(picture), {left, top});
}

void LineMarks::Clear() {
    shown_.clear();
    first_ = kNoSide;
    board_.ClearLayer(kLineLayer);
}

}  // namespace zeltrin
