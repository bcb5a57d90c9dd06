#include "ui/opponents/score_keeper.h"

#include "computer/computer_level.h"
#include "ui/words/opponent_words.h"

namespace zeltrin {

namespace {

void Count(Score& score, GameResult result, Side personSide) {
    if (result == GameResult::kDrawn) {
        ++score.drawn;
    } else if ((result == GameResult::kCrossWon) == (personSide == kCross)) {
        ++score.won;
    } else {
        ++score.lost;
    }
}

}  // namespace

void ScoreKeeper::GameDecided(GameResult result, GameKind kind, Side personSide,
                              const OpponentChoice& opponent) {
    if (counted_ || kind != GameKind::kAgainstComputer || result == GameResult::kOpen) {
        return;
    }
    counted_ = true;
    const bool program = opponent.PlayingBrain() != nullptr;
    const std::string name = opponent.PlayingName();
    const int level = opponent.BuiltInLevel();
    preferences_.Keep([&](Preferences& preferences) {
        if (!program) {
            Count(preferences.levelScores[static_cast<std::size_t>(level)], result, personSide);
            return;
        }
        for (auto& [known, score] : preferences.programScores) {
            if (known == name) {
                Count(score, result, personSide);
                return;
            }
        }
        Count(preferences.programScores.emplace_back(name, Score{}).second, result, personSide);
    });
}

void ScoreKeeper::Show(platform::Form& window) const {
    const Preferences& kept = preferences_.Get();
    window.App().GetDialogs().ShowInformation(
        &window, QString::fromUtf8(kRecordTitle.data(), kRecordTitle.size()),
        QString::fromStdString(
            RecordText(kept.levelScores, kept.programScores, preferences_.KeepingFailed())));
}

void ScoreKeeper::Clear(platform::Form& window) {
    preferences_.Keep([](Preferences& preferences) {
        preferences.levelScores = {};
        preferences.programScores.clear();
    });
    window.App().GetDialogs().ShowInformation(
        &window, QString::fromUtf8(kRecordTitle.data(), kRecordTitle.size()),
        QString::fromUtf8(kRecordClearedText.data(), kRecordClearedText.size()));
}

}  // namespace zeltrin
