#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/game_control.h"
#include "engine/game_engine.h"
#include "platform/drive_mapping.h"
#include "platform/widgets/button.h"
#include "platform/widgets/flag.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/timer.h"
#include "settings/settings.h"
#include "ui/analysis/analysis_session.h"
#include "ui/board/board_extras.h"
#include "ui/board/hint_flash.h"
#include "ui/drawing/board_drawing.h"
#include "ui/opponents/opponent_choice.h"
#include "ui/opponents/opponent_menu.h"
#include "ui/opponents/score_keeper.h"
#include "ui/preferences/player_preferences.h"
#include "ui/windows/game_files.h"
#include "ui/windows/game_steps.h"
#include "ui/windows/main_window_commands.h"

namespace zeltrin {

// The settings window as the main window sees it: the window itself, its first layout, and the
// storage choice with its hints. TOkno2 is the one; the main window needs nothing else of it.
class SettingsWindow {
  public:
    virtual platform::Form& Window() = 0;
    virtual void LayOutFirstTime() = 0;
    virtual void SelectStorage(StorageLocation location) = 0;
    // The full paths the storage choices "C:\ZELTRIN.INI" and the current directory stand for.
    virtual void SetDriveRootHint(const std::string& hint) = 0;
    virtual void SetStorageHint(const std::string& hint) = 0;

  protected:
    ~SettingsWindow() = default;
};

// The main window: the board with its coordinate labels, the buttons "Nová Hra", "Nastavení"
// and "Konec", and the move list. It owns the game and the settings for the whole run.
//
// Every activation that is not skipped starts a new game: it lays the window out for the current
// settings, stops the blinking and shows an empty board. The first one also loads the settings
// and shows a one-time notice. Three hidden check boxes are its flags: Byl (the settings are
// loaded), Byl2 (the notice was shown) and Byl3 (skip the next activation, so that leaving the
// settings window with "Storno" keeps the game).
//
// The window writes every word the player reads about the game: it hears what happens from the
// engine and draws the stones, lists the moves and the result, and blinks a won five.
//
// Beyond that, the player's extras, as keys of the window and in the move list's context menu:
// taking moves back and playing them again, a hint, saving and opening games, copying the moves,
// a mark on the last move, the analysis window "Rozbor", a help box, and the choice of the
// computer opponent ("Soupeř"); and on the board, playing with the keys and what screen readers
// learn of it. A player who never uses them gets the same windows, pixels, files and games as
// without them.
//
// The computer's side belongs to OpponentChoice, to which the window forwards what happens. An
// opponent that thinks elsewhere (a searching level, another program) leaves the window with the
// player meanwhile: presses on the board wait for the answer (they are ignored), everything else
// works, and whatever changes the board (a new game, a take back, an opened game) or ends the
// program gives the question up, so that its answer never lands on another board.
class TOkno1 final : public platform::Form, private GameListener {
  public:
    static constexpr int kBlinkIntervalMs = 200;
    // Where the board image stands in the client area, and how far the coordinate labels keep
    // from it: the column letters above its top edge, the row numbers left of its left edge.
    static constexpr int BoardLeft = 24;
    static constexpr int BoardTop = 20;
    static constexpr int ColumnLabelGap = 3;
    static constexpr int RowLabelGap = 5;

    TOkno1(platform::Application& application, platform::DriveMapping drives);
    ~TOkno1() override;

    // The settings window, created right after this one. Must be called before the window is
    // first shown; the settings window must live as long as this one.
    void AttachSettingsWindow(SettingsWindow& settingsWindow);

    // The activation: unless a skip is pending (Byl3), the settings loaded the first time, a new
    // game and the greeting the first time; then the skip is used up. "Nová Hra" runs it too.
    void FormActivate();
    // A new game for the current settings: the window laid out for the board, the blinking and
    // the hint stopped, the game reset and the empty board drawn. It neither greets the player
    // nor reads or changes the flags.
    void StartNewGame();
    // Once, at the first activation: the defaults, the first layout, then the settings file.
    void Load();

    void PoleMouseDown(int x, int y);
    void NovaHraClick();
    void NastavClick();
    void KonecClick();
    void BlikacTimer();

    // The extras. Taking back: against the computer a whole turn, otherwise one move; a decided
    // game opens again. The hint flashes the computer's choice for the side to move and changes
    // nothing, not even the computer's random numbers.
    void TakeBack();
    // Playing again what was taken back: the next turn, as it was played (against the computer
    // its recorded answer, not a new choice); and the two ends, everything taken back or
    // everything played again. A new move, a new game or an opened game leaves nothing to play
    // again.
    void Replay();
    void TakeBackAll();
    void ReplayAll();
    // The last move's mark on or off, as the menu's check mark says; the choice is remembered.
    void ToggleLastMoveMark();
    void ShowHint();
    // Saved games (GameFiles says how), with a review's marks when one has run on the game.
    void SaveGame() { files_.Save(); }
    void OpenGame() { files_.Open(); }
    void OpenGame(const std::filesystem::path& path) { files_.Open(path); }
    // "Rozbor…": the analysis window beside this one (AnalysisSession says what it does); the
    // window hears every change of the board from here.
    void OpenAnalysis() { analysis_.Open(); }
    AnalysisSession& Analysis() { return analysis_; }
    // The selected lines of the move list, or all of them when none are selected.
    void CopyMoves();
    void ShowHelp();
    // The computer opponent (OpponentChoice says how it is chosen and asked): a built-in level
    // of the menu "Soupeř" (computer/computer_level.h), kept in the player's preferences file; a
    // move the computer owes is then played by the new one.
    void ChooseOpponent(int level) { opponents_.ChooseLevel(level); }
    int OpponentLevel() const { return opponents_.ChosenLevel(); }
    // "Jiný program…": another program's brain as the opponent, chosen in a file dialog.
    void ChooseBrain() { opponents_.ChooseBrain(); }
    // That brain plays from now on, remembered in the preferences file; `Vazuzive --brain PATH`
    // chooses it before the window first shows.
    void UseBrain(const std::filesystem::path& program) { opponents_.UseBrain(program); }
    // The brain playing, if one is: gone when it fails, the designed computer then playing
    // until the player chooses again.
    const BrainOpponent* PlayingBrain() const { return opponents_.PlayingBrain(); }
    // Whether the computer is thinking about its move, the board waiting for it.
    bool ComputerThinking() const { return opponents_.ThinkingOfMove(); }
    // Tests put an opponent of their own in place of the searching levels' (one that holds its
    // answers back); it must outlive the window.
    void ReplaceSearchingOpponent(Opponent& opponent) {
        opponents_.ReplaceSearchingOpponent(opponent);
    }
    // A game to open once the first activation has greeted the player.
    void OpenAtStart(std::filesystem::path path) { gameToOpen_ = std::move(path); }
    const HintFlash& Hint() const { return hint_; }
    const BoardExtras& Extras() const { return extras_; }

    Settings& GetSettings() { return settings_; }
    const Settings& GetSettings() const { return settings_; }
    const GameEngine& Engine() const { return engine_; }
    const BoardDrawing* Drawing() const { return drawing_ ? &*drawing_ : nullptr; }

    // Column labels "A".."Z" (A1..Z1) and row labels "1".."26" (A2..Z2), by number 1..26.
    platform::Label& ColumnLabel(int column) { return *columnLabels_[column - 1]; }
    platform::Label& RowLabel(int row) { return *rowLabels_[row - 1]; }

    // The controls, by their short Czech names (ui/README.md says what each one is).
    platform::Image Pole;
    platform::Button NovaHra;
    platform::Button Konec;
    platform::Memo Tahy;
    platform::Timer Blikac;
    platform::Button Nastav;
    platform::Flag Byl;
    platform::Flag Byl2;
    platform::Flag Byl3;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // What the engine reports, drawn and written for the player.
    void GameStarted() override;
    void MovePlayed(Side side, BoardCell cell) override;
    void GameDecided(GameResult result) override;
    void MoveTakenBack(Side side, BoardCell cell) override;

    void LayOutFirstTime();
    void LayOutForBoard();
    // The settings both windows hold themselves (colours, places, sizes, the move list shown),
    // copied into the record, and back from it.
    void CaptureWindowSettings();
    void ApplyWindowSettings();
    // The opponent in play shown: checked in the menu "Soupeř", another program's short name in
    // the title.
    void ShowOpponent();
    // Greys out the commands that can do nothing now, after every change of the game.
    void UpdateCommands();
    // "Začíná počítač" checked or not.
    void ChooseComputerStarts(bool starts);

    platform::DriveMapping drives_;
    SettingsWindow* settingsWindow_ = nullptr;
    std::array<std::unique_ptr<platform::Label>, kMaxBoardSize> columnLabels_;
    std::array<std::unique_ptr<platform::Label>, kMaxBoardSize> rowLabels_;

    Settings settings_;
    GameEngine engine_;
    GameControl control_;
    std::optional<BoardDrawing> drawing_;
    HintFlash hint_;
    std::optional<std::filesystem::path> gameToOpen_;
    // The result line the move list ends with, if the last move's decision was listed: a take
    // back removes it with the move, and a won five stops blinking.
    GameResult listedResult_ = GameResult::kOpen;

    // The keys, the mark and the screen readers' board; the player's preferences; the opponent,
    // its menu and its record; taking back and playing again; saved games; the window's
    // commands; the analysis, last, so that its threads end before anything it reads goes.
    BoardExtras extras_;
    PlayerPreferences preferences_;
    OpponentChoice opponents_;
    OpponentMenu opponentMenu_;
    ScoreKeeper scores_;
    GameSteps steps_;
    GameFiles files_;
    MainWindowCommands commands_;
    AnalysisSession analysis_;
};

}  // namespace zeltrin
