#pragma once

#include <QLabel>

namespace zeltrin::platform {

// A text on a form's background, in the form's font and text colour. An auto-sized label is
// exactly as wide as its text and as high as a line of its font, measured with the font the
// system really has. It is measured when it becomes visible, and again when its text or font
// changes while it shows: measuring loads the font, which a window should not wait for before
// it appears.
class Label final : public QLabel {
  public:
    Label(QWidget* parent, const QString& caption);

    void SetCaption(const QString& caption);
    // A label that does not size itself keeps the size it is given.
    void SetAutoSize(bool autoSize);
    void setVisible(bool visible) override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FitToText();

    bool autoSize_ = true;
};

}  // namespace zeltrin::platform
