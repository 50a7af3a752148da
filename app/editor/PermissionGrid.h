#pragma once

#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

#include "settings/Settings.h"

class QStyleOptionButton;

namespace trq::app::editor {

// The 27 permission boxes of the 128 telephone numbers, with their column panels, as one
// widget that paints them: a box is a value here, not a widget. The current cell moves with
// the arrow keys, Home and End, Page Up and Page Down; Space or a click ticks it. Each box
// shows its hint as a tooltip once the hints are on, and a screen reader sees a table of
// checkable cells named by their row and permission.
class PermissionGrid final : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kRows = 128;
    static constexpr int kColumns = 27;

    struct Cell {
        int row = 0;  // 0 is telephone number 1
        int column = 0;
        bool operator==(const Cell&) const = default;
    };

    explicit PermissionGrid(QWidget* parent);

    // The cell of a permission setting (CAIN3_17, SSMS_5); nullopt for any other setting.
    static std::optional<Cell> cellOf(settings::SettingId id);
    static settings::SettingId settingOf(Cell cell);

    bool isChecked(Cell cell) const { return checked_[indexOf(cell)]; }
    // The program's change of a value (start values, New, a file, a read).
    void setChecked(Cell cell, bool ticked);
    // The user's change: the current cell becomes `cell`, and a screen reader hears of it.
    void toggle(Cell cell);

    Cell current() const { return current_; }
    void setCurrent(Cell cell);

    // In the widget's coordinates.
    QRect cellRect(Cell cell) const;
    std::optional<Cell> cellAt(QPoint point) const;

    // The creation of the window puts the hints on; before it the boxes show none.
    void showHints() { hintsShown_ = true; }
    // "Číslo 7, Volať pri zopnutí 1.vstupu na zem."
    static QString cellName(Cell cell);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  signals:
    // The current cell has been set: the view should show it.
    void currentShown();

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void retranslate();
    static int indexOf(Cell cell) { return cell.row * kColumns + cell.column; }
    void updateCell(Cell cell);
    int rowsInView() const;
    void announceFocus() const;
    void announceValuesChanged();
    // A box as the style draws it on its panel, ticked or not, neither focused nor pressed:
    // drawn once, then copied, as most boxes look alike.
    const QPixmap& plainBox(int panel, bool ticked, const QStyleOptionButton& option) const;

    std::vector<bool> checked_;
    Cell current_;
    std::optional<Cell> pressed_;
    bool hintsShown_ = false;
    // Cells repainted one by one until the next paint; past a few, the whole view is.
    int pendingCellUpdates_ = 0;
    bool valuesChangeAnnounced_ = false;
    mutable std::vector<QPixmap> plainBoxes_;
    // The look the plain boxes were drawn for; another one draws them again.
    mutable std::optional<std::pair<int, QPalette::ColorGroup>> plainBoxesLook_;
};

}  // namespace trq::app::editor
