#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

namespace zeltrin::platform {

// A cell of a grid, counted from 0 at the top-left.
struct GridPosition {
    int row = 0;
    int column = 0;
    friend constexpr bool operator==(GridPosition, GridPosition) = default;
};

// What a control showing a grid of cells (the board) tells screen readers: the grid becomes an
// accessible table with a child for each cell, read from here whenever a screen reader asks.
// The words are the caller's; the platform only hands them on.
class GridCells {
  public:
    virtual QString GridName() const = 0;
    virtual int GridRows() const = 0;
    virtual int GridColumns() const = 0;
    virtual QString RowName(int row) const = 0;
    virtual QString ColumnName(int column) const = 0;
    virtual QString CellName(GridPosition cell) const = 0;
    // In the control's own pixels.
    virtual QRect CellRect(GridPosition cell) const = 0;
    // The cell the keys act on, if any: while the control has the keyboard focus, screen
    // readers take it for the focused one.
    virtual std::optional<GridPosition> CurrentCell() const = 0;

  protected:
    ~GridCells() = default;
};

// A control that can show itself to screen readers as a grid.
class GridControl {
  public:
    // Nothing while the control shows no grid.
    virtual const GridCells* Cells() const = 0;

  protected:
    ~GridControl() = default;
};

// Makes every GridControl with cells an accessible table for the desktop's screen readers (on
// Linux through AT-SPI). Call it before the control is first shown; calling it again does
// nothing more.
void InstallAccessibleGrids();

// What happened to a grid, told to screen readers. Each does nothing while none listens.
// The current cell moved: it is the focused one now, if the control has the focus.
void GridCellFocused(QWidget& control);
// What a cell shows changed: its name is new.
void GridCellChanged(QWidget& control, GridPosition cell);
// The grid has another size, or every cell may have changed.
void GridReset(QWidget& control);

}  // namespace zeltrin::platform
