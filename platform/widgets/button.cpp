/*
 * A push button that takes the focus by click or Tab and passes each click to its handler, if one
 * is set.
 */
#include "platform/widgets/button.h"

#include "platform/widgets/form.h"

namespace zeltrin::platform {

Button::Button(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick_) {
            RunHandler(this, onClick_);
        }
    });
}

}  // namespace zeltrin::platform
