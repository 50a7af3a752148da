#pragma once

#include <variant>
#include <vector>

#include "app/Settings.h"
#include "app/editor/PermissionGrid.h"

class QWidget;

namespace trq::app::editor {

class MultiLineField;
class NumberColumn;
class SpinField;
class TextFieldInput;

// The configuration as the window's controls: each setting is read from and written to its
// control or its box of the permission grid, reached through a table by setting id built once
// as the controls are made.
class WindowSettings final : public Settings {
  public:
    struct GridBox {
        PermissionGrid* grid;
        PermissionGrid::Cell cell;
    };
    struct NumberRow {
        NumberColumn* column;
        int row;
    };
    using Control = std::variant<std::monostate, TextFieldInput*, GridBox, NumberRow,
                                 MultiLineField*, SpinField*>;

    WindowSettings();

    void attach(SettingId id, Control control);
    // The widget of a setting; nullptr until it is attached, and for a box of the grid or a
    // telephone number, which are painted.
    QWidget* control(SettingId id) const;

    QString text(SettingId id) const override;
    void setText(SettingId id, const QString& value) override;
    bool flag(SettingId id) const override;
    void setFlag(SettingId id, bool ticked) override;
    int number(SettingId id) override;
    void setNumber(SettingId id, qint64 value) override;

  private:
    std::vector<Control> controls_;
};

}  // namespace trq::app::editor
