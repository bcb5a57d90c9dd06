#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "engine/game_engine.h"
#include "platform/widgets/accessible_grid.h"
#include "platform/widgets/image.h"
#include "settings/settings.h"
#include "ui/board/keyboard_play.h"

namespace zeltrin {

// The board as screen readers know it: a table of BoardSize x BoardSize cells, each named by its
// coordinate and what stands on it ("J10, křížek", "K9, prázdné"), the keyboard cursor's cell
// the focused one.
//
// What happens is said as news: a move ("křížek J10"), the computer's answer, a take back, the
// result and a new game, everything one handler did said at once ("křížek J10, kolečko K11")
// once it is done. The news is the board's description, and that of the focused cell, whose
// change a screen reader reads out where the keyboard is (Qt 6.4 has no announcement of its
// own on Linux: a description change of the focused object is what AT-SPI screen readers
// present). A cell whose stone comes or goes also says its new name.
//
// Nothing of this costs anything while no screen reader listens.
class BoardAccess final : public platform::GridCells {
  public:
    // Everything must outlive this.
    BoardAccess(platform::Image& board, const GameEngine& engine, const Settings& settings,
                const KeyboardPlay& keys);
    ~BoardAccess();

    // The cursor showed or moved: its cell is focused now, and old news is not said again.
    void CursorMoved();

    // What the engine reported.
    void GameStarted();
    void MovePlayed(Side side, BoardCell cell);
    void GameDecided(GameResult result);
    void MoveTakenBack(Side side, BoardCell cell);

    QString GridName() const override;
    QString GridNews() const override { return news_; }
    int GridRows() const override { return engine_.BoardSize(); }
    int GridColumns() const override { return engine_.BoardSize(); }
    QString RowName(int row) const override;
    QString ColumnName(int column) const override;
    QString CellName(platform::GridPosition cell) const override;
    QRect CellRect(platform::GridPosition cell) const override;
    std::optional<platform::GridPosition> CurrentCell() const override;

  private:
    void Say(std::string_view saying);
    void SayNow();

    platform::Image& board_;
    const GameEngine& engine_;
    const Settings& settings_;
    const KeyboardPlay& keys_;
    QString news_;
    // What the handler running now has to say, said once it ends.
    std::string pending_;
    // Carries the news to the end of the handler; gone with this, and any news with it.
    QObject sayer_;
};

}  // namespace zeltrin
