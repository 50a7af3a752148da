/*
 * Turns a setting id into the control that holds its value and reads or writes it there. attach()
 * fills one slot of the table per call. The accessors fetch their slot through use(), which first
 * runs the postponed page build if the slot is still Deferred, and then act only on the
 * alternatives they can handle. No copy of a value is kept here.
 */
#include "app/editor/WindowSettings.h"

#include <QLineEdit>
#include <utility>

#include "app/editor/MultiLineField.h"
#include "app/editor/NumberColumn.h"
#include "app/editor/SpinField.h"
#include "app/editor/TextFieldInput.h"
#include "settings/SettingsCatalogue.h"

namespace trq::app::editor {

using settings::SettingId;

namespace {
// Joins several lambdas into one callable, so that std::visit can choose among them by the type
// held in the variant.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Needed by clang before 17, which does not deduce aggregate bases by itself.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;
}  // namespace

// Each slot starts as monostate, the variant's first alternative. The table is never resized, so
// an id must index below settingCount().
WindowSettings::WindowSettings() : controls_(settings::catalogue::settingCount()) {}

void WindowSettings::attach(SettingId id, Control control) { controls_[id] = control; }

void WindowSettings::deferUntilUsed(std::function<void()> build) {
    buildDeferred_ = std::move(build);
}

void WindowSettings::buildDeferred() const {
    // The member is emptied before the function runs, so an accessor that meets a Deferred slot
    // during the build does not start it again.
    if (buildDeferred_) std::exchange(buildDeferred_, nullptr)();
}

const WindowSettings::Control& WindowSettings::use(SettingId id) const {
    // The build replaces slots through attach(), so the slot must be read after it, not before.
    if (std::holds_alternative<Deferred>(controls_[id])) buildDeferred();
    return controls_[id];
}

QWidget* WindowSettings::control(SettingId id) const {
    // For a TextFieldInput* both its own lambda and the auto* one match, and the non-template
    // wins, which yields the inner field. MultiLineField* and SpinField* fall to auto*.
    return std::visit(Overloaded{[](std::monostate) -> QWidget* { return nullptr; },
                                 [](Deferred) -> QWidget* { return nullptr; },
                                 [](TextFieldInput* input) -> QWidget* { return input->field(); },
                                 [](GridBox) -> QWidget* { return nullptr; },
                                 [](NumberRow) -> QWidget* { return nullptr; },
                                 [](auto* widget) -> QWidget* { return widget; }},
                      use(id));
}

// An accessor used on a setting of another kind, or on one not attached yet, reads as empty
// and writes nothing.

QString WindowSettings::text(SettingId id) const {
    const Control& control = use(id);
    if (const auto* input = std::get_if<TextFieldInput*>(&control)) return (*input)->text();
    // A telephone number has no widget of its own; the column finds it by row.
    if (const auto* number = std::get_if<NumberRow>(&control)) {
        return number->column->text(number->row);
    }
    if (const auto* field = std::get_if<MultiLineField*>(&control)) return (*field)->text();
    return {};
}

void WindowSettings::setText(SettingId id, const QString& value) {
    const Control& control = use(id);
    if (const auto* input = std::get_if<TextFieldInput*>(&control)) {
        (*input)->setText(value);
    } else if (const auto* number = std::get_if<NumberRow>(&control)) {
        number->column->setText(number->row, value);
    } else if (const auto* field = std::get_if<MultiLineField*>(&control)) {
        (*field)->setText(value);
    }
}

bool WindowSettings::flag(SettingId id) const {
    const auto* box = std::get_if<GridBox>(&use(id));
    return box && box->grid->isChecked(box->cell);
}

void WindowSettings::setFlag(SettingId id, bool ticked) {
    if (const auto* box = std::get_if<GridBox>(&use(id))) box->grid->setChecked(box->cell, ticked);
}

int WindowSettings::number(SettingId id) {
    const auto* spin = std::get_if<SpinField*>(&use(id));
    // 0 can thus be the field's value or mean that no spin field is attached.
    return spin ? (*spin)->value() : 0;
}

void WindowSettings::setNumber(SettingId id, qint64 value) {
    if (const auto* spin = std::get_if<SpinField*>(&use(id))) (*spin)->setValue(value);
}

}  // namespace trq::app::editor
