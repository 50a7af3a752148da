#pragma once

#include <functional>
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
    // A setting whose control is made with its page, when the page is built.
    struct Deferred {};
    using Control = std::variant<std::monostate, Deferred, TextFieldInput*, GridBox, NumberRow,
                                 MultiLineField*, SpinField*>;

    WindowSettings();

    void attach(settings::SettingId id, Control control);
    // `build` attaches the controls of every Deferred setting; it runs once, when the first of
    // them is read, written or asked for its control, or when `buildDeferred` is called.
    // The build gives each control its start value, so that building changes no setting.
    void deferUntilUsed(std::function<void()> build);
    void buildDeferred() const;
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
    const Control& use(settings::SettingId id) const;

    std::vector<Control> controls_;
    mutable std::function<void()> buildDeferred_;
};

}  // namespace trq::app::editor
