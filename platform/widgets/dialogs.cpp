/*
 * Runs Qt's modal dialogs and hands their answers back in the program's own types. Both file
 * choosers only configure a QFileDialog; RunFileDialog then runs it and turns the choice into a
 * path. A cancelled choice comes back as an empty optional, so a caller must test the result
 * before using it.
 */
#include "platform/widgets/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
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
    // selectedColor() holds a valid colour only after the dialog was accepted, hence the check
    // before it.
    return FromQColor(dialog.selectedColor());
}

namespace {

std::optional<std::filesystem::path> RunFileDialog(QFileDialog& dialog) {
    // The test for an empty list guards front() below, which needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Going through UTF-16 keeps accented letters in a file name, whatever the system's narrow
    // encoding is.
    return std::filesystem::path(dialog.selectedFiles().front().toStdU16String());
}

}  // namespace

std::optional<std::filesystem::path> StandardDialogs::ChooseFileToOpen(QWidget* owner,
                                                                       const QString& title,
                                                                       const QString& filter) {
    QFileDialog dialog(owner, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog);
}

std::optional<std::filesystem::path> StandardDialogs::ChooseFileToSave(QWidget* owner,
                                                                       const QString& title,
                                                                       const QString& filter,
                                                                       const QString& suffix) {
    QFileDialog dialog(owner, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user type the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Completes a name typed without an extension: with the suffix "txt", "game" comes back as
    // "game.txt".
    dialog.setDefaultSuffix(suffix);
    return RunFileDialog(dialog);
}

}  // namespace zeltrin::platform
