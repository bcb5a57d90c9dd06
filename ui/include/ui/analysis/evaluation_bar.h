#pragma once

#include <QColor>
#include <QWidget>

namespace zeltrin {

// The evaluation as a bar: the crosses' part from the left in their colour, the circles' part
// in theirs, a thin mark at the middle. Screen readers get the evaluation in words as its name.
class EvaluationBar final : public QWidget {
  public:
    explicit EvaluationBar(QWidget* parent = nullptr);

    // The crosses' part, 0 to 1, and the words for it.
    void Show(double crossesShare, const QString& words);
    void SetColors(const QColor& crosses, const QColor& circles);
    double CrossesShare() const { return share_; }

    QSize sizeHint() const override { return {200, 12}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double share_ = 0.5;
    QColor crosses_ = Qt::red;
    QColor circles_ = Qt::darkGreen;
};

}  // namespace zeltrin
