#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>

#include "engine/game_engine.h"
#include "platform/widgets/image.h"
#include "settings/settings.h"
#include "ui/drawing/board_cursor.h"

namespace zeltrin {

// Playing with the keys: a cursor on the board that the arrow keys show and move, and Space or
// Return plays its cell exactly as a press of the mouse there would.
//
// The first arrow key shows the cursor (on the last move, or the centre of an empty board)
// without moving it, and the board takes the keyboard focus: from then on the arrows move the
// cursor (stopping at the edges), Home and End go to the row's first and last column, PageUp
// and PageDown to the top and bottom row, Space and Return play. The board is no Tab stop: Tab
// leaves it for the buttons as from any control, and the cursor goes with the focus. A mouse
// press on the board hides the cursor and gives the focus back to the control that had it, so
// the mouse plays as it always has; the board never takes the focus from the mouse.
//
// The cursor is drawn over the board on a layer of its own, never into the board's bitmap.
class KeyboardPlay final : public QObject {
  public:
    // The board, settings and engine must outlive this.
    KeyboardPlay(platform::Image& board, const Settings& settings, const GameEngine& engine);
    ~KeyboardPlay() override;

    // The arrow keys pressed in these controls (the buttons, the window itself) belong to the
    // board; in the move list they stay its own, and scroll it.
    void TakeArrowsFrom(std::initializer_list<QWidget*> controls, QWidget& moveList);
    // What playing a cell does: a press at pixel (x, y) of the board, as the mouse gives it.
    void SetOnPress(std::function<void(int x, int y)> press) { onPress_ = std::move(press); }
    // Runs whenever the cursor shows on a cell or moves to another.
    void SetOnCursorMoved(std::function<void()> moved) { onCursorMoved_ = std::move(moved); }

    // A new game, maybe on a board of another size or look: the cursor stays where it was,
    // brought onto the board, and is drawn anew.
    void GameStarted();

    std::optional<BoardCell> Cursor() const { return cursor_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool BoardKey(int key, Qt::KeyboardModifiers modifiers);
    void Step(CursorStep step);
    void Play();
    void Hide();
    void Draw();
    void GiveFocusBack();
    bool InMoveList(const QWidget* widget) const;

    platform::Image& board_;
    const Settings& settings_;
    const GameEngine& engine_;
    QPointer<QWidget> moveList_;
    std::function<void(int x, int y)> onPress_;
    std::function<void()> onCursorMoved_;
    std::optional<BoardCell> cursor_;
    // The control that had the keyboard before the board took it.
    QPointer<QWidget> focusBefore_;
};

}  // namespace zeltrin
