#pragma once

#include <variant>
#include <vector>

#include "app/editor/PermissionGrid.h"
#include "settings/Settings.h"

class QWidget;

namespace trq::app::editor {

class MultiLineField;
class NumberColumn;
class SpinField;
class TextFieldInput;

// The configuration as the window's controls: each setting is read from and written to its
// control or its box of the permission grid, reached through a table by setting id built once
// as the controls are made.
class WindowSettings final : public settings::Settings {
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

    void attach(settings::SettingId id, Control control);
    // The widget of a setting; nullptr until it is attached, and for a box of the grid or a
    // telephone number, which are painted.
    QWidget* control(settings::SettingId id) const;

    QString text(settings::SettingId id) const override;
    void setText(settings::SettingId id, const QString& value) override;
    bool flag(settings::SettingId id) const override;
    void setFlag(settings::SettingId id, bool ticked) override;
    int number(settings::SettingId id) override;
    void setNumber(settings::SettingId id, qint64 value) override;

  private:
    std::vector<Control> controls_;
};

}  // namespace trq::app::editor
