#pragma once

#include <QCheckBox>

namespace zeltrin::platform {

// A flag the program keeps in a hidden check box, as the old toolkit's programs did. It is
// never shown, and screen readers never meet it: it is no control a player can reach. Its
// state is its own, so that setting it tells nobody.
class Flag final : public QCheckBox {
  public:
    explicit Flag(QWidget* parent) : QCheckBox(parent) {}

    // The check box's own state would report every change to screen readers.
    bool isChecked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }

  private:
    bool checked_ = false;
};

}  // namespace zeltrin::platform
