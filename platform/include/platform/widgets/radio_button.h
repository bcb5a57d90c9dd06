#pragma once

#include <QRadioButton>

namespace zeltrin::platform {

// A radio button of a group (the radio buttons of one parent exclude one another). The keyboard
// reaches the group through its checked button: Tab goes into the group at the choice made, and
// the arrow keys move within it.
class RadioButton final : public QRadioButton {
  public:
    RadioButton(const QString& caption, QWidget* parent);

  private:
    void MakeTheGroupsTabStop();
};

}  // namespace zeltrin::platform
