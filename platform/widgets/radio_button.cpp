/*
 * Keeps the checked button as its group's Tab stop, moving that role each time another is checked.
 */
#include "platform/widgets/radio_button.h"

namespace zeltrin::platform {

RadioButton::RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked) {
            MakeTheGroupsTabStop();
        }
    });
}

void RadioButton::MakeTheGroupsTabStop() {
    if (parentWidget() == nullptr) {
        return;
    }
    for (QRadioButton* button :
         parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        // The group is the auto-exclusive buttons directly under one parent; the unchecked ones
        // still take focus by click.
        if (button->autoExclusive()) {
            button->setFocusPolicy(button == this ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }
}

}  // namespace zeltrin::platform
