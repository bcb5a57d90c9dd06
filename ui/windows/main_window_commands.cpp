/*
 * Creates the window's commands with their shortcuts and gathers them in the move list's menu. The
 * constructor ties each command to a handler from the caller and keeps the actions whose state
 * changes later. Enable then greys those out or restores them, and has to be called again whenever
 * the game or the list changes.
 */
#include "ui/windows/main_window_commands.h"

#include <QKeySequence>
#include <QList>
#include <string_view>

#include "ui/words/analysis_words.h"
#include "ui/words/main_window_words.h"

namespace zeltrin {

MainWindowCommands::MainWindowCommands(platform::Form& window, platform::Memo& moveList,
                                       QMenu& opponentMenu, Handlers handlers) {
    using Keys = QList<QKeySequence>;
    // The text is converted by its length, since a string_view need not end in a null character.
    const auto command = [&window](std::string_view text, const Keys& keys,
                                   std::function<void()> run) {
        return &window.AddCommand(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), keys,
            std::move(run));
    };
    copy_ = command(kCopyCommand, {QKeySequence(Qt::CTRL | Qt::Key_C)}, handlers.copy);
    selectAll_ =
        command(kSelectAllCommand, {QKeySequence(Qt::CTRL | Qt::Key_A)}, handlers.selectAll);
    takeBack_ = command(kTakeBackCommand,
                        {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)},
                        handlers.takeBack);
    replay_ = command(
        kReplayCommand,
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        handlers.replay);
    toStart_ =
        command(kToStartCommand, {QKeySequence(Qt::CTRL | Qt::Key_Home)}, handlers.takeBackAll);
    toEnd_ = command(kToEndCommand, {QKeySequence(Qt::CTRL | Qt::Key_End)}, handlers.replayAll);
    hint_ = command(kHintCommand, {QKeySequence(Qt::CTRL | Qt::Key_H)}, handlers.hint);
    mark_ = command(kMarkCommand, {QKeySequence(Qt::CTRL | Qt::Key_M)}, handlers.toggleMark);
    // Qt flips the check before it reports the trigger, so the handler reads the new state from
    // the action.
    mark_->setCheckable(true);
    // These four stay local because Enable never touches them: they are available at all times.
    QAction* analysis =
        command(kAnalysisCommand, {QKeySequence(Qt::CTRL | Qt::Key_R)}, handlers.analysis);
    QAction* save = command(kSaveCommand, {QKeySequence(Qt::CTRL | Qt::Key_S)}, handlers.save);
    QAction* open = command(kOpenCommand, {QKeySequence(Qt::CTRL | Qt::Key_O)}, handlers.open);
    QAction* help = command(kHelpCommand, {QKeySequence(Qt::Key_F1)}, handlers.help);
    // Each inner list is one group of the menu, in the order shown.
    moveList.SetMenuCommands({{copy_, selectAll_},
                              {takeBack_, replay_, toStart_, toEnd_},
                              {hint_, mark_, analysis},
                              {save, open},
                              {opponentMenu.menuAction()},
                              {help}});
}

void MainWindowCommands::Enable(const Possible& possible) {
    copy_->setEnabled(possible.copy);
    // Shares the flag of copying, as both need at least one line in the list.
    selectAll_->setEnabled(possible.copy);
    takeBack_->setEnabled(possible.takeBack);
    // Needs its own flag: right after a new game one step back may still bring back the replaced
    // game, while there are no moves to take back to the start.
    toStart_->setEnabled(possible.toStart);
    replay_->setEnabled(possible.replay);
    toEnd_->setEnabled(possible.replay);
    hint_->setEnabled(possible.hint);
}

}  // namespace zeltrin
