#pragma once

#include <QString>

namespace trq::settings {

// Dense index of a configuration setting, in catalogue order (see SettingsCatalogue.h).
using SettingId = int;

// The configuration by setting. Implemented by the main window (the controls are the
// settings) and by SettingsStore. Each accessor is for the setting's kind only.
class Settings {
  public:
    virtual ~Settings() = default;

    // Text fields and multi-line fields.
    virtual QString text(SettingId id) const = 0;
    virtual void setText(SettingId id, const QString& value) = 0;

    // Check boxes.
    virtual bool flag(SettingId id) const = 0;
    virtual void setFlag(SettingId id, bool ticked) = 0;

    // Number fields, by the rules of NumberField: reading does not clamp, but a text that is
    // not an integer reads as the minimum and becomes it; setting brings the value into range.
    virtual int number(SettingId id) = 0;
    virtual void setNumber(SettingId id, qint64 value) = 0;
};

}  // namespace trq::settings
