// Any bytes as a configuration file, read as the Open command reads it, without writing it
// back. A file that passes the type check leaves every number within its field's range, every
// text without a NUL and in code page 1250, and every text it refused at its value after New.
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "tests/fuzz/Require.h"

namespace {

using namespace trq;
using fuzz::require;
namespace catalogue = settings::catalogue;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const config::IniReader file(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!config::hasConfigurationType(file)) return 0;
    // Reading assigns every setting, so one store serves every input.
    static settings::SettingsStore settings;
    const QStringList refused = config::applyConfiguration(file, settings);

    // The settings that can leave their range, with their family, found once.
    struct Checked {
        settings::SettingId id;
        const settings::Family* family;
    };
    static const std::vector<Checked> checked = [] {
        std::vector<Checked> all;
        for (settings::SettingId id = 0; id < catalogue::settingCount(); ++id) {
            const settings::Family* family = catalogue::locate(id).family;
            if (family->kind != settings::Kind::Flag) all.push_back({id, family});
        }
        return all;
    }();
    for (const Checked& setting : checked) {
        const settings::SettingId id = setting.id;
        const settings::Family* family = setting.family;
        // The name only for a report: looking it up for each setting would take most of the time.
        const auto check = [id](bool holds, const char* invariant) {
            if (!holds) require(holds, invariant, catalogue::name(id));
        };
        if (family->kind == settings::Kind::Number) {
            const int number = settings.number(id);
            check(number >= family->minimum && number <= family->maximum,
                  "a number lies within its field's range");
        } else {
            const QString text = settings.text(id);
            check(!text.contains(QChar(u'\0')), "a text holds no NUL");
            check(settings::cp1250::canEncode(text), "a text is in code page 1250");
        }
    }
    for (const QString& key : refused) {
        // Keys are named after their setting, except the password's.
        const auto id =
            key == u"PWD" ? catalogue::id(settings::FamilyId::Password) : catalogue::find(key);
        require(id.has_value(), "a refused key names a setting", key);
        require(settings.text(*id) ==
                    std::get<QString>(catalogue::initialValue(*id, catalogue::Phase::AfterNew)),
                "a refused text leaves its setting at the value after New", key);
    }
    return 0;
}
