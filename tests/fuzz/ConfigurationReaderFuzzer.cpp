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

    static const std::vector<const settings::Family*> familyOf = [] {
        std::vector<const settings::Family*> all;
        for (settings::SettingId id = 0; id < catalogue::settingCount(); ++id) {
            all.push_back(catalogue::locate(id).family);
        }
        return all;
    }();
    for (settings::SettingId id = 0; id < catalogue::settingCount(); ++id) {
        const settings::Family& family = *familyOf[id];
        const QString& name = catalogue::name(id);
        switch (family.kind) {
            case settings::Kind::Text:
            case settings::Kind::MultiLine: {
                const QString text = settings.text(id);
                require(!text.contains(QChar(u'\0')), "a text holds no NUL", name);
                require(settings::cp1250::canEncode(text), "a text is in code page 1250", name);
                break;
            }
            case settings::Kind::Number: {
                const int number = settings.number(id);
                require(number >= family.minimum && number <= family.maximum,
                        "a number lies within its field's range", name);
                break;
            }
            case settings::Kind::Flag:
                break;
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
