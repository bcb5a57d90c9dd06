#include "platform/widgets/dialogs.h"

#include <QColorDialog>
#include <QMessageBox>

#include "platform/widgets/qt_color.h"

namespace zeltrin::platform {

void StandardDialogs::ShowInformation(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox::information(owner, title, text);
}

void StandardDialogs::ShowError(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox::critical(owner, title, text);
}

std::optional<Color> StandardDialogs::ChooseColor(QWidget* owner, Color initial) {
    QColorDialog dialog(ToQColor(initial), owner);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return FromQColor(dialog.selectedColor());
}

}  // namespace zeltrin::platform
