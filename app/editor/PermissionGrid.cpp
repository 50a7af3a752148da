/*
 * Draws and runs a table of check boxes whose values lie row by row in one flat vector. Keys and
 * mouse work out a cell and hand it to setCurrent or toggle, while the program's own changes come
 * through setChecked and leave the current cell alone. Each of them changes the state first, then
 * asks for a repaint through updateCell and tells assistive technology. Painting reads that state
 * back, copies cached pictures for ordinary boxes and lets the style draw the current cell of a
 * focused grid and the pressed one. Cells and settings are matched through the column table, rows
 * counting from 0 and setting entries from 1.
 */
#include "app/editor/PermissionGrid.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <algorithm>

#include "app/editor/GridAccessible.h"
#include "app/editor/GridLayout.h"
#include "app/editor/Hints.h"
#include "settings/SettingsCatalogue.h"

namespace trq::app::editor {

namespace {

using grid::kBoxColumns;
using grid::kBoxPanels;

// The widget begins where the first panel of boxes does.
constexpr int kLeft = kBoxPanels.front().x;
// Past this many cells changed between two paints, the whole view is repainted at once.
constexpr int kCellUpdatesBeforeWhole = 32;

// cellAt and paintEvent go the other way, from a y to a row, with kFirstBoxTop and kRowPitch, so
// all three must agree on where a row lies.
int boxTop(int row) { return grid::rowTop(row + 1, grid::kFirstBoxTop); }

// The palette of a panel: the style's own, light whatever the desktop's palette, with the
// panel's colour, so the boxes and their ticks read the same on every desktop.
QPalette panelPalette(const QStyle& style, QRgb colour, QPalette::ColorGroup group) {
    QPalette palette = style.standardPalette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    // A standard palette knows nothing of this widget's state; the group carries over whether it
    // is disabled or in an inactive window.
    palette.setCurrentColorGroup(group);
    return palette;
}

}  // namespace

PermissionGrid::PermissionGrid(QWidget* parent)
    : QWidget(parent), checked_(kRows * kColumns, false) {
    installGridAccessibility();
    setGeometry(kLeft, 0, grid::kWidth - kLeft, grid::kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    retranslate();
}

void PermissionGrid::retranslate() {
    setAccessibleName(QCoreApplication::translate("Editor", "Oprávnenia"));
    announceCellNames(this);
}

// An SSMS setting has a single number, which is its entry; the others have the column's number
// first and the entry second. CAIN3_17 gives number 3 and entry 17, so row 16 of the CAIN column
// numbered 3. SSMS_5 gives entry 5, so row 4, and its column is looked up under number 0, which
// the column table must hold for it.
std::optional<PermissionGrid::Cell> PermissionGrid::cellOf(settings::SettingId id) {
    const settings::catalogue::Location where = settings::catalogue::locate(id);
    const bool status = where.family->id == settings::FamilyId::SSMS;
    const int number = status ? 0 : where.first;
    const int entry = status ? where.first : where.second;
    for (int column = 0; column < kColumns; ++column) {
        if (kBoxColumns[column].family == where.family->id &&
            kBoxColumns[column].number == number) {
            return Cell{entry - 1, column};
        }
    }
    return std::nullopt;
}

// The inverse of cellOf: row 16 becomes entry 17 again. The cell is used as an index unchecked, so
// it must lie inside the grid.
settings::SettingId PermissionGrid::settingOf(Cell cell) {
    const grid::BoxColumn& column = kBoxColumns[cell.column];
    if (column.family == settings::FamilyId::SSMS)
        return settings::catalogue::id(column.family, cell.row + 1);
    return settings::catalogue::id(column.family, column.number, cell.row + 1);
}

// An unchanged value costs neither a repaint nor an announcement. A command may set all 3456 cells
// through here, one by one; updateCell and announceValuesChanged keep that to a few repaints and
// one announcement.
void PermissionGrid::setChecked(Cell cell, bool ticked) {
    if (checked_[indexOf(cell)] == ticked) return;
    checked_[indexOf(cell)] = ticked;
    updateCell(cell);
    announceValuesChanged();
}

// The cell must be inside the grid, as setCurrent clamps only its own copy. Moving there first
// lets a screen reader hear which cell it is on before it hears the change.
void PermissionGrid::toggle(Cell cell) {
    setCurrent(cell);
    checked_[indexOf(cell)] = !checked_[indexOf(cell)];
    updateCell(cell);
    QAccessible::State changed;
    // This marks which state has changed, not its new value, so it is true for a box being cleared
    // as well.
    changed.checked = true;
    QAccessibleStateChangeEvent event(gridCellInterface(this, cell), changed);
    announceGridEvent(&event);
}

// Clamping lets callers step past an edge: Up from row 0 asks for row -1 and stays on 0. The
// signal goes out even when the cell stays the same, so a view scrolled away from it can come
// back.
void PermissionGrid::setCurrent(Cell cell) {
    cell.row = std::clamp(cell.row, 0, kRows - 1);
    cell.column = std::clamp(cell.column, 0, kColumns - 1);
    if (cell != current_) {
        const Cell before = current_;
        current_ = cell;
        updateCell(before);
        updateCell(current_);
        announceFocus();
    }
    emit currentShown();
}

// A box's x counts from its panel and the panel's from the parent; taking off kLeft brings the sum
// into this widget.
QRect PermissionGrid::cellRect(Cell cell) const {
    const grid::BoxColumn& column = kBoxColumns[cell.column];
    return {kBoxPanels[column.panel].x - kLeft + column.x, boxTop(cell.row), grid::kBoxSize,
            grid::kBoxSize};
}

std::optional<PermissionGrid::Cell> PermissionGrid::cellAt(QPoint point) const {
    const int row = (point.y() - grid::kFirstBoxTop) / grid::kRowPitch;
    // Division rounds towards zero, so a point just above the first box would also give row 0; y
    // itself has to be tested.
    if (point.y() < grid::kFirstBoxTop || row >= kRows) return std::nullopt;
    // Backwards: where two boxes touch, the later one lies on top.
    for (int column = kColumns - 1; column >= 0; --column) {
        if (cellRect({row, column}).contains(point)) return Cell{row, column};
    }
    return std::nullopt;
}

QString PermissionGrid::cellName(Cell cell) {
    return numberName(cell.row) + QStringLiteral(", ") + hintOf(settingOf(cell));
}

QVariant PermissionGrid::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The scroll box shows this rectangle of a widget that takes the focus by Tab.
    if (query == Qt::ImCursorRectangle) return cellRect(current_);
    return QWidget::inputMethodQuery(query);
}

bool PermissionGrid::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<Cell> cell = cellAt(help->pos());
        if (hintsShown_ && cell) {
            // Given the cell's rectangle, the tooltip goes away once the pointer leaves that box,
            // though it is still over the same widget.
            QToolTip::showText(help->globalPos(), hintOf(settingOf(*cell)), this, cellRect(*cell));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void PermissionGrid::paintEvent(QPaintEvent* event) {
    // From here on cells may again be repainted one by one.
    pendingCellUpdates_ = 0;
    const QRect dirty = event->rect();
    const QPalette::ColorGroup group = palette().currentColorGroup();
    QPainter painter(this);

    // The panels as QFrame draws a raised panel over its filled background.
    QStyleOptionFrame frame;
    frame.initFrom(this);
    // initFrom copies the state of the whole grid; its focus or hover must not show on every
    // panel.
    frame.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    frame.state |= QStyle::State_Raised;
    frame.frameShape = QFrame::Panel;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    std::array<QPalette, kBoxPanels.size()> palettes;
    for (std::size_t panel = 0; panel < kBoxPanels.size(); ++panel) {
        // Filled in before the skip below, so the loop over the boxes finds a palette for every
        // panel.
        palettes[panel] = panelPalette(*style(), kBoxPanels[panel].colour, group);
        frame.rect = kBoxPanels[panel].geometry().translated(-kLeft, 0);
        if (!frame.rect.intersects(dirty)) continue;
        frame.palette = palettes[panel];
        painter.fillRect(frame.rect, frame.palette.window());
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    }

    // The boxes as QCheckBox draws one without a caption.
    QStyleOptionButton box;
    box.initFrom(this);
    box.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    box.iconSize = QSize(style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this),
                         style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this));
    const QStyle::State plain = box.state;
    // Only rows the dirty rectangle can touch are visited. A rectangle reaching above the first
    // box or below the last row is cut to the grid, and the rounding may let in a row too many,
    // which the intersects test drops.
    const int firstRow = std::max(0, (dirty.top() - grid::kFirstBoxTop) / grid::kRowPitch);
    const int lastRow =
        std::min(kRows - 1, (dirty.bottom() - grid::kFirstBoxTop) / grid::kRowPitch);
    for (int column = 0; column < kColumns; ++column) {
        box.palette = palettes[kBoxColumns[column].panel];
        for (int row = firstRow; row <= lastRow; ++row) {
            const Cell cell{row, column};
            box.rect = cellRect(cell);
            if (!box.rect.intersects(dirty)) continue;
            const bool focused = cell == current_ && hasFocus();
            const bool pressed = pressed_ == cell;
            if (!focused && !pressed) {
                // An earlier pass may have left focus or pressed bits here. They would be painted
                // into the shared pictures, and plainBox would take them for a new look and throw
                // its cache away.
                box.state = plain;
                painter.drawPixmap(box.rect.topLeft(),
                                   plainBox(kBoxColumns[column].panel, isChecked(cell), box));
                continue;
            }
            box.state = plain | (isChecked(cell) ? QStyle::State_On : QStyle::State_Off);
            if (focused) box.state |= QStyle::State_HasFocus;
            if (pressed) box.state |= QStyle::State_Sunken;
            style()->drawControl(QStyle::CE_CheckBox, &box, &painter, this);
        }
    }
}

// Each panel has two slots, unticked then ticked: panel 2 uses 4 and 5. All slots share one look,
// so another state or colour group empties them together. The option must come without an on or
// off state, which is added here. The reference points into the cache and holds until the look
// changes.
const QPixmap& PermissionGrid::plainBox(int panel, bool ticked,
                                        const QStyleOptionButton& option) const {
    const std::pair look(static_cast<int>(option.state), option.palette.currentColorGroup());
    if (plainBoxesLook_ != look) {
        plainBoxes_.assign(kBoxPanels.size() * 2, QPixmap());
        plainBoxesLook_ = look;
    }
    QPixmap& pixmap = plainBoxes_[panel * 2 + ticked];
    if (pixmap.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // Sized in device pixels, so at a ratio of 2 the picture has twice the pixels each way and
        // stays sharp.
        pixmap = QPixmap(QSize(grid::kBoxSize, grid::kBoxSize) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        // On the panel's colour, as the box lies on its panel: copied whole, it looks the same.
        pixmap.fill(option.palette.window().color());
        QStyleOptionButton box = option;
        box.rect = QRect(0, 0, grid::kBoxSize, grid::kBoxSize);
        box.state |= ticked ? QStyle::State_On : QStyle::State_Off;
        QPainter painter(&pixmap);
        style()->drawControl(QStyle::CE_CheckBox, &box, &painter, this);
    }
    return pixmap;
}

void PermissionGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        // The remembered look covers neither the style nor the palette's colours, so these changes
        // must drop it. The next plainBox call then finds no match and starts afresh.
        plainBoxesLook_.reset();
    }
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

// The target may fall outside the grid, since setCurrent clamps it: Page Down from row 120 with 20
// rows in view aims at 140 and lands on 127. Left and Right stop at the edge of the row and do not
// wrap. Keys not handled here go to the base class before anything is changed.
void PermissionGrid::keyPressEvent(QKeyEvent* event) {
    Cell to = current_;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Left:
            --to.column;
            break;
        case Qt::Key_Right:
            ++to.column;
            break;
        case Qt::Key_Up:
            --to.row;
            break;
        case Qt::Key_Down:
            ++to.row;
            break;
        case Qt::Key_Home:
            to = {control ? 0 : to.row, 0};
            break;
        case Qt::Key_End:
            to = {control ? kRows - 1 : to.row, kColumns - 1};
            break;
        case Qt::Key_PageUp:
            to.row -= rowsInView();
            break;
        case Qt::Key_PageDown:
            to.row += rowsInView();
            break;
        case Qt::Key_Space:
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // As after a Tab: the focus is drawn from now on.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (event->key() == Qt::Key_Space) {
        toggle(current_);
    } else {
        setCurrent(to);
    }
    event->accept();
}

void PermissionGrid::mousePressEvent(QMouseEvent* event) {
    const std::optional<Cell> cell = cellAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !cell) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = cell;
    setCurrent(*cell);
    // setCurrent repaints nothing if the cell was already current, yet the box must now look
    // pressed.
    updateCell(*cell);
}

// Only a release over the box that was pressed ticks it, so dragging away cancels the click. The
// repaint comes first because the box must lose its pressed look in either case.
void PermissionGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const Cell pressed = *pressed_;
    pressed_.reset();
    updateCell(pressed);
    if (cellAt(event->position().toPoint()) == pressed) toggle(pressed);
}

void PermissionGrid::focusInEvent(QFocusEvent* event) {
    updateCell(current_);
    QWidget::focusInEvent(event);
    // Qt tells a screen reader of the grid's focus after this handler; told after it, the
    // current cell is where the reader stays.
    QMetaObject::invokeMethod(
        this, [this] { announceFocus(); }, Qt::QueuedConnection);
}

void PermissionGrid::focusOutEvent(QFocusEvent* event) {
    updateCell(current_);
    QWidget::focusOutEvent(event);
}

// The first 32 requests since the last paint each repaint their own cell, the 33rd asks for the
// whole widget, and later ones have nothing to add until paintEvent resets the count. A hidden
// grid needs no request, as showing it paints it.
void PermissionGrid::updateCell(Cell cell) {
    if (!isVisible() || pendingCellUpdates_ > kCellUpdatesBeforeWhole) return;
    if (++pendingCellUpdates_ > kCellUpdatesBeforeWhole) {
        update();
    } else {
        update(cellRect(cell));
    }
}

int PermissionGrid::rowsInView() const {
    // The visible region is cut by the parents, so in a scroll box this is the height of the view,
    // not of the grid. At least 1 keeps the Page keys working in a very low view.
    return std::max(1, visibleRegion().boundingRect().height() / grid::kRowPitch);
}

void PermissionGrid::announceFocus() const {
    // The current cell can change while the focus is elsewhere, and the call queued by
    // focusInEvent may run after the focus has left again.
    if (!hasFocus()) return;
    QAccessibleEvent event(gridCellInterface(this, current_), QAccessible::Focus);
    announceGridEvent(&event);
}

void PermissionGrid::announceValuesChanged() {
    // Once for all the values a command changes, when it has changed them.
    if (valuesChangeAnnounced_) return;
    valuesChangeAnnounced_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the event is sent, so a change made from now on queues an
            // announcement of its own.
            valuesChangeAnnounced_ = false;
            QAccessibleTableModelChangeEvent event(this,
                                                   QAccessibleTableModelChangeEvent::DataChanged);
            // Which cells changed is not recorded, so the event names the whole table.
            event.setFirstRow(0);
            event.setLastRow(kRows - 1);
            event.setFirstColumn(0);
            event.setLastColumn(kColumns - 1);
            announceGridEvent(&event);
        },
        Qt::QueuedConnection);
}

}  // namespace trq::app::editor
