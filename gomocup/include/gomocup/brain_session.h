#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "computer/computer.h"
#include "engine/game_engine.h"
#include "gomocup/brain_options.h"
#include "settings/settings.h"

namespace zeltrin {

// The Gomocup brain protocol over the game's GameEngine, as a pure function of lines in and
// lines out: main() only moves lines between the pipes and this class.
//
// Cells on the wire are as wire_format.h writes them, counted from zero. The brain always
// plays the side to move. Every refused command leaves the game exactly as it was: what can be
// checked is checked before the GameEngine is touched, and a TURN or a BOARD refused for the
// position it makes is taken back, or the game before it set up again.
//
// One GameEngine serves the whole session, so its random generator runs on from game to game as
// in the window program; a new game, RESTART and TAKEBACK only reset the tables or take a stone
// back, which draws no random number.
//
// TAKEBACK takes only the most recent stone of the game back, the brain's or the opponent's;
// repeated, it walks back move by move. After BOARD the set-up counts as played crosses and
// circles alternating (cross first) in the order the stones came.
//
// A game ends where the manager ends it: at a five under the rule in force, or on a full
// board. So the brain plays on past its own early draw, and INFO rule picks whether only
// exactly five wins. INFO is never answered: a value the brain cannot use is ignored or
// brought into range. Renju, caro and the continuous game are played by their exact-five bit
// alone (free style without it), which a MESSAGE line says once.
//
// The brain plays at a level (kComputerLevelRange), from the command line or INFO level: 0 is the
// designed computer, whose replies never depend on anything but the commands; 1..4 are the
// searching opponents, which search the same position to the same move, under the rule in
// force. A search gets the manager's INFO timeout_turn less a margin for the pipes, and sets
// its node budget from that time (the level's own budget when the time allows it all), so the
// same time gives the same move; should the machine be too slow even for that, it answers with
// the best move it has found by then, its final check for the opponent's wins by threes kept,
// so that the brain answers in time. Without INFO timeout_turn the level's budget decides
// alone.
class BrainSession {
  public:
    static constexpr std::size_t kMaxLineLength = 1024;

    explicit BrainSession(int level = 0);
    ~BrainSession();
    BrainSession(const BrainSession&) = delete;
    BrainSession& operator=(const BrainSession&) = delete;

    // Handles one line from the manager (without its line end) and returns the replies, each
    // one line without its line end; most lines get one reply, END none, INFO none or a
    // MESSAGE.
    std::vector<std::string> Handle(std::string_view line);

    // END has been received: the program should stop at once.
    bool Finished() const { return finished_; }

    // For inspection only.
    const GameEngine& Engine() const { return engine_; }
    int Aggressiveness() const { return aggressiveness_; }
    int Level() const { return level_; }
    // The search's time for a move, from INFO timeout_turn; nothing before one came.
    std::optional<std::chrono::milliseconds> SearchTime() const;

  private:
    // A BOARD set-up being collected until DONE; the first problem found is kept.
    struct BoardSetup {
        std::vector<BoardCell> own;
        std::vector<BoardCell> opponent;
        std::array<std::array<bool, kMaxBoardSize + 1>, kMaxBoardSize + 1> taken{};
        std::string error;
    };

    std::vector<std::string> HandleCommand(std::string_view line);
    void HandleSetupLine(std::string_view line, std::vector<std::string>& replies);
    std::string HandleSetupDone();

    std::string Start(std::string_view args);
    std::string RectStart(std::string_view args);
    // A new game on a boardSize x boardSize board, or the error for a size the engine has no
    // board of.
    std::string StartOnBoard(int boardSize);
    std::string Begin();
    std::string Turn(std::string_view args);
    std::string Restart();
    std::string Takeback(std::string_view args);
    std::vector<std::string> Info(std::string_view args);
    std::vector<std::string> SetRule(int rule);

    void NewGame(int boardSize);
    // Reads "X,Y" into 1-based engine coordinates; an error text, or empty on success.
    std::string ReadCell(std::string_view args, BoardCell& cell) const;
    // A new game under the session's rules with the stones set up; false if one was refused.
    // The position is decided once all stones stand, as the engine's SetUp does.
    bool SetUpGame(std::span<const BoardCell> stones);
    std::string PlayBrainMove();

    SilentListener listener_;
    GameEngine engine_;  // the game; its generator makes every choice

    bool started_ = false;
    // The desktop game's default until the manager says otherwise.
    int aggressiveness_ = Settings{}.Aggressiveness;
    int level_;
    std::optional<std::chrono::milliseconds> turnTime_;  // the manager's, for each move
    Computer computer_;
    // A manager's game ends only at a five or on a full board, never at the early draw.
    GameRules rules_{FiveRule::kFiveOrMore, false};
    std::optional<int> reportedRule_;  // the last rule value a MESSAGE was given for
    std::optional<BoardSetup> setup_;
    bool finished_ = false;
};

}  // namespace zeltrin
