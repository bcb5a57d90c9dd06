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

OpponentMenu::OpponentMenu(platform::Form& window, OpponentChoice& choice)
    : choice_(choice),
      menu_(new QMenu(Czech(kOpponentMenuName), &window)),
      choices_(new QActionGroup(menu_)) {
    const auto add = [&](std::string_view name, std::function<void()> choose) {
        QAction* item = menu_->addAction(Czech(name));
        item->setCheckable(true);
        choices_->addAction(item);
        QObject::connect(item, &QAction::triggered, menu_,
                         [&window, choose = std::move(choose)] { window.App().Guard(choose); });
        return item;
    };
    for (int level = kComputerLevelRange.min; level <= kComputerLevelRange.max; ++level) {
        add(kLevelNames[static_cast<std::size_t>(level)],
            [this, level] { choice_.ChooseLevel(level); });
    }
    menu_->addSeparator();
    brainChoice_ = add(kBrainChoice, [this] { choice_.ChooseBrain(); });
    Show();
}

void OpponentMenu::Show() {
    if (choice_.PlayingBrain() != nullptr) {
        brainChoice_->setChecked(true);
    } else {
        choices_->actions()[choice_.BuiltInLevel()]->setChecked(true);
    }
}

}  // namespace zeltrin
