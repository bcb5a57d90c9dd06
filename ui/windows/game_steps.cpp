/*
 * Steps back and forth through the moves of a game for the window's commands, and keeps one
 * replaced game so that it can be brought back. The window calls Replacing before it resets the
 * engine, while the old moves are still there to copy. Steps forward run inside Replaying, which
 * the window checks so that a replayed result is not scored again.
 */
#include "ui/windows/game_steps.h"

#include <utility>

namespace zeltrin {

GameSteps::GameSteps(GameEngine& engine, GameControl& control, const Settings& settings,
                     OpponentChoice& opponents, ScoreKeeper& scores, NewGame newGame)
    : engine_(engine),
      control_(control),
      settings_(settings),
      opponents_(opponents),
      scores_(scores),
      newGame_(std::move(newGame)),
      history_(engine) {}

void GameSteps::Replacing() {
    if (control_.CanTakeBack(settings_.GameMode)) {
        replaced_ = ReplacedGame{history_.Whole(), control_.ComputerSide(), scores_.Counted()};
    }
}

bool GameSteps::CanTakeBack() const {
    return CanTakeBackAll() || replaced_.has_value();
}

void GameSteps::TakeBack() {
    if (CanTakeBackAll()) {
        history_.TakeBack(control_, settings_.GameMode);
    } else if (replaced_) {
        BringBackReplacedGame();
    }
}

void GameSteps::BringBackReplacedGame() {
    // Emptied before newGame_ runs, because starting a game calls Replacing, which may store
    // another game here.
    const ReplacedGame game = *std::exchange(replaced_, std::nullopt);
    newGame_(game.line.boardSize);
    // Must follow newGame_, which sets the side from the preferences.
    control_.SetComputerSide(game.computerSide);
    Replaying([&] { return history_.Restore(game.line); });
    scores_.SetCounted(game.counted);
    control_.AnswerIfOwed(settings_.GameMode, opponents_.Player());
}

void GameSteps::Replay() {
    Replaying([&] { return history_.Replay(control_, settings_.GameMode); });
    opponents_.AskForAnswerStillOwed();
}

void GameSteps::TakeBackAll() {
    history_.TakeBackAll(control_, settings_.GameMode);
}

void GameSteps::ReplayAll() {
    Replaying([&] { return history_.ReplayAll(control_, settings_.GameMode); });
    opponents_.AskForAnswerStillOwed();
}

void GameSteps::GoTo(std::size_t moves) {
    // With 10 moves played and a target of 4, this loop steps back; with 2 played, the next one
    // steps forward. A step that moves nothing ends either loop.
    while (engine_.Moves().size() > moves && CanTakeBackAll()) {
        if (history_.TakeBack(control_, settings_.GameMode) == 0) {
            break;
        }
    }
    bool replayed = false;
    while (engine_.Moves().size() < moves && CanReplay()) {
        if (Replaying([&] { return history_.Replay(control_, settings_.GameMode); }) == 0) {
            break;
        }
        replayed = true;
    }
    // Asked once at the end, so no answer is requested for positions passed on the way.
    if (replayed) {
        opponents_.AskForAnswerStillOwed();
    }
}

}  // namespace zeltrin
