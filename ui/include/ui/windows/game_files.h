#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/game_control.h"
#include "engine/game_engine.h"
#include "engine/game_record.h"
#include "platform/widgets/form.h"
#include "settings/settings.h"
#include "ui/opponents/opponent_choice.h"
#include "ui/windows/game_steps.h"

namespace zeltrin {

// Saving and opening the main window's game: the file dialogs, the game written as SGF (with a
// review's marks when one has run on that game), and a saved game played into the window as if
// its moves were played there.
class GameFiles {
  public:
    // What it needs of the main window; everything must outlive this.
    struct Window {
        platform::Form& window;
        GameEngine& engine;
        GameControl& control;
        GameSteps& steps;
        OpponentChoice& opponents;
        Settings& settings;
        // A new game for the current settings, as the window starts every one.
        std::function<void()> startNewGame;
        // The marks a review left for the game about to be saved; none when none did.
        std::function<std::vector<MoveAnnotation>(const GameRecord&)> annotations;
    };

    explicit GameFiles(Window window) : window_(std::move(window)) {}

    // "Uložit hru…": the game on the board, dated today, where the player chooses.
    void Save();
    // "Otevřít hru…": a file the player chooses, opened as below.
    void Open();
    // Opens a saved game: its board size as if chosen in the settings window and confirmed, a
    // new game, then its moves as if played. A file that is no game leaves the game on the board
    // alone.
    void Open(const std::filesystem::path& path);

  private:
    Window window_;
};

}  // namespace zeltrin
