#pragma once

#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/color.h"

class QAbstractFileIconProvider;
class QTranslator;
class QWidget;

namespace zeltrin::platform {

// The program's modal boxes and dialogs. Each blocks until the player closes it. None of them
// is a form of the program: opening and closing one activates nothing. Tests put a recording
// implementation in place of the real one.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // An information box with one "OK" button.
    virtual void ShowInformation(QWidget* owner, const QString& title, const QString& text) = 0;
    // An error box with one "OK" button.
    virtual void ShowError(QWidget* owner, const QString& title, const QString& text) = 0;
    // The colour dialog with the colour preselected: the chosen colour, or nothing when the
    // player cancels.
    virtual std::optional<Color> ChooseColor(QWidget* owner, Color initial) = 0;
    // The file dialogs, with a filter such as "Hry (*.sgf)": the file chosen, or nothing when
    // the player cancels. Saving adds the filter's suffix to a name given without one and asks
    // before it replaces a file.
    virtual std::optional<std::filesystem::path> ChooseFileToOpen(QWidget* owner,
                                                                  const QString& title,
                                                                  const QString& filter) = 0;
    virtual std::optional<std::filesystem::path> ChooseFileToSave(QWidget* owner,
                                                                  const QString& title,
                                                                  const QString& filter,
                                                                  const QString& suffix) = 0;
};

// The real boxes and dialogs, on Qt's standard ones.
//
// Each takes the keyboard when it opens and gives it back to its window when it closes: without
// a window manager nobody else does, and what the player typed would go nowhere.
//
// The file dialogs go by the files' names alone and never open one to learn its type, so that a
// folder of the system's special files (/proc) shows like any other.
//
// The file and colour dialogs are Qt's own, with Qt's own texts; the first of them to open loads
// Qt's Czech translation of them from Qt's translations folder (not at the start, which would
// cost every start its reading). Where it is not installed, they keep their English texts. The
// boxes' one button reads "OK" either way.
class StandardDialogs final : public Dialogs {
  public:
    StandardDialogs();
    // With Qt's translations looked for in another folder (tests).
    explicit StandardDialogs(QString qtTranslationsFolder);
    ~StandardDialogs() override;

    StandardDialogs(const StandardDialogs&) = delete;
    StandardDialogs& operator=(const StandardDialogs&) = delete;

    void ShowInformation(QWidget* owner, const QString& title, const QString& text) override;
    void ShowError(QWidget* owner, const QString& title, const QString& text) override;
    std::optional<Color> ChooseColor(QWidget* owner, Color initial) override;
    std::optional<std::filesystem::path> ChooseFileToOpen(QWidget* owner, const QString& title,
                                                          const QString& filter) override;
    std::optional<std::filesystem::path> ChooseFileToSave(QWidget* owner, const QString& title,
                                                          const QString& filter,
                                                          const QString& suffix) override;

  private:
    void LoadQtTranslation();

    QString qtTranslationsFolder_;
    bool qtTranslationTried_ = false;
    std::unique_ptr<QTranslator> qtTranslation_;
    // Shared by every file dialog, outliving each one and its model's workers.
    std::unique_ptr<QAbstractFileIconProvider> fileIcons_;
};

}  // namespace zeltrin::platform
