#pragma once

#include <QString>
#include <optional>
#include <span>
#include <variant>

#include "settings/Settings.h"

// The one description of every family of configuration settings. Everything that walks the
// settings (start values, New, the transfers, the configuration file, the editor) walks this.
namespace trq::settings {

enum class Kind { Text, MultiLine, Flag, Number };

enum class FamilyId {
    PN,
    CAIN,
    CNIN,
    SAIN,
    SNIN,
    SSOUT,
    RSOUT,
    DSOUT,
    SSMS,
    SMS_IN,
    SMS_O,
    DTMF_O,
    Time_IN,
    Time_O,
    AutoDay,
    AutoHour,
    Password,
};

// Which index of a name is the telephone-number entry 1..128.
enum class EntryIndex { None, First, Second };

// The value a family takes at program start or after New.
struct Initial {
    enum class Rule {
        Fixed,            // every member takes `number` (flags: non-zero = ticked) or `text`
        EntryOneOnly,     // entry 1 takes `number`/`text`, every other entry 0/empty
        DefaultPassword,  // the build's default access password
    };
    Rule rule = Rule::Fixed;
    int number = 0;
    const char* text = "";
};

struct Family {
    FamilyId id;
    const char* prefix;  // name = prefix + first index [+ "_" + second index]
    int firstCount;      // 0: the name has no index
    int secondCount;     // 0: the name has no second index
    Kind kind;
    int maxLength;  // characters that can be typed (text kinds)
    int minimum;    // number fields
    int maximum;
    EntryIndex entry;
    Initial atStart;
    Initial afterNew;

    int memberCount() const;
};

using Value = std::variant<QString, bool, int>;

namespace catalogue {

inline constexpr int kEntries = 128;
inline constexpr int kInputs = 5;
inline constexpr int kOutputs = 2;

std::span<const Family> families();
const Family& family(FamilyId id);
int settingCount();  // 3612

// first and second are 1-based; pass 0 for an index the family does not have.
SettingId id(FamilyId family, int first = 0, int second = 0);

struct Location {
    const Family* family;
    int first;
    int second;
};
Location locate(SettingId id);

const QString& name(SettingId id);
// Exact names only: "PN01" is not "PN1".
std::optional<SettingId> find(QStringView name);

enum class Phase { Start, AfterNew };
Value initialValue(SettingId id, Phase phase);

}  // namespace catalogue

// A setting's value, read or written through the accessor of its kind.
Value valueOf(Settings& settings, SettingId id);
void setValue(Settings& settings, SettingId id, const Value& value);

// Puts every setting to its value at start or after New, in catalogue order.
void applyInitial(Settings& settings, catalogue::Phase phase);

QString defaultPassword();

}  // namespace trq::settings
