#include "platform/application.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>
#include <stdexcept>

#include "platform/form.h"
#include "platform/qt_color.h"

namespace zeltrin::platform {

namespace {

// A colour of the classic desktop's scheme, by its system index.
QColor SystemColor(int index) {
    return ToQColor(Color(0x80000000u | static_cast<std::uint32_t>(index)));
}

// The classic desktop's grey look for every window and dialog, whatever the desktop's theme:
// the windows' colours are the program's settings, and they are meant to sit on that grey.
QPalette ClassicPalette() {
    enum SystemIndex {
        kWindowBackground = 5,
        kWindowText = 8,
        kHighlight = 13,
        kHighlightText = 14,
        kButtonFace = 15,
        kButtonShadow = 16,
        kGrayText = 17,
        kButtonText = 18,
        kButtonHighlight = 20,
        kDarkShadow = 21,
        kLight = 22,
        kInfoText = 23,
        kInfoBackground = 24,
    };
    QPalette palette;
    palette.setColor(QPalette::Window, SystemColor(kButtonFace));
    palette.setColor(QPalette::WindowText, SystemColor(kWindowText));
    palette.setColor(QPalette::Base, SystemColor(kWindowBackground));
    palette.setColor(QPalette::AlternateBase, SystemColor(kButtonFace));
    palette.setColor(QPalette::Text, SystemColor(kWindowText));
    palette.setColor(QPalette::Button, SystemColor(kButtonFace));
    palette.setColor(QPalette::ButtonText, SystemColor(kButtonText));
    palette.setColor(QPalette::Light, SystemColor(kButtonHighlight));
    palette.setColor(QPalette::Midlight, SystemColor(kLight));
    palette.setColor(QPalette::Mid, SystemColor(kButtonShadow));
    palette.setColor(QPalette::Dark, SystemColor(kButtonShadow));
    palette.setColor(QPalette::Shadow, SystemColor(kDarkShadow));
    palette.setColor(QPalette::Highlight, SystemColor(kHighlight));
    palette.setColor(QPalette::HighlightedText, SystemColor(kHighlightText));
    palette.setColor(QPalette::ToolTipBase, SystemColor(kInfoBackground));
    palette.setColor(QPalette::ToolTipText, SystemColor(kInfoText));
    palette.setColor(QPalette::PlaceholderText, SystemColor(kGrayText));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, SystemColor(kGrayText));
    }
    return palette;
}

// One style on every desktop, with the classic sizes of check marks and radio dots and their gap
// to the caption, so captions sized for the classic controls fit.
class ClassicStyle final : public QProxyStyle {
  public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
                return 13;
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
                return 4;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

}  // namespace

QString ExceptionText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return QStringLiteral("Neznámá chyba");
    }
}

void BringToFront(QWidget& window) {
    // Screens without windows of their own (the offscreen one of the tests) cannot stack them.
    const bool canStack = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                          QGuiApplication::platformName() != QLatin1String("minimal");
    if (canStack) {
        window.raise();
    }
    window.activateWindow();
}

Application::Application(QString title, Dialogs& dialogs)
    : title_(std::move(title)), dialogs_(dialogs) {
    if (QApplication::instance() == nullptr) {
        throw std::logic_error("the program's application needs a QApplication");
    }
    QApplication::setApplicationName(title_);
    QApplication::setStyle(new ClassicStyle);  // the application takes it over
    QApplication::setPalette(ClassicPalette());
    // The program ends when its main form closes, not when its last window goes.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::instance()->installEventFilter(this);
}

Application::~Application() {
    if (QApplication::instance() != nullptr) {
        QApplication::instance()->removeEventFilter(this);
    }
}

void Application::ReportException(std::exception_ptr error) noexcept {
    try {
        QString text = ExceptionText(error);
        if (!text.endsWith(QLatin1Char('.'))) {
            text += QLatin1Char('.');
        }
        dialogs_.ShowError(activeForm_, title_, text);
    } catch (...) {
        // The error box itself failed (no memory left): there is nothing more to show.
    }
}

int Application::Run() {
    // The main form shows before anything else the loop has queued, so nothing delays it.
    if (mainForm_ != nullptr) {
        mainForm_->Show();
    }
    return QApplication::exec();
}

void Application::Register(Form& form) {
    if (mainForm_ == nullptr) {
        mainForm_ = &form;
    }
}

void Application::Unregister(Form& form) {
    if (activeForm_ == &form) {
        activeForm_ = nullptr;
    }
    if (mainForm_ == &form) {
        mainForm_ = nullptr;
    }
}

void Application::Activate(Form& form) {
    if (activeForm_ == &form) {
        return;
    }
    activeForm_ = &form;
    BringToFront(form);
    form.RunActivation();
}

void Application::FormHidden(Form& form) {
    if (activeForm_ != &form) {
        return;
    }
    activeForm_ = nullptr;
    if (mainForm_ != nullptr && mainForm_ != &form && mainForm_->isVisible()) {
        Activate(*mainForm_);
    }
}

void Application::MainFormClosed() {
    activeForm_ = nullptr;
    // Not quit(): that asks every window to close first, and a form that keeps itself open
    // (the settings window has no close button) would veto the end of the program.
    QApplication::exit(0);
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            ActivateFormReceiving(watched);
            break;
        default:
            break;
    }
    return false;
}

void Application::ActivateFormReceiving(QObject* receiver) {
    // While a modal box is open the other windows take no input; a press into a box or a
    // popup belongs to no form.
    if (QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr || !receiver->isWidgetType()) {
        return;
    }
    Form* form = Form::Of(receiver);
    if (form != nullptr && &form->App() == this && form != activeForm_ && form->isVisible()) {
        Activate(*form);
    }
}

}  // namespace zeltrin::platform
