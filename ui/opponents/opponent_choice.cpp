#include "ui/opponents/opponent_choice.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTimer>
#include <string>
#include <system_error>
#include <utility>

#include "computer/computer_level.h"
#include "ui/words/brain_messages.h"
#include "ui/words/opponent_words.h"

namespace zeltrin {

namespace {

QString Czech(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The program as the preferences keep it: a whole, normal path; a bare name that is no file
// here is a program on the PATH, as a shell would take it.
std::string ProgramPath(const std::filesystem::path& program) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(program, error);
    if (error) {
        absolute = program;
    }
    if (!program.has_parent_path() && !std::filesystem::exists(absolute, error)) {
        const QString found = QStandardPaths::findExecutable(QFile::decodeName(program.c_str()));
        if (!found.isEmpty()) {
            absolute = std::filesystem::path(QFile::encodeName(found).toStdString());
        }
    }
    return absolute.lexically_normal().string();
}

}  // namespace

OpponentChoice::OpponentChoice(platform::Form& window, GameEngine& engine, GameControl& control,
                               const Settings& settings, PlayerPreferences& preferences,
                               std::function<void()> changed)
    : window_(window),
      engine_(engine),
      control_(control),
      settings_(settings),
      preferences_(preferences),
      changed_([] {}),
      player_(window, [this](BoardCell cell) {
          window_.App().Guard(
              [&] { control_.PlayComputersMove(settings_.GameMode, player_, cell); });
      }) {
    Apply();
    // The window shows the first choice itself, once it is made.
    changed_ = std::move(changed);
}

OpponentChoice::~OpponentChoice() = default;

ComputerPlayer& OpponentChoice::Player() {
    if (player_.GetOpponent() != nullptr) {
        return player_;
    }
    answering_.Set(BuiltInLevel(), settings_.Aggressiveness);
    return answering_;
}

void OpponentChoice::ChooseLevel(int level) {
    level = kComputerLevelRange.Clamp(level);
    const Preferences& chosen = preferences_.Get();
    if (level == chosen.opponentLevel && !chosen.useBrain && !brainFailed_) {
        changed_();  // the menu shows the choice as it stands
        return;
    }
    Change([level](Preferences& preferences) {
        preferences.opponentLevel = level;
        preferences.useBrain = false;
    });
}

void OpponentChoice::ChooseBrain() {
    const std::optional<std::filesystem::path> program =
        window_.App().GetDialogs().ChooseFileToOpen(&window_, Czech(kBrainDialogTitle),
                                                    Czech(kBrainFilter));
    if (!program) {
        changed_();
        return;
    }
    UseBrain(*program);
}

void OpponentChoice::UseBrain(const std::filesystem::path& program) {
    const std::string path = ProgramPath(program);
    Change([&path](Preferences& preferences) {
        preferences.useBrain = true;
        preferences.brainPath = path;
    });
}

void OpponentChoice::ChooseTurnTime(int milliseconds) {
    milliseconds = Preferences::kBrainTurnRange.Clamp(milliseconds);
    if (milliseconds == preferences_.Get().brainTurnMs) {
        changed_();
        return;
    }
    Change([milliseconds](Preferences& preferences) { preferences.brainTurnMs = milliseconds; });
}

void OpponentChoice::ChooseComputerStarts(bool starts) {
    preferences_.Change([starts](Preferences& preferences) { preferences.computerStarts = starts; },
                        &window_, window_.App().GetDialogs());
    changed_();
}

std::string OpponentChoice::PlayingName() const {
    if (brain_) {
        return brain_->Name().toStdString();
    }
    return std::string(kLevelNames[static_cast<std::size_t>(BuiltInLevel())]);
}

int OpponentChoice::BuiltInLevel() const {
    return brainFailed_ ? kDesignedLevel : preferences_.Get().opponentLevel;
}

void OpponentChoice::Begin(int boardSize) {
    begun_ = true;
    if (brain_) {
        brain_->Prepare(boardSize);
    }
}

void OpponentChoice::GameStarted(int boardSize) {
    player_.PositionChanged();
    if (brain_) {
        brain_->NewGame(boardSize);
    }
}

void OpponentChoice::AskForAnswerStillOwed() {
    // A searching opponent's answer can be taken back before it came: the person's move then
    // comes back alone, and the computer is asked again.
    if (settings_.GameMode == GameKind::kAgainstComputer &&
        control_.ComputerToMove(settings_.GameMode) && !player_.ThinkingOfMove()) {
        control_.HandOverToComputer(settings_.GameMode, Player());
    }
}

void OpponentChoice::AskHint(std::function<void(BoardCell)> show) {
    if (!control_.HintAllowed(settings_.GameMode)) {
        return;
    }
    if (Opponent* const adviser = SearchingLevel()) {
        player_.AskHint(engine_, *adviser, std::move(show));
    } else if (const std::optional<BoardCell> cell =
                   control_.Hint(settings_.GameMode, settings_.Aggressiveness)) {
        show(*cell);
    }
}

void OpponentChoice::End() {
    player_.SetOpponent(nullptr);
    brain_.reset();
}

void OpponentChoice::ReplaceSearchingOpponent(Opponent& opponent) {
    searchingReplacement_ = &opponent;
    Apply();
}

void OpponentChoice::Change(const std::function<void(Preferences&)>& change) {
    const bool owed = player_.ThinkingOfMove();
    brainFailed_ = false;
    preferences_.Change(change, &window_, window_.App().GetDialogs());
    Apply();
    HandOverOwedMove(owed);
}

void OpponentChoice::HandOverOwedMove(bool owed) {
    if (owed) {
        control_.HandOverToComputer(settings_.GameMode, Player());
    }
}

void OpponentChoice::Apply() {
    player_.Stop();
    const Preferences& chosen = preferences_.Get();
    const std::filesystem::path program(chosen.brainPath);
    if (!chosen.useBrain || chosen.brainPath.empty() || brainFailed_) {
        player_.SetOpponent(SearchingLevel());
        brain_.reset();
    } else if (!brain_ || brain_->Program() != program || brainTurnMs_ != chosen.brainTurnMs) {
        auto brain = std::make_unique<BrainOpponent>(
            program, chosen.brainTurnMs,
            [this](const BrainFailure& failure) {
                // The report comes from the brain's own events, which must not destroy it.
                WhenNoBoxIsOpen([this, from = brain_.get(), failure] {
                    if (brain_.get() == from && from != nullptr) {
                        window_.App().Guard([&] { BrainFailed(failure); });
                    }
                });
            },
            [this] { changed_(); });
        player_.SetOpponent(brain.get());
        brain_ = std::move(brain);
        brainTurnMs_ = chosen.brainTurnMs;
        if (begun_) {
            brain_->Prepare(settings_.BoardSize);
        }
    }
    changed_();
}

Opponent* OpponentChoice::SearchingLevel() {
    const int level = BuiltInLevel();
    if (!Searches(level)) {
        return nullptr;
    }
    if (searchingReplacement_ != nullptr) {
        return searchingReplacement_;
    }
    searching_.SetLevel(level);
    return &searching_;
}

void OpponentChoice::BrainFailed(const BrainFailure& failure) {
    const std::string name = brain_->Name().toStdString();
    const bool owed = player_.ThinkingOfMove();
    brainFailed_ = true;
    Apply();
    window_.App().GetDialogs().ShowError(
        &window_, Czech(kBrainBoxTitle),
        QString::fromStdString(BrainFailureMessage(name, failure)));
    HandOverOwedMove(owed);
}

void OpponentChoice::WhenNoBoxIsOpen(std::function<void()> tell) {
    // Polled: a box's modal loop goes on running the program's events, this among them.
    constexpr int kPollMs = 100;
    QTimer::singleShot(QApplication::activeModalWidget() == nullptr ? 0 : kPollMs, &window_,
                       [this, tell = std::move(tell)]() mutable {
                           if (QApplication::activeModalWidget() != nullptr) {
                               WhenNoBoxIsOpen(std::move(tell));
                           } else {
                               tell();
                           }
                       });
}

}  // namespace zeltrin
