#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/game_control.h"
#include "engine/game_engine.h"
#include "ui/opponents/opponent.h"

namespace zeltrin {

// The computer's side of the main window's game when an Opponent thinks for it, away from the
// interface thread. The game asks it for a move as it asks the designed computer; it hands the
// position to the opponent and answers "later". The move then comes back on the interface
// thread and goes to the window, unless the board has changed since it was asked for: every
// move, take back and new game tells the player (PositionChanged), which gives the question up
// and makes any answer to it, however late, land nowhere.
//
// While the opponent thinks for longer than kBusyPointerDelayMs, the pointer over the window
// shows that it is busy; it is normal again as soon as the thinking ends, answered or not.
class OpponentPlayer final : public ComputerPlayer {
  public:
    using Deliver = std::function<void(BoardCell)>;
    static constexpr int kBusyPointerDelayMs = 100;

    // `play` gets the opponent's moves for the board as it stands (the window plays them through
    // GameControl::PlayComputersMove); `window` shows the busy pointer.
    OpponentPlayer(QWidget& window, Deliver play);

    // The opponent asked from now on; nothing while the designed computer plays. A question to
    // the opponent before is given up.
    void SetOpponent(Opponent* opponent);
    Opponent* GetOpponent() const { return opponent_; }

    // Asks the opponent for the move in the engine's game; the move comes later.
    std::optional<BoardCell> Move(GameEngine& engine) override;
    // Asks `adviser` (the opponent, or another that must outlive this) for a hint for the side
    // to move; `show` gets it if the board is still the same when it comes. A move the computer
    // owes is never given up for a hint: the hint is then not asked for.
    void AskHint(const GameEngine& engine, Opponent& adviser, Deliver show);

    // The board changed: the question about it, if any, is given up.
    void PositionChanged();
    // Gives the question up, if any.
    void Stop();

    // The computer's move has been asked for and has not come yet.
    bool ThinkingOfMove() const { return asking_ == Asking::kMove; }
    // Anything has been asked and has not come yet: a move or a hint.
    bool Thinking() const { return asking_ != Asking::kNothing; }

  private:
    enum class Asking : std::uint8_t { kNothing, kMove, kHint };

    void AskOpponent(const GameEngine& engine, Asking asking, Opponent& opponent, Deliver deliver);
    void ShowIdle();

    QWidget& window_;
    Deliver play_;
    Opponent* opponent_ = nullptr;
    Asking asking_ = Asking::kNothing;
    Opponent* asked_ = nullptr;  // thinking about the question, while asking_ says so
    // Raised by every question and every change of the board: an answer is taken only for the
    // last question, about the board as it still stands.
    std::uint64_t question_ = 0;
    QTimer busyPointer_;
    bool busyShown_ = false;
};

}  // namespace zeltrin
