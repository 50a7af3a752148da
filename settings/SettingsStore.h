#pragma once

#include <vector>

#include "settings/NumberField.h"
#include "settings/Settings.h"

namespace trq::settings {

// The configuration without windows, for trq61ctl and the tests. Starts at the start values.
class SettingsStore final : public Settings {
  public:
    SettingsStore();

    QString text(SettingId id) const override { return texts_[id]; }
    // Text with a character the device cannot store is refused: the setting keeps its value.
    void setText(SettingId id, const QString& value) override;

    bool flag(SettingId id) const override { return flags_[id]; }
    void setFlag(SettingId id, bool ticked) override { flags_[id] = ticked; }

    int number(SettingId id) override { return numbers_[id].value(); }
    void setNumber(SettingId id, qint64 value) override { numbers_[id].setValue(value); }

    // The field itself, to type into it as a user would (value beyond the limits, focus).
    NumberField& numberField(SettingId id) { return numbers_[id]; }

  private:
    std::vector<QString> texts_;
    std::vector<char> flags_;
    std::vector<NumberField> numbers_;
};

}  // namespace trq::settings
