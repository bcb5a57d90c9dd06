#pragma once

#include <QLabel>

namespace zeltrin::platform {

// A text on a form's background, in the form's font and text colour. An auto-sized label is
// exactly as wide as its text and as high as a line of its font, measured with the font the
// system really has.
class Label final : public QLabel {
  public:
    Label(QWidget* parent, const QString& caption);

    void SetCaption(const QString& caption);
    // A label that does not size itself keeps the size it is given.
    void SetAutoSize(bool autoSize);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FitToText();

    bool autoSize_ = true;
};

}  // namespace zeltrin::platform
