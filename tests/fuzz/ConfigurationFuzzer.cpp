// Any bytes as a configuration file, opened as the Open command does after New and written back
// as Save does (trq61ctl normalize). Nothing may crash, the written file must read back as the
// same settings, and writing those again must give the same bytes: normalizing is idempotent.
// Two edges of the Windows reader are spared (see WrittenProfile.h): a text that reads back one
// character short, and written bytes that read as UTF-8.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "tests/fuzz/Require.h"
#include "tests/fuzz/WrittenProfile.h"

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
    // Made once: making the settings after New takes longer than a copy.
    static const settings::SettingsStore kAfterNew = [] {
        settings::SettingsStore afterNew;
        settings::applyInitial(afterNew, catalogue::Phase::AfterNew);
        return afterNew;
    }();
    settings::SettingsStore settings = kAfterNew;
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
    if (fuzz::readAsUtf8(written)) return 0;
    bool shortened = false;
    static const int count = catalogue::settingCount();
    for (settings::SettingId id = 0; id < count; ++id) {
        // The name only for a report.
        const auto check = [id](bool holds, const char* invariant) {
            if (!holds) require(holds, invariant, catalogue::name(id));
        };
        switch (catalogue::locate(id).family->kind) {
            case settings::Kind::Text:
            case settings::Kind::MultiLine:
                check(!opened->text(id).contains(QChar(u'\0')), "a text holds no NUL");
                shortened = shortened || fuzz::readsBackShort(opened->text(id));
                check(reopened->text(id) == (fuzz::readsBackShort(opened->text(id))
                                                 ? opened->text(id).chopped(1)
                                                 : opened->text(id)),
                      "a text reads back whole");
                break;
            case settings::Kind::Flag:
                check(reopened->flag(id) == opened->flag(id), "a flag reads back");
                break;
            case settings::Kind::Number:
                check(reopened->number(id) == opened->number(id), "a number reads back");
                break;
        }
    }
    require(shortened || config::configurationBytes(*reopened) == written,
            "a normalized file normalizes to itself");
    return 0;
}
