#include "app/editor/WindowSettings.h"

#include <QLineEdit>

#include "app/editor/MultiLineField.h"
#include "app/editor/NumberColumn.h"
#include "app/editor/SpinField.h"
#include "app/editor/TextFieldInput.h"
#include "settings/SettingsCatalogue.h"

namespace trq::app::editor {

using settings::SettingId;

namespace {
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Needed by clang before 17, which does not deduce aggregate bases by itself.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;
}  // namespace

WindowSettings::WindowSettings() : controls_(settings::catalogue::settingCount()) {}

void WindowSettings::attach(SettingId id, Control control) { controls_[id] = control; }

QWidget* WindowSettings::control(SettingId id) const {
    return std::visit(Overloaded{[](std::monostate) -> QWidget* { return nullptr; },
                                 [](TextFieldInput* input) -> QWidget* { return input->field(); },
                                 [](GridBox) -> QWidget* { return nullptr; },
                                 [](NumberRow) -> QWidget* { return nullptr; },
                                 [](auto* widget) -> QWidget* { return widget; }},
                      controls_[id]);
}

// An accessor used on a setting of another kind, or on one not attached yet, reads as empty
// and writes nothing.

QString WindowSettings::text(SettingId id) const {
    if (const auto* input = std::get_if<TextFieldInput*>(&controls_[id])) return (*input)->text();
    if (const auto* number = std::get_if<NumberRow>(&controls_[id])) {
        return number->column->text(number->row);
    }
    if (const auto* field = std::get_if<MultiLineField*>(&controls_[id])) return (*field)->text();
    return {};
}

void WindowSettings::setText(SettingId id, const QString& value) {
    if (const auto* input = std::get_if<TextFieldInput*>(&controls_[id])) {
        (*input)->setText(value);
    } else if (const auto* number = std::get_if<NumberRow>(&controls_[id])) {
        number->column->setText(number->row, value);
    } else if (const auto* field = std::get_if<MultiLineField*>(&controls_[id])) {
        (*field)->setText(value);
    }
}

bool WindowSettings::flag(SettingId id) const {
    const auto* box = std::get_if<GridBox>(&controls_[id]);
    return box && box->grid->isChecked(box->cell);
}

void WindowSettings::setFlag(SettingId id, bool ticked) {
    if (const auto* box = std::get_if<GridBox>(&controls_[id]))
        box->grid->setChecked(box->cell, ticked);
}

int WindowSettings::number(SettingId id) {
    const auto* spin = std::get_if<SpinField*>(&controls_[id]);
    return spin ? (*spin)->value() : 0;
}

void WindowSettings::setNumber(SettingId id, qint64 value) {
    if (const auto* spin = std::get_if<SpinField*>(&controls_[id])) (*spin)->setValue(value);
}

}  // namespace trq::app::editor
