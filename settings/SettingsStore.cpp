/*
 * Gives each setting id a slot in all three vectors, whatever its kind, so the id is the index
 * everywhere.
 */
#include "settings/SettingsStore.h"

#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"

namespace trq::settings {

SettingsStore::SettingsStore() {
    const int count = catalogue::settingCount();
    texts_.resize(count);
    flags_.resize(count);
    numbers_.resize(count);
    for (SettingId id = 0; id < count; ++id) {
        const Family& family = *catalogue::locate(id).family;
        if (family.kind == Kind::Number)
            numbers_[id] = NumberField(family.minimum, family.maximum, 0);
    }
    // Runs last because the setters need the vectors sized and the number fields given their
    // limits.
    applyInitial(*this, catalogue::Phase::Start);
}

void SettingsStore::setText(SettingId id, const QString& value) {
    if (cp1250::canEncode(value)) texts_[id] = value;
}

}  // namespace trq::settings
