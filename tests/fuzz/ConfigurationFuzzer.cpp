// Any bytes as a configuration file, opened as the Open command does after New and written back
// as Save does (trq61ctl normalize). Nothing may crash, and the written file must read back as
// the same settings, except for what reading itself drops.
//
// Normalizing twice is not always normalizing once: reading drops the blanks around a value
// before its quotation marks, so the line PWD=" 7395" gives a blank and 7395, which is written as
// PWD= 7395 and gives 7395 alone next time; PWD=""7395"" takes two readings to lose its marks. So
// the second file equals the first only when no text of the first has blanks at its ends or a pair
// of equal quotation marks around it; every flag and number reads back in any case.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/SettingsCatalogue.h"
#include "app/SettingsStore.h"
#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "tests/fuzz/Require.h"

namespace {

using namespace trq;
using fuzz::require;
namespace catalogue = app::catalogue;

// Eight section heads and one line a setting, plus "Type": a text read from a file holds no
// line break, so nothing runs on over several lines.
constexpr qsizetype kLinesOfFile = 3621;

std::optional<app::SettingsStore> open(QByteArrayView bytes) {
    const config::IniReader file(bytes);
    if (!config::hasConfigurationType(file)) return std::nullopt;
    app::SettingsStore settings;
    app::applyInitial(settings, catalogue::Phase::AfterNew);
    config::applyConfiguration(file, settings);
    return settings;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

// Reading drops the blanks at both ends of a value, then one pair of equal quotation marks
// around it; a text of neither form is read back whole.
bool readsBackWhole(const QString& text) {
    if (text.isEmpty()) return true;
    if (isBlank(text.front()) || isBlank(text.back())) return false;
    return !(text.size() >= 2 && isQuote(text.front()) && text.back() == text.front());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<app::SettingsStore> opened =
        open(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!opened) return 0;
    const QByteArray written = config::configurationBytes(*opened);
    require(written.count('\n') == kLinesOfFile && written.count('\r') == kLinesOfFile,
            "a written file has one CR LF line a setting");

    std::optional<app::SettingsStore> reopened = open(written);
    require(reopened.has_value(), "a written file passes the type check");
    bool allWhole = true;
    for (app::SettingId id = 0; id < catalogue::settingCount(); ++id) {
        const QString& name = catalogue::name(id);
        switch (catalogue::locate(id).family->kind) {
            case app::Kind::Text:
            case app::Kind::MultiLine:
                if (readsBackWhole(opened->text(id))) {
                    require(reopened->text(id) == opened->text(id), "a text reads back whole",
                            name);
                } else {
                    allWhole = false;
                    require(reopened->text(id).size() < opened->text(id).size(),
                            "a text with blanks or quotation marks at its ends reads back shorter",
                            name);
                }
                break;
            case app::Kind::Flag:
                require(reopened->flag(id) == opened->flag(id), "a flag reads back", name);
                break;
            case app::Kind::Number:
                require(reopened->number(id) == opened->number(id), "a number reads back", name);
                break;
        }
    }
    if (allWhole) {
        require(config::configurationBytes(*reopened) == written,
                "a normalized file normalizes to itself");
    }
    return 0;
}
