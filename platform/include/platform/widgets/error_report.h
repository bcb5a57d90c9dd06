#pragma once

#include <QString>
#include <exception>

namespace zeltrin::platform {

// The text of an exception, for the player to read.
QString ExceptionText(std::exception_ptr error);

// The text of the error box an exception gives: its text, ending with a full stop.
QString ErrorBoxText(std::exception_ptr error);

// A failure with no window to show it in (a control outside every form) goes to the log.
void LogError(std::exception_ptr error) noexcept;

}  // namespace zeltrin::platform
