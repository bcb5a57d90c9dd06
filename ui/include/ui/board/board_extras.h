#pragma once

#include <QWidget>
#include <functional>
#include <initializer_list>

#include "engine/game_engine.h"
#include "platform/widgets/image.h"
#include "settings/settings.h"
#include "ui/board/board_access.h"
#include "ui/board/keyboard_play.h"
#include "ui/board/last_move_mark.h"

namespace zeltrin {

// Everything the board offers beyond a press of the mouse: playing with the keys, the mark on the
// last move, and the board as screen readers know it. The main window hands it what the engine
// reports and wires its keys; for a player who uses none of it, the board looks and plays exactly
// as without it.
class BoardExtras {
  public:
    // Everything must outlive this.
    BoardExtras(platform::Image& board, const Settings& settings, const GameEngine& engine);

    // The arrows of these controls belong to the board, not those of the move list.
    void TakeArrowsFrom(std::initializer_list<QWidget*> controls, QWidget& moveList) {
        keys_.TakeArrowsFrom(controls, moveList);
    }
    // A cell played with the keys: a press at pixel (x, y), as the mouse gives it.
    void SetOnPress(std::function<void(int x, int y)> press) { keys_.SetOnPress(std::move(press)); }

    bool MarksLastMove() const { return mark_.Shown(); }
    void SetMarkLastMove(bool shown) { mark_.SetShown(shown, engine_); }

    // What the engine reported, in the order it did.
    void GameStarted();
    void MovePlayed(Side side, BoardCell cell);
    void GameDecided(GameResult result);
    void MoveTakenBack(Side side, BoardCell cell);

    const KeyboardPlay& Keys() const { return keys_; }

  private:
    const GameEngine& engine_;
    KeyboardPlay keys_;
    LastMoveMark mark_;
    BoardAccess access_;
};

}  // namespace zeltrin
