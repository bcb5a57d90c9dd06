#include "platform/widgets/accessible_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace zeltrin::platform {

namespace {

const GridCells* CellsOf(const QObject* object) {
    const auto* control = dynamic_cast<const GridControl*>(object);
    return control != nullptr ? control->Cells() : nullptr;
}

// One cell of the table. Cells are no objects of their own: each lives in the accessibility
// registry under an id, made when a screen reader first asks for it and kept as long as the
// table's interface.
class GridCellInterface final : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    GridCellInterface(QWidget* control, GridPosition cell) : control_(control), cell_(cell) {}

    bool isValid() const override {
        const GridCells* cells = Cells();
        return cells != nullptr && cell_.row < cells->GridRows() &&
               cell_.column < cells->GridColumns();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return control_ ? control_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return control_ ? QAccessible::queryAccessibleInterface(control_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        const GridCells* cells = Cells();
        return cells != nullptr && t == QAccessible::Name ? cells->CellName(cell_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const GridCells* cells = Cells();
        if (cells == nullptr) {
            return QRect();
        }
        const QRect inside = cells->CellRect(cell_);
        return QRect(control_->mapToGlobal(inside.topLeft()), inside.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = IsFocused();
        if (!control_ || !control_->isVisible()) {
            state.invisible = true;
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.column; }
    int rowIndex() const override { return cell_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    const GridCells* Cells() const { return control_ ? CellsOf(control_.data()) : nullptr; }
    bool IsFocused() const {
        const GridCells* cells = Cells();
        return cells != nullptr && control_->hasFocus() && cells->CurrentCell() == cell_;
    }

    QPointer<QWidget> control_;
    GridPosition cell_;
};

// The grid control as a table.
class GridInterface final : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit GridInterface(QWidget* control) : QAccessibleWidget(control, QAccessible::Table) {}
    ~GridInterface() override {
        for (const QAccessible::Id id : std::as_const(cellIds_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        const GridCells* cells = Cells();
        if (cells != nullptr && t == QAccessible::Name) {
            return cells->GridName();
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        return Cell({index / columns, index % columns});
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleTableCellInterface* cell =
            child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface()
                             : nullptr;
        if (cell == nullptr || child->parent() != this || !child->isValid()) {
            return -1;
        }
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const GridCells* cells = Cells();
        if (cells == nullptr) {
            return nullptr;
        }
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < cells->GridRows(); ++row) {
            for (int column = 0; column < cells->GridColumns(); ++column) {
                if (cells->CellRect({row, column}).contains(at)) {
                    return Cell({row, column});
                }
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const GridCells* cells = Cells();
        if (cells == nullptr || !widget()->hasFocus()) {
            return nullptr;
        }
        const std::optional<GridPosition> current = cells->CurrentCell();
        return current ? cellAt(current->row, current->column) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
            return nullptr;
        }
        return Cell({row, column});
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        const GridCells* cells = Cells();
        return cells != nullptr ? cells->ColumnName(column) : QString();
    }
    QString rowDescription(int row) const override {
        const GridCells* cells = Cells();
        return cells != nullptr ? cells->RowName(row) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override {
        const GridCells* cells = Cells();
        return cells != nullptr ? cells->GridColumns() : 0;
    }
    int rowCount() const override {
        const GridCells* cells = Cells();
        return cells != nullptr ? cells->GridRows() : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // A cell's interface reads everything anew when asked, so nothing needs forgetting.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    const GridCells* Cells() const { return CellsOf(widget()); }

    // The cell's interface, the same one every time, so that a screen reader can follow it.
    QAccessibleInterface* Cell(GridPosition cell) const {
        const int key = cell.row * 0x10000 + cell.column;
        if (const auto found = cellIds_.constFind(key); found != cellIds_.cend()) {
            return QAccessible::accessibleInterface(*found);
        }
        auto* made = new GridCellInterface(widget(), cell);
        cellIds_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    mutable QHash<int, QAccessible::Id> cellIds_;
};

QAccessibleInterface* GridFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType() || CellsOf(object) == nullptr) {
        return nullptr;
    }
    return new GridInterface(static_cast<QWidget*>(object));
}

// The index of the control's current cell among the table's children, or -1.
int CurrentChild(QWidget& control) {
    const GridCells* cells = CellsOf(&control);
    if (cells == nullptr) {
        return -1;
    }
    const std::optional<GridPosition> current = cells->CurrentCell();
    return current ? current->row * cells->GridColumns() + current->column : -1;
}

void Send(QAccessibleEvent& event) {
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallAccessibleGrids() {
    QAccessible::installFactory(&GridFactory);
}

void GridCellFocused(QWidget& control) {
    const int child = CurrentChild(control);
    if (!QAccessible::isActive() || child < 0 || !control.hasFocus()) {
        return;
    }
    QAccessibleEvent focus(&control, QAccessible::Focus);
    focus.setChild(child);
    Send(focus);
}

void GridCellChanged(QWidget& control, GridPosition cell) {
    const GridCells* cells = CellsOf(&control);
    if (!QAccessible::isActive() || cells == nullptr || cell.row >= cells->GridRows() ||
        cell.column >= cells->GridColumns()) {
        return;
    }
    QAccessibleEvent changed(&control, QAccessible::NameChanged);
    changed.setChild(cell.row * cells->GridColumns() + cell.column);
    Send(changed);
}

void GridReset(QWidget& control) {
    if (!QAccessible::isActive() || CellsOf(&control) == nullptr) {
        return;
    }
    QAccessibleTableModelChangeEvent reset(&control, QAccessibleTableModelChangeEvent::ModelReset);
    Send(reset);
}

}  // namespace zeltrin::platform
