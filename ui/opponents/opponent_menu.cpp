#include "ui/opponents/opponent_menu.h"

#include <QActionGroup>

#include "computer/computer_level.h"
#include "ui/words/opponent_words.h"

namespace zeltrin {

namespace {

static_assert(kLevelNames.size() == kComputerLevelRange.max + 1, "a name for every level");

QString Czech(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

OpponentMenu::OpponentMenu(platform::Form& window, OpponentChoice& choice, const Settings& settings,
                           Handlers handlers)
    : choice_(choice),
      settings_(settings),
      menu_(new QMenu(Czech(kOpponentMenuName), &window)),
      choices_(new QActionGroup(menu_)),
      turnTimes_(new QMenu(Czech(kTurnTimeMenuName), menu_)),
      turnChoices_(new QActionGroup(turnTimes_)) {
    // Nothing is checked when the file holds a time the menu does not offer.
    turnChoices_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const auto run = [&window](QAction* item, std::function<void()> handler) {
        QObject::connect(item, &QAction::triggered, item,
                         [&window, handler = std::move(handler)] { window.App().Guard(handler); });
        return item;
    };
    const auto choiceItem = [&](QMenu& menu, QActionGroup& group, const QString& name,
                                std::function<void()> choose) {
        QAction* item = menu.addAction(name);
        item->setCheckable(true);
        group.addAction(item);
        return run(item, std::move(choose));
    };
    for (int level = kComputerLevelRange.min; level <= kComputerLevelRange.max; ++level) {
        choiceItem(*menu_, *choices_, Czech(kLevelNames[static_cast<std::size_t>(level)]),
                   [this, level] { choice_.ChooseLevel(level); });
    }
    menu_->addSeparator();
    brainChoice_ =
        choiceItem(*menu_, *choices_, Czech(kBrainChoice), [this] { choice_.ChooseBrain(); });
    for (const int milliseconds : Preferences::kOfferedBrainTurns) {
        choiceItem(*turnTimes_, *turnChoices_, QString::fromStdString(TurnTimeName(milliseconds)),
                   [this, milliseconds] { choice_.ChooseTurnTime(milliseconds); });
    }
    menu_->addMenu(turnTimes_);
    menu_->addSeparator();
    computerStarts_ = menu_->addAction(Czech(kComputerStartsChoice));
    computerStarts_->setCheckable(true);
    run(computerStarts_, [this, starts = std::move(handlers.computerStarts)] {
        starts(computerStarts_->isChecked());
    });
    menu_->addSeparator();
    run(menu_->addAction(Czech(kRecordChoice)), std::move(handlers.showRecord));
    run(menu_->addAction(Czech(kClearRecordChoice)), std::move(handlers.clearRecord));
    Show();
}

void OpponentMenu::Show() {
    if (choice_.PlayingBrain() != nullptr) {
        brainChoice_->setChecked(true);
    } else {
        choices_->actions()[choice_.BuiltInLevel()]->setChecked(true);
    }
    const Preferences& chosen = choice_.Chosen();
    for (std::size_t i = 0; i < Preferences::kOfferedBrainTurns.size(); ++i) {
        turnChoices_->actions()[static_cast<qsizetype>(i)]->setChecked(
            Preferences::kOfferedBrainTurns[i] == chosen.brainTurnMs);
    }
    turnTimes_->setEnabled(choice_.PlayingBrain() != nullptr);
    computerStarts_->setChecked(chosen.computerStarts);
    computerStarts_->setEnabled(settings_.GameMode == GameKind::kAgainstComputer);
}

}  // namespace zeltrin
