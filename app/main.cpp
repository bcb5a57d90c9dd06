// Zeltrin: five in a row against the computer, against a friend, or watching the computer play
// itself.

#include <QApplication>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app_icon.h"
#include "command_line.h"
#include "headless_review.h"
#include "platform/drive_mapping.h"
#include "platform/widgets/application.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/font_preload.h"
#include "ui/windows/main_window.h"
#include "ui/windows/settings_window.h"

int main(int argc, char* argv[]) {
    zeltrin::platform::FontPreload fonts;
    // Read before Qt starts, which needs a screen: --help, --version and --review answer
    // without one.
    const zeltrin::CommandLine commandLine = zeltrin::ReadCommandLine(argc, argv);
    if (const std::optional<int> status =
            zeltrin::AnswerWithoutPlaying(commandLine, std::cout, std::cerr)) {
        return *status;
    }
    if (commandLine.action == zeltrin::CommandLine::Action::kReview) {
        return zeltrin::ReviewGameFile(
            *commandLine.gameFile,
            commandLine.annotatedFile
                ? std::optional(std::filesystem::path(*commandLine.annotatedFile))
                : std::nullopt,
            std::cout, std::cerr);
    }
    // Qt sees only the program's name, so none of its own options changes what the game does.
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication qtApplication(qtArgc, qtArgv);
    QApplication::setWindowIcon(zeltrin::AppIcon());
    fonts.Wait();

    zeltrin::platform::StandardDialogs dialogs;
    zeltrin::platform::Application application(QStringLiteral("Zeltrin"), dialogs);
    zeltrin::TOkno1 okno1(application, zeltrin::platform::DriveMapping::ForThisSystem());
    zeltrin::TOkno2 okno2(okno1);
    if (commandLine.brainProgram) {
        okno1.UseBrain(std::filesystem::path(*commandLine.brainProgram));
    }
    if (commandLine.gameFile) {
        okno1.OpenAtStart(std::filesystem::path(*commandLine.gameFile));
    }
    return application.Run();
}
