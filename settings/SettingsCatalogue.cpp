/*
 * Numbers the settings densely and describes them by family. A constant table gives each family
 * its name prefix, index counts, kind, limits and initial values; a layout computed once from that
 * table gives each family a contiguous block of ids. The catalogue functions convert between an
 * id, its family with one-based indexes, and its name. The functions after them move values in and
 * out of a Settings object by kind, up to resetting every setting to its initial value.
 */
#include "settings/SettingsCatalogue.h"

#include <QHash>
#include <array>
#include <charconv>
#include <vector>

#ifndef TRQ61_DEFAULT_PASSWORD
#error "TRQ61_DEFAULT_PASSWORD is set by the build"
#endif

namespace trq::settings {

namespace {

using Rule = Initial::Rule;
using catalogue::kEntries;
using catalogue::kInputs;
using catalogue::kOutputs;

constexpr Initial kEmpty{};
constexpr Initial kZero{};
// The 1 stands for ticked, and initialValue applies it only to members whose entry index is 1; the
// others begin unticked.
constexpr Initial kEntryOneTicked{Rule::EntryOneOnly, 1, ""};
constexpr int kTextLength = 15;
constexpr int kSmsLength = 127;
constexpr int kTimerMaximum = 65535;

// clang-format off
constexpr std::array kFamilies{
    //     id                 prefix        first     second    kind            length      min max            entry                atStart                             afterNew
    Family{FamilyId::PN,       "PN",         kEntries, 0,        Kind::Text,      kTextLength, 0, 0,            EntryIndex::First,  {Rule::EntryOneOnly, 0, "+421"},    kEmpty},
    Family{FamilyId::CAIN,     "CAIN",       kInputs,  kEntries, Kind::Flag,      0,           0, 0,            EntryIndex::Second, kEntryOneTicked,                    kZero},
    Family{FamilyId::CNIN,     "CNIN",       kInputs,  kEntries, Kind::Flag,      0,           0, 0,            EntryIndex::Second, kEntryOneTicked,                    kZero},
    Family{FamilyId::SAIN,     "SAIN",       kInputs,  kEntries, Kind::Flag,      0,           0, 0,            EntryIndex::Second, kEntryOneTicked,                    kZero},
    Family{FamilyId::SNIN,     "SNIN",       kInputs,  kEntries, Kind::Flag,      0,           0, 0,            EntryIndex::Second, kEntryOneTicked,                    kZero},
    Family{FamilyId::SSOUT,    "SSOUT",      kOutputs, kEntries, Kind::Flag,      0,           0, 0,            EntryIndex::Second, kEntryOneTicked,                    kZero},
    Family{FamilyId::RSOUT,    "RSOUT",      kOutputs, kEntries, Kind::Flag,      0,           0, 0,            EntryIndex::Second, kEntryOneTicked,                    kZero},
    Family{FamilyId::DSOUT,    "DSOUT",      kOutputs, kEntries, Kind::Flag,      0,           0, 0,            EntryIndex::Second, kEntryOneTicked,                    kZero},
    Family{FamilyId::SSMS,     "SSMS_",      kEntries, 0,        Kind::Flag,      0,           0, 0,            EntryIndex::First,  kEntryOneTicked,                    kZero},
    Family{FamilyId::SMS_IN,   "SMS_IN",     kInputs,  2,        Kind::MultiLine, kSmsLength,  0, 0,            EntryIndex::None,   kEmpty,                             kEmpty},
    Family{FamilyId::SMS_O,    "SMS_O",      kOutputs, 2,        Kind::MultiLine, kSmsLength,  0, 0,            EntryIndex::None,   kEmpty,                             kEmpty},
    Family{FamilyId::DTMF_O,   "DTMF_O",     kOutputs, 2,        Kind::Text,      kTextLength, 0, 0,            EntryIndex::None,   kEmpty,                             kEmpty},
    Family{FamilyId::Time_IN,  "Time_IN_",   kInputs,  0,        Kind::Number,    0,           0, kTimerMaximum, EntryIndex::None,  kZero,                              kZero},
    Family{FamilyId::Time_O,   "Time_O_",    kOutputs, 0,        Kind::Number,    0,           0, kTimerMaximum, EntryIndex::None,  kZero,                              kZero},
    Family{FamilyId::AutoDay,  "CSpinEditAutoDay",  0, 0,        Kind::Number,    0,           0, 31,           EntryIndex::None,   kZero,                              kZero},
    Family{FamilyId::AutoHour, "CSpinEditAutoHour", 0, 0,        Kind::Number,    0,           0, 23,           EntryIndex::None,   {Rule::Fixed, 10, ""},              {Rule::Fixed, 10, ""}},
    Family{FamilyId::Password, "EditPassword",      0, 0,        Kind::Text,      kTextLength, 0, 0,            EntryIndex::None,   {Rule::DefaultPassword, 0, ""},     {Rule::DefaultPassword, 0, ""}},
};
// clang-format on

// Where each family's ids begin and the family of every id, for every look-up by id.
struct Layout {
    std::array<SettingId, kFamilies.size()> base{};
    std::vector<SettingId> familyOf;  // id -> position in kFamilies
    int count = 0;

    Layout() {
        // A family's base is the sum of the member counts before it, so adding, removing or
        // resizing a row of the table shifts the ids of all families after it.
        for (std::size_t f = 0; f < kFamilies.size(); ++f) {
            base[f] = count;
            count += kFamilies[f].memberCount();
        }
        familyOf.reserve(count);
        for (std::size_t f = 0; f < kFamilies.size(); ++f) {
            // One element for each id, so that locate finds the family by index instead of
            // searching the bases.
            familyOf.insert(familyOf.end(), kFamilies[f].memberCount(), static_cast<SettingId>(f));
        }
    }
};

const Layout& layout() {
    static const Layout instance;
    return instance;
}

void appendNumber(QString& name, int number) {
    // A 32-bit int takes at most eleven characters with its sign, so to_chars cannot run out of
    // room. It writes no terminator, which is why the length comes from the end pointer.
    char digits[12];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    name += QLatin1StringView(digits, end - digits);
}

// Only reading a name from outside (a file, a command line) needs this, and a start never does.
const QHash<QString, SettingId>& idsByName() {
    static const QHash<QString, SettingId> instance = [] {
        QHash<QString, SettingId> byName;
        byName.reserve(layout().count);
        // Names have to be distinct: for a repeated one, insert would keep only the later id.
        for (SettingId id = 0; id < layout().count; ++id) byName.insert(catalogue::name(id), id);
        return byName;
    }();
    return instance;
}

// The enumerator serves directly as an index, so the rows of kFamilies must stand in the order of
// FamilyId; a row out of place would make family() and id() answer for another family.
std::size_t position(FamilyId id) { return static_cast<std::size_t>(id); }

}  // namespace

int Family::memberCount() const {
    // A count of 0 means that the family lacks that index and counts as one: 0 and 0 make a single
    // setting, not none.
    return (firstCount == 0 ? 1 : firstCount) * (secondCount == 0 ? 1 : secondCount);
}

QString defaultPassword() { return QStringLiteral(TRQ61_DEFAULT_PASSWORD); }

namespace catalogue {

std::span<const Family> families() { return kFamilies; }

const Family& family(FamilyId id) { return kFamilies[position(id)]; }

int settingCount() { return layout().count; }

SettingId id(FamilyId familyId, int first, int second) {
    const Family& f = family(familyId);
    // Indexes start at 1 and the second runs fastest. With a secondCount of 2, first 2 and second
    // 1 give the offset 1 * 2 + 0 = 2. An index that the family lacks is ignored.
    const int firstOffset = f.firstCount == 0 ? 0 : first - 1;
    const int secondOffset = f.secondCount == 0 ? 0 : second - 1;
    const int seconds = f.secondCount == 0 ? 1 : f.secondCount;
    return layout().base[position(familyId)] + firstOffset * seconds + secondOffset;
}

Location locate(SettingId id) {
    const Layout& idx = layout();
    const std::size_t f = static_cast<std::size_t>(idx.familyOf[id]);
    const Family& family = kFamilies[f];
    // The inverse of id(): with a secondCount of 2, offset 2 gives first 2 / 2 + 1 = 2 and second
    // 2 % 2 + 1 = 1. An index that the family lacks is reported as 0, which name() reads as
    // nothing to append. The id must be from 0 to settingCount() - 1.
    const int offset = id - idx.base[f];
    const int seconds = family.secondCount == 0 ? 1 : family.secondCount;
    return Location{&family, family.firstCount == 0 ? 0 : offset / seconds + 1,
                    family.secondCount == 0 ? 0 : offset % seconds + 1};
}

const QString& name(SettingId id) {
    // Each made when first asked for: a start names only its few controls, not all 3,612. The
    // programs are single-threaded.
    static std::vector<QString> names(layout().count);
    // The vector gets its full size at once and never grows, so references handed out earlier stay
    // valid while other names are made.
    QString& name = names[id];
    // A null string marks a name not made yet; a finished one holds at least its prefix.
    if (!name.isNull()) return name;
    const Location where = locate(id);
    const QLatin1StringView prefix(where.family->prefix);
    name.reserve(prefix.size() + 8);
    name += prefix;
    // The prefix brings its own underscore where one precedes the first number: "Time_IN_" gives
    // "Time_IN_1", while "SMS_IN" with 1 and 2 gives "SMS_IN1_2".
    if (where.first > 0) appendNumber(name, where.first);
    if (where.second > 0) {
        name += u'_';
        appendNumber(name, where.second);
    }
    return name;
}

std::optional<SettingId> find(QStringView name) {
    const auto& byName = idsByName();
    // The match is exact, letter case included.
    const auto it = byName.constFind(name.toString());
    if (it == byName.constEnd()) return std::nullopt;
    return *it;
}

Value initialValue(SettingId id, Phase phase) {
    const Location where = locate(id);
    const Family& family = *where.family;
    const Initial& initial = phase == Phase::Start ? family.atStart : family.afterNew;
    // Which of the two indexes is the entry number depends on the family. Where neither is, 0
    // keeps an EntryOneOnly rule from ever applying.
    const int entry = family.entry == EntryIndex::First    ? where.first
                      : family.entry == EntryIndex::Second ? where.second
                                                           : 0;
    // At Phase::Start, CAIN1_1 is thus ticked and CAIN1_2 is not, and PN1 holds "+421" while PN2
    // is empty.
    const bool applies = initial.rule != Rule::EntryOneOnly || entry == 1;
    switch (family.kind) {
        case Kind::Flag:
            return applies && initial.number != 0;
        case Kind::Number:
            return applies ? initial.number : 0;
        case Kind::Text:
        case Kind::MultiLine:
            // This rule takes its text from the build's setting and not from the table row.
            if (initial.rule == Rule::DefaultPassword) return defaultPassword();
            return applies ? QString::fromLatin1(initial.text) : QString();
    }
    return {};
}

}  // namespace catalogue

// The settings cannot be const here: reading a number whose text is not an integer rewrites that
// text as the minimum.
Value valueOf(Settings& settings, SettingId id) {
    switch (catalogue::locate(id).family->kind) {
        case Kind::Flag:
            return settings.flag(id);
        case Kind::Number:
            return settings.number(id);
        case Kind::Text:
        case Kind::MultiLine:
            break;
    }
    return settings.text(id);
}

void setValue(Settings& settings, SettingId id, const Value& value) {
    // The accessor follows from the type that the value holds, not from the setting's kind, so the
    // caller must pass a value of the matching type.
    if (const auto* text = std::get_if<QString>(&value)) {
        settings.setText(id, *text);
    } else if (const auto* ticked = std::get_if<bool>(&value)) {
        settings.setFlag(id, *ticked);
    } else {
        settings.setNumber(id, std::get<int>(value));
    }
}

void applyInitial(Settings& settings, catalogue::Phase phase) {
    const int count = catalogue::settingCount();
    // Overwrites every setting in id order. initialValue picks the type by the family's kind,
    // which is what setValue relies on to reach the right accessor.
    for (SettingId id = 0; id < count; ++id) {
        setValue(settings, id, catalogue::initialValue(id, phase));
    }
}

}  // namespace trq::settings
