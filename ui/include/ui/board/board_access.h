#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// What happens is said to the screen reader: a move ("křížek J10"), the computer's answer, a take
// back, the result and a new game, everything one handler did said at once ("křížek J10, kolečko
// K11") once it is done. Only the latest is said: a new game drops what came before it, and of a
// long run of moves (a game opened, replayed to its end) only the last few are said. An answer
// that comes later (a searching level's, another program's) while the move is still being said
// says the move again first, since the screen reader cuts it short. A cell whose stone comes or
// goes also says its new name, for when the screen reader reads it.
//
// Nothing of this costs anything while no screen reader listens.
class BoardAccess final : public platform::GridCells {
  public:
    // Everything must outlive this.
    BoardAccess(platform::Image& board, const GameEngine& engine, const Settings& settings,
                const KeyboardPlay& keys);
    ~BoardAccess();

    // The cursor showed or moved: its cell is focused now.
    void CursorMoved();

    // What the engine reported.
    void GameStarted();
    void MovePlayed(Side side, BoardCell cell);
    void GameDecided(GameResult result);
    void MoveTakenBack(Side side, BoardCell cell);

    QString GridName() const override;
    int GridRows() const override { return engine_.BoardSize(); }
    int GridColumns() const override { return engine_.BoardSize(); }
    QString RowName(int row) const override;
    QString ColumnName(int column) const override;
    QString CellName(platform::GridPosition cell) const override;
    QRect CellRect(platform::GridPosition cell) const override;
    std::optional<platform::GridPosition> CurrentCell() const override;

  private:
    // Whether a saying goes on from what was said just before (a move, its answer, the result)
    // or starts afresh (a take back, a new game).
    enum class Goes { kOn, kAfresh };
    void Say(std::string_view saying, Goes goes);
    void SayNow();

    platform::Image& board_;
    const GameEngine& engine_;
    const Settings& settings_;
    const KeyboardPlay& keys_;
    // What the handler running now has to say, said once it ends, and whether all of it goes on
    // from what was said before.
    std::vector<std::string> pending_;
    bool pendingGoesOn_ = true;
    // What was said last, whether it went on from before, and when.
    std::vector<std::string> said_;
    bool saidGoesOn_ = false;
    QElapsedTimer saidAt_;
    // Carries the sayings to the end of the handler; gone with this, and they with it.
    QObject sayer_;
};

}  // namespace zeltrin
