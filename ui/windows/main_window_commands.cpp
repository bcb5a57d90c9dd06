#include "ui/windows/main_window_commands.h"

#include <QKeySequence>
#include <QList>
#include <string_view>

#include "ui/words/main_window_words.h"

namespace zeltrin {

MainWindowCommands::MainWindowCommands(platform::Form& window, platform::Memo& moveList,
                                       QMenu& opponentMenu, Handlers handlers) {
    using Keys = QList<QKeySequence>;
    const auto command = [&window](std::string_view text, const Keys& keys,
                                   std::function<void()> run) {
        return &window.AddCommand(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), keys,
            std::move(run));
    };
    QAction* copy = command(kCopyCommand, {QKeySequence(Qt::CTRL | Qt::Key_C)}, handlers.copy);
    QAction* selectAll =
        command(kSelectAllCommand, {QKeySequence(Qt::CTRL | Qt::Key_A)}, handlers.selectAll);
    QAction* takeBack = command(
        kTakeBackCommand, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)},
        handlers.takeBack);
    QAction* replay = command(
        kReplayCommand,
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        handlers.replay);
    QAction* toStart =
        command(kToStartCommand, {QKeySequence(Qt::CTRL | Qt::Key_Home)}, handlers.takeBackAll);
    QAction* toEnd =
        command(kToEndCommand, {QKeySequence(Qt::CTRL | Qt::Key_End)}, handlers.replayAll);
    QAction* hint = command(kHintCommand, {QKeySequence(Qt::CTRL | Qt::Key_H)}, handlers.hint);
    mark_ = command(kMarkCommand, {QKeySequence(Qt::CTRL | Qt::Key_M)}, handlers.toggleMark);
    mark_->setCheckable(true);
    QAction* save = command(kSaveCommand, {QKeySequence(Qt::CTRL | Qt::Key_S)}, handlers.save);
    QAction* open = command(kOpenCommand, {QKeySequence(Qt::CTRL | Qt::Key_O)}, handlers.open);
    QAction* help = command(kHelpCommand, {QKeySequence(Qt::Key_F1)}, handlers.help);
    moveList.SetMenuCommands({{copy, selectAll},
                              {takeBack, replay, toStart, toEnd},
                              {hint, mark_},
                              {save, open},
                              {opponentMenu.menuAction()},
                              {help}});
}

}  // namespace zeltrin
