#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <exception>
#include <utility>

#include "platform/dialogs.h"

namespace zeltrin::platform {

class Form;

// The text of an exception, for the player to read.
QString ExceptionText(std::exception_ptr error);

// Raises a window above the others and gives it the keyboard.
void BringToFront(QWidget& window);

// The program's run: its title, its forms, which of them is active, and the default error
// report for every event handler.
//
// Which form is active is kept here, not left to the window system, so that the program
// behaves the same under any window manager or none: a form becomes active when it is shown,
// when the player presses a mouse button or a key in it while another form is active, and the
// main form becomes active when the active form is hidden. Each time a form becomes active,
// its activation handler runs, before the press that caused it. Modal boxes and dialogs are no
// forms: opening and closing them changes nothing, and neither does a return from another
// program.
class Application final : public QObject {
  public:
    // Needs a QApplication. Gives the program the look of the classic desktop (its colours,
    // one style everywhere) and watches every press and key of the program's windows.
    Application(QString title, Dialogs& dialogs);
    ~Application() override;

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const QString& Title() const { return title_; }
    Dialogs& GetDialogs() const { return dialogs_; }

    // Runs an event handler. An exception that leaves it is shown in an error box titled with
    // the program's title, its text with a full stop added; the program then goes on. Nothing
    // is thrown to the caller, so no exception ever reaches Qt.
    template <class Handler>
    void Guard(Handler&& handler) noexcept {
        try {
            std::forward<Handler>(handler)();
        } catch (...) {
            ReportException(std::current_exception());
        }
    }
    void ReportException(std::exception_ptr error) noexcept;

    // The first form created is the main form; closing it ends the program.
    Form* MainForm() const { return mainForm_; }
    Form* ActiveForm() const { return activeForm_; }

    // Shows the main form, then runs the message loop until the main form closes. Returns the
    // program's exit code.
    int Run();

    // What forms tell the application.
    void Register(Form& form);
    void Unregister(Form& form);
    // Makes the form the active one and runs its activation, unless it is active already.
    void Activate(Form& form);
    // A form was hidden: if it was the active one, the main form becomes active.
    void FormHidden(Form& form);
    void MainFormClosed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ActivateFormReceiving(QObject* receiver);

    QString title_;
    Dialogs& dialogs_;
    Form* mainForm_ = nullptr;
    Form* activeForm_ = nullptr;
};

}  // namespace zeltrin::platform
