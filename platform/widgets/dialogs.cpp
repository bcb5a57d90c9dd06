#include "platform/widgets/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QStyle>
#include <QTranslator>

#include "platform/widgets/qt_color.h"

namespace zeltrin::platform {

namespace {

// Asks for the keyboard for the dialog as soon as the window system shows it.
class KeyboardOnShow final : public QObject {
  public:
    explicit KeyboardOnShow(QDialog& dialog) { dialog.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            static_cast<QWidget*>(watched)->activateWindow();
        }
        return false;
    }
};

// Runs the dialog's modal loop with the keyboard in it, then gives the keyboard back to the
// window it belongs to.
int RunWithKeyboard(QDialog& dialog) {
    const KeyboardOnShow keyboard(dialog);
    const QPointer<QWidget> owner =
        dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const int result = dialog.exec();
    if (owner != nullptr && owner->isVisible() && QApplication::activeModalWidget() == nullptr) {
        owner->activateWindow();
    }
    return result;
}

// Qt's own file dialog asks its icon provider for every file's icon and type, and the standard
// provider tells a file's type by its contents when its name leaves it open: it reads the file,
// on the interface thread. A special file of the system's (/proc/kmsg) never ends, and the
// dialog would wait on it for good. This provider goes by the name alone and never opens a
// file; a folder is shown as ever.
class NameOnlyIcons final : public QFileIconProvider {
  public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        if (info.isDir()) {
            return QFileIconProvider::icon(info);
        }
        return QApplication::style()->standardIcon(info.isSymLink() ? QStyle::SP_FileLinkIcon
                                                                    : QStyle::SP_FileIcon);
    }
    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) {
            return QFileIconProvider::type(info);
        }
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
};

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    RunWithKeyboard(box);
}

std::optional<std::filesystem::path> RunFileDialog(QFileDialog& dialog) {
    if (RunWithKeyboard(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(dialog.selectedFiles().front().toStdU16String());
}

}  // namespace

StandardDialogs::StandardDialogs()
    : StandardDialogs(QLibraryInfo::path(QLibraryInfo::TranslationsPath)) {}

StandardDialogs::StandardDialogs(QString qtTranslationsFolder)
    : qtTranslationsFolder_(std::move(qtTranslationsFolder)),
      fileIcons_(std::make_unique<NameOnlyIcons>()) {}

StandardDialogs::~StandardDialogs() = default;

void StandardDialogs::LoadQtTranslation() {
    if (qtTranslationTried_) {
        return;
    }
    qtTranslationTried_ = true;
    auto translation = std::make_unique<QTranslator>();
    if (translation->load(QStringLiteral("qtbase_cs"), qtTranslationsFolder_) &&
        QCoreApplication::installTranslator(translation.get())) {
        qtTranslation_ = std::move(translation);
    }
}

void StandardDialogs::ShowInformation(QWidget* owner, const QString& title, const QString& text) {
    ShowBox(owner, QMessageBox::Information, title, text);
}

void StandardDialogs::ShowError(QWidget* owner, const QString& title, const QString& text) {
    ShowBox(owner, QMessageBox::Critical, title, text);
}

std::optional<Color> StandardDialogs::ChooseColor(QWidget* owner, Color initial) {
    LoadQtTranslation();
    QColorDialog dialog(ToQColor(initial), owner);
    if (RunWithKeyboard(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    return FromQColor(dialog.selectedColor());
}

std::optional<std::filesystem::path> StandardDialogs::ChooseFileToOpen(QWidget* owner,
                                                                       const QString& title,
                                                                       const QString& filter) {
    LoadQtTranslation();
    QFileDialog dialog(owner, title, QString(), filter);
    dialog.setIconProvider(fileIcons_.get());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog);
}

std::optional<std::filesystem::path> StandardDialogs::ChooseFileToSave(QWidget* owner,
                                                                       const QString& title,
                                                                       const QString& filter,
                                                                       const QString& suffix) {
    LoadQtTranslation();
    QFileDialog dialog(owner, title, QString(), filter);
    dialog.setIconProvider(fileIcons_.get());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    return RunFileDialog(dialog);
}

}  // namespace zeltrin::platform
