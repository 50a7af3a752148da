/*
 * Presents the painted permission grid to screen readers as a table of check boxes, although the
 * boxes are not widgets. Qt asks gridFactory for the interface of a PermissionGrid and gets an
 * AccessibleGrid, which makes an AccessibleCell when a box is first asked for and remembers its
 * id. A cell holds just the grid pointer and its position and reads its state from the grid at
 * each query, so no copy has to be kept in step. Events go out through announceGridEvent, to Qt or
 * to the installed listener.
 */
#include "app/editor/GridAccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <utility>

#include "app/editor/Hints.h"

namespace trq::app::editor {

namespace {

using Cell = PermissionGrid::Cell;

const QString kToggle = QStringLiteral("toggle");

// One pointer for the whole program, shared by all grids; while it is nullptr the events go to Qt.
GridAnnouncementListener announcementListener = nullptr;

// Takes the box name of row 0 and drops everything up to the first comma and space, so later
// commas stay in the title. This relies on cellName putting the row's name first.
QString columnTitle(int column) {
    return PermissionGrid::cellName({0, column}).section(QStringLiteral(", "), 1);
}

// One box: a check box in a cell of the table, named by its row and permission. It has no object of
// its own; the grid answers for it.
class AccessibleCell final : public QAccessibleInterface,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface {
  public:
    AccessibleCell(PermissionGrid* grid, Cell cell) : grid_(grid), cell_(cell) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table()->window(); }
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return PermissionGrid::cellName(cell_);
            case QAccessible::Description:
                return hintOf(PermissionGrid::settingOf(cell_));
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect inGrid = grid_->cellRect(cell_);
        // Accessibility works in screen coordinates, so the corner is mapped out of the grid;
        // AccessibleGrid::childAt maps the other way.
        return {grid_->mapToGlobal(inGrid.topLeft()), inGrid.size()};
    }
    // A check box in a table: a screen reader then says the box's name and state on every move
    // and when Space ticks it. As a table cell it would read the row's 27 boxes at each move up
    // or down, burying the one moved to.
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        state.checkable = true;
        state.checked = grid_->isChecked(cell_);
        state.focusable = true;
        // The keyboard focus belongs to the grid widget as a whole, so a box is focused only while
        // the grid has it and this is the current cell.
        state.focused = grid_->hasFocus() && grid_->current() == cell_;
        state.disabled = !grid_->isEnabled();
        state.invisible = !grid_->isVisible();
        // A box must lie wholly inside the rectangle around the grid's visible part; one cut by
        // the scroll edge already counts as offscreen.
        state.offscreen = !grid_->visibleRegion().boundingRect().contains(grid_->cellRect(cell_));
        return state;
    }

    // The bases lie at different addresses within the object, so each pointer is cast to its own
    // base before it becomes a void pointer; returning plain this would hand Qt the wrong address.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.column; }
    int rowIndex() const override { return cell_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }

    // QAccessibleActionInterface. Qt's bridge drops the checkable state and names Qt's toggle
    // action "Toggle"; a screen reader takes a cell for a check box by an action named
    // "toggle", and then speaks whether it is ticked.
    QStringList actionNames() const override { return {kToggle, setFocusAction()}; }
    // Qt's lookup knows its own action names and not "toggle", so that name is exchanged for Qt's
    // before asking for the text.
    QString localizedActionName(const QString& action) const override {
        return QAccessibleActionInterface::localizedActionName(action == kToggle ? toggleAction()
                                                                                 : action);
    }
    QString localizedActionDescription(const QString& action) const override {
        return QAccessibleActionInterface::localizedActionDescription(
            action == kToggle ? toggleAction() : action);
    }
    void doAction(const QString& action) override {
        if (!isValid() || !grid_->isEnabled()) return;
        // Takes the name that actionNames publishes and also Qt's own toggle and press names, all
        // to the same effect.
        if (action == kToggle || action == toggleAction() || action == pressAction()) {
            grid_->toggle(cell_);
        } else if (action == setFocusAction()) {
            // The current cell is set before the focus, so the grid already points at this box
            // when the focus arrives.
            grid_->setCurrent(cell_);
            grid_->setFocus(Qt::OtherFocusReason);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // Becomes null by itself when the grid is destroyed, which isValid tests; a screen reader may
    // still hold the cell at that moment.
    QPointer<PermissionGrid> grid_;
    Cell cell_;
};

// The grid: a table of 128 rows, one per telephone number, and 27 columns of permissions.
class AccessibleGrid final : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit AccessibleGrid(PermissionGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    // The cells have no QObject whose destruction would take them out of Qt's cache, so they are
    // deleted here by id.
    ~AccessibleGrid() override {
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return PermissionGrid::kRows * PermissionGrid::kColumns; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // Children are numbered row by row: with 27 columns, index 30 is row 1, column 3.
        // indexOfChild does the reverse, 1 * 27 + 3.
        return cellAt(index / PermissionGrid::kColumns, index % PermissionGrid::kColumns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        // A cell of another grid has that grid's interface as its parent and gets -1 here. The
        // const_cast above is needed because tableCellInterface is not a const method.
        if (!cell || child->parent() != this) return -1;
        return cell->rowIndex() * PermissionGrid::kColumns + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // A point where the grid finds no box gives no child.
        const std::optional<Cell> cell = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        return cell ? cellAt(cell->row, cell->column) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return grid()->hasFocus() ? cellAt(grid()->current().row, grid()->current().column)
                                  : nullptr;
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override { return columnTitle(column); }
    QString rowDescription(int row) const override { return numberName(row); }
    int columnCount() const override { return PermissionGrid::kColumns; }
    int rowCount() const override { return PermissionGrid::kRows; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // The column has to be checked by itself: row 0, column 27 would otherwise share the index
        // of row 1, column 0 and return the wrong box.
        if (row < 0 || row >= PermissionGrid::kRows || column < 0 ||
            column >= PermissionGrid::kColumns) {
            return nullptr;
        }
        const int index = row * PermissionGrid::kColumns + column;
        // Made when first asked for; the accessibility cache owns it until the grid goes.
        if (const auto found = cells_.constFind(index); found != cells_.cend()) {
            return QAccessible::accessibleInterface(*found);
        }
        auto* cell = new AccessibleCell(grid(), {row, column});
        // Registering hands the cell to Qt's cache and yields the id by which later calls find the
        // same interface again, so a box keeps one identity for the screen reader.
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    // The cells ask the grid for their values; nothing is kept here that could go stale.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // Only the cells made so far: a screen reader has seen no other.
    void announceCellNames() const {
        for (const QAccessible::Id id : std::as_const(cells_)) {
            QAccessibleEvent event(QAccessible::accessibleInterface(id), QAccessible::NameChanged);
            announceGridEvent(&event);
        }
    }

  private:
    PermissionGrid* grid() const { return static_cast<PermissionGrid*>(widget()); }

    // Ids by row * kColumns + column. Mutable because the const query cellAt fills it.
    mutable QHash<int, QAccessible::Id> cells_;
};

// Qt tries the factories with an object's class names, so the name must match the
// namespace-qualified one of the meta-object; a rename of the class or namespace has to be
// repeated here. Returning nullptr leaves other objects to Qt's other factories.
QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("trq::app::editor::PermissionGrid") && object &&
        object->isWidgetType()) {
        return new AccessibleGrid(static_cast<PermissionGrid*>(object));
    }
    return nullptr;
}

}  // namespace

// Must run before the first query for a grid, because Qt caches the interface it makes. The static
// local runs the installation on the first call only.
void installGridAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// Gives nullptr when the grid has no table interface or the cell lies outside the table. The
// const_cast is there because Qt's query takes a non-const object.
QAccessibleInterface* gridCellInterface(const PermissionGrid* grid, PermissionGrid::Cell cell) {
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(const_cast<PermissionGrid*>(grid));
    return table && table->tableInterface() ? table->tableInterface()->cellAt(cell.row, cell.column)
                                            : nullptr;
}

// The query may itself create the table interface; it then has no cells yet, and nothing is
// announced.
void announceCellNames(const PermissionGrid* grid) {
    // Made only by the factory above.
    if (auto* table = static_cast<AccessibleGrid*>(
            QAccessible::queryAccessibleInterface(const_cast<PermissionGrid*>(grid)))) {
        table->announceCellNames();
    }
}

// Handing back the previous listener lets a caller restore it afterwards.
GridAnnouncementListener setGridAnnouncementListener(GridAnnouncementListener listener) {
    return std::exchange(announcementListener, listener);
}

// The event may live on the caller's stack, as in AccessibleGrid::announceCellNames, so a listener
// must take what it needs before returning.
void announceGridEvent(QAccessibleEvent* event) {
    if (announcementListener) {
        announcementListener(event);
    } else {
        QAccessible::updateAccessibility(event);
    }
}

}  // namespace trq::app::editor
