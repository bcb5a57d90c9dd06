// Feeds arbitrary bytes to the settings reader: it must never crash, may only fail with
// "Invalid numeric input", and must leave every ranged setting in its range either way.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/in_out_error.h"
#include "platform/text_reader.h"
#include "settings/settings.h"
#include "settings/settings_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zeltrin;
    Settings settings;
    platform::TextReader reader(std::string(reinterpret_cast<const char*>(data), size));
    try {
        ReadSettings(reader, settings);
    } catch (const platform::InOutError& error) {
        Check(error.Code() == platform::InOutError::kInvalidNumericInput);
    }
    Check(kBoardSizeRange.Contains(settings.BoardSize));
    Check(kCellSizeRange.Contains(settings.CellSize));
    Check(kMarginRange.Contains(settings.CrossMargin));
    Check(kMarginRange.Contains(settings.CircleMargin));
    Check(kAggressivenessRange.Contains(settings.Aggressiveness));
    Check(settings.GameMode == GameKind::kAgainstComputer ||
          settings.GameMode == GameKind::kTwoPlayers ||
          settings.GameMode == GameKind::kComputerAlone);
    return 0;
}
