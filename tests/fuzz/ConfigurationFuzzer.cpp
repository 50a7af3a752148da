// Any bytes as a configuration file, opened as the Open command does after New and written back
// as Save does (trq61ctl normalize). Nothing may crash, the written file must read back as the
// same settings, and writing those again must give the same bytes: normalizing is idempotent.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "tests/fuzz/Require.h"

namespace {

using namespace trq;
using fuzz::require;
namespace catalogue = settings::catalogue;

// Eight section heads and one line a setting, plus "Type": a text with line breaks is written
// with them escaped, on its own line.
constexpr qsizetype kLinesOfFile = 3621;

std::optional<settings::SettingsStore> open(QByteArrayView bytes) {
    const config::IniReader file(bytes);
    if (!config::hasConfigurationType(file)) return std::nullopt;
    settings::SettingsStore settings;
    settings::applyInitial(settings, catalogue::Phase::AfterNew);
    config::applyConfiguration(file, settings);
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<settings::SettingsStore> opened =
        open(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!opened) return 0;
    const QByteArray written = config::configurationBytes(*opened);
    require(written.count('\n') == kLinesOfFile && written.count('\r') == kLinesOfFile,
            "a written file has one CR LF line a setting");

    std::optional<settings::SettingsStore> reopened = open(written);
    require(reopened.has_value(), "a written file passes the type check");
    for (settings::SettingId id = 0; id < catalogue::settingCount(); ++id) {
        const QString& name = catalogue::name(id);
        switch (catalogue::locate(id).family->kind) {
            case settings::Kind::Text:
            case settings::Kind::MultiLine:
                require(!opened->text(id).contains(QChar(u'\0')), "a text holds no NUL", name);
                require(reopened->text(id) == opened->text(id), "a text reads back whole", name);
                break;
            case settings::Kind::Flag:
                require(reopened->flag(id) == opened->flag(id), "a flag reads back", name);
                break;
            case settings::Kind::Number:
                require(reopened->number(id) == opened->number(id), "a number reads back", name);
                break;
        }
    }
    require(config::configurationBytes(*reopened) == written,
            "a normalized file normalizes to itself");
    return 0;
}
