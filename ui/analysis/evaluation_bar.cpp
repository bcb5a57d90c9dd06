/*
 * Draws a bar split between two colours at the share given to Show, with a middle line and a
 * frame, repainting when the share or a colour changes.
 */
#include "ui/analysis/evaluation_bar.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zeltrin {

EvaluationBar::EvaluationBar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(10);
}

void EvaluationBar::Show(double crossesShare, const QString& words) {
    const double share = std::clamp(crossesShare, 0.0, 1.0);
    // Set even when the share stays the same, as the words can change on their own.
    setAccessibleName(words);
    if (share != share_) {
        share_ = share;
        update();
    }
}

void EvaluationBar::SetColors(const QColor& crosses, const QColor& circles) {
    if (crosses == crosses_ && circles == circles_) {
        return;
    }
    crosses_ = crosses;
    circles_ = circles;
    update();
}

void EvaluationBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect().adjusted(0, 0, -1, -1);
    const int split = area.left() + static_cast<int>(std::lround(share_ * area.width()));
    painter.fillRect(QRect(QPoint(area.left(), area.top()), QPoint(split, area.bottom())),
                     crosses_);
    // In a widget 101 wide the area is 100: a share of 0.25 splits at 25, and a share of 1 at 100,
    // past the right edge, leaving this rectangle empty.
    painter.fillRect(QRect(QPoint(split, area.top()), QPoint(area.right(), area.bottom())),
                     circles_);
    painter.setPen(palette().color(QPalette::WindowText));
    const int middle = area.left() + area.width() / 2;
    painter.drawLine(middle, area.top(), middle, area.bottom());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

}  // namespace zeltrin
