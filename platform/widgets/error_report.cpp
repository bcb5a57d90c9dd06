/*
 * Turns a caught exception into text for a message box or the log.
 */
#include "platform/widgets/error_report.h"

#include <QDebug>

namespace zeltrin::platform {

// Rethrowing is how the type behind the pointer is reached; the pointer must not be null.
QString ExceptionText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return QStringLiteral("Neznámá chyba");
    }
}

QString ErrorBoxText(std::exception_ptr error) {
    QString text = ExceptionText(error);
    if (!text.endsWith(QLatin1Char('.'))) {
        text += QLatin1Char('.');
    }
    return text;
}

// Building the text can itself throw; that is swallowed, since an exception leaving a noexcept
// function ends the program.
void LogError(std::exception_ptr error) noexcept {
    try {
        qWarning().noquote() << "A control outside every window failed:" << ExceptionText(error);
    } catch (...) {
    }
}

}  // namespace zeltrin::platform
