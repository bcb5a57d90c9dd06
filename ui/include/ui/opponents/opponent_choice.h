#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "computer/computer.h"
#include "engine/game_control.h"
#include "engine/game_engine.h"
#include "platform/widgets/form.h"
#include "settings/settings.h"
#include "ui/opponents/brain_opponent.h"
#include "ui/opponents/opponent_player.h"
#include "ui/opponents/searching_opponent.h"
#include "ui/preferences/player_preferences.h"

namespace zeltrin {

// Who plays the computer's side of the main window's game, and asking it: a built-in level of
// the computer (computer/computer_level.h), or another program's brain. The choice comes from
// the player's preferences file and the menu "Soupeř" and is kept in that file when it changes.
//
// A level that does not search answers within the question, on the interface thread, through
// the computer's own Computer::Answer. A searching level and another program are Opponents that
// think elsewhere: the OpponentPlayer asks them and the move comes later, unless the board
// changed meanwhile. A brain that fails is told to the player in a box "Soupeř", and the
// designed computer plays on (its move owed too) until the player chooses again; the file keeps
// the choice for the next run.
//
// The window forwards what happens to the game (a new game, a changed board, the end of the
// program) and asks it for the computer's player, the hint and the state its menu shows.
class OpponentChoice {
  public:
    // Everything must outlive this. `changed` hears every change of who plays or of its name
    // (a brain's ABOUT reply), so the window can show it.
    OpponentChoice(platform::Form& window, GameEngine& engine, GameControl& control,
                   const Settings& settings, PlayerPreferences& preferences,
                   std::function<void()> changed);
    ~OpponentChoice();
    OpponentChoice(const OpponentChoice&) = delete;
    OpponentChoice& operator=(const OpponentChoice&) = delete;

    // The computer player of the opponent playing now, ready to be asked.
    ComputerPlayer& Player();

    // A built-in level from the menu (brought into range). A move the computer owes is then
    // played by it.
    void ChooseLevel(int level);
    // "Jiný program…": another program's brain, chosen in a file dialog; a cancelled dialog
    // changes nothing.
    void ChooseBrain();
    // That brain plays from now on (a bare name that is no file here is a program on the PATH).
    void UseBrain(const std::filesystem::path& program);
    // Another program's time for each move; a brain playing starts anew with it, and a move it
    // owes is asked of it again.
    void ChooseTurnTime(int milliseconds);
    // Whether the computer has the crosses and opens the game against a person, from the next
    // game on.
    void ChooseComputerStarts(bool starts);

    // The player's choices as they stand.
    const Preferences& Chosen() const { return preferences_.Get(); }
    // The opponent in play as the record and the player name it: the built-in level's name, or
    // the program's.
    std::string PlayingName() const;

    // The level chosen in the preferences, which also gives the hints while a brain plays.
    int ChosenLevel() const { return preferences_.Get().opponentLevel; }
    // The built-in level in play: the chosen one, or the designed computer's after a brain
    // failed in this run.
    int BuiltInLevel() const;
    // The brain playing, if one is.
    const BrainOpponent* PlayingBrain() const { return brain_.get(); }
    // The computer's move has been asked for and has not come yet.
    bool ThinkingOfMove() const { return player_.ThinkingOfMove(); }

    // The player has been greeted: a brain chosen starts now (and from now on as soon as it is
    // chosen), so that its name shows, or its failure is told, before the first move.
    void Begin(int boardSize);
    // What happened to the game: a new game on a board of that size, any other change of the
    // board (a move, a take back). A question about the board before is given up.
    void GameStarted(int boardSize);
    void PositionChanged() { player_.PositionChanged(); }
    // After moves were played again: the computer's move, if one is owed and none is coming.
    void AskForAnswerStillOwed();
    // The hint for the side to move, from the built-in level (a brain may be slow or costly to
    // ask); `show` gets it if the board is still the same. Nothing when no hint may be given.
    void AskHint(std::function<void(BoardCell)> show);
    // The program ends: a search under way is given up, a brain told END and let go.
    void End();

    // Tests put an opponent of their own in place of the searching levels' (one that holds its
    // answers back); it must outlive this.
    void ReplaceSearchingOpponent(Opponent& opponent);

  private:
    // A level that answers at once, within the question.
    class AnsweringLevel final : public ComputerPlayer {
      public:
        std::optional<BoardCell> Move(GameEngine& engine) override {
            return computer_.Answer(engine, level_, aggressiveness_);
        }
        void Set(int level, int aggressiveness) {
            level_ = level;
            aggressiveness_ = aggressiveness;
        }

      private:
        Computer computer_;
        int level_ = kDesignedLevel;
        int aggressiveness_ = 0;
    };

    // The preferences changed and written, the new opponent in place, and a move the computer
    // owes handed to it.
    void Change(const std::function<void(Preferences&)>& change);
    // Gives the opponent chosen in the preferences the computer's side.
    void Apply();
    // The searching opponent for the built-in level, or nothing when it answers at once.
    Opponent* SearchingLevel();
    void BrainFailed(const BrainFailure& failure);
    // Runs `tell` once no modal box or dialog of the program is open, so that two never stand
    // one over the other.
    void WhenNoBoxIsOpen(std::function<void()> tell);
    void HandOverOwedMove(bool owed);

    platform::Form& window_;
    GameEngine& engine_;
    GameControl& control_;
    const Settings& settings_;
    PlayerPreferences& preferences_;
    std::function<void()> changed_;
    AnsweringLevel answering_;
    SearchingOpponent searching_;
    Opponent* searchingReplacement_ = nullptr;
    OpponentPlayer player_;
    std::unique_ptr<BrainOpponent> brain_;
    int brainTurnMs_ = 0;  // the time the brain playing was given
    // The chosen brain failed in this run: the designed computer plays until the player
    // chooses again.
    bool brainFailed_ = false;
    bool begun_ = false;
};

}  // namespace zeltrin
