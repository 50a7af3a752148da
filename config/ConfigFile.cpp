#include "config/ConfigFile.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <vector>

#include "config/IniReader.h"
#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"
#include "settings/TelephoneNumber.h"
#include "translations/English.h"

namespace trq::config {

namespace {

using settings::FamilyId;
using settings::Kind;
using settings::SettingId;
namespace catalogue = settings::catalogue;

const QString kGeneral = QStringLiteral("GENERAL");

QString sectionOf(FamilyId family) {
    switch (family) {
        case FamilyId::Password:
            return kGeneral;
        case FamilyId::PN:
            return QStringLiteral("PN");
        case FamilyId::CAIN:
        case FamilyId::CNIN:
        case FamilyId::SAIN:
        case FamilyId::SNIN:
            return QStringLiteral("IN");
        case FamilyId::SSOUT:
        case FamilyId::RSOUT:
        case FamilyId::DSOUT:
            return QStringLiteral("OUT");
        case FamilyId::SSMS:
        case FamilyId::AutoDay:
        case FamilyId::AutoHour:
            return QStringLiteral("SSMS");
        case FamilyId::SMS_IN:
        case FamilyId::SMS_O:
            return QStringLiteral("SMS");
        case FamilyId::DTMF_O:
            return QStringLiteral("DTMF");
        case FamilyId::Time_IN:
        case FamilyId::Time_O:
            return QStringLiteral("Timers");
    }
    // Reached only by a value that no case names. With no default case, a compiler can warn of a
    // family that the switch leaves out.
    return {};
}

// Every key is the setting's name, except for these three.
QString keyOf(FamilyId family, SettingId id) {
    // The three fixed keys ignore the id, so each of these families can hold one setting only: a
    // second would get the same key, and the reader keeps just the first line of a key.
    switch (family) {
        case FamilyId::Password:
            return QStringLiteral("PWD");
        case FamilyId::AutoDay:
            return QStringLiteral("DA");
        case FamilyId::AutoHour:
            return QStringLiteral("HA");
        default:
            return catalogue::name(id);
    }
}

// Families with the same indexes, taken one member of each in turn: for the first index, for
// the second index, for each family of the run.
using Run = std::vector<FamilyId>;

// Families of one section must stay next to each other here. The writer would otherwise put out
// the same head twice, and the reader ignores all lines under a repeated head.
const std::vector<Run>& writingOrder() {
    static const std::vector<Run> order{
        {FamilyId::Password},
        {FamilyId::PN},
        {FamilyId::CAIN, FamilyId::SAIN, FamilyId::CNIN, FamilyId::SNIN},
        {FamilyId::SSOUT, FamilyId::RSOUT, FamilyId::DSOUT},
        {FamilyId::SSMS},
        {FamilyId::AutoDay},
        {FamilyId::AutoHour},
        {FamilyId::SMS_IN},
        {FamilyId::SMS_O},
        {FamilyId::DTMF_O},
        {FamilyId::Time_IN},
        {FamilyId::Time_O},
    };
    return order;
}

// SMS_O and DTMF_O alternate, so the section changes with nearly every setting of that run; as a
// writing order this would repeat the heads. Refused keys are reported in this order too.
const std::vector<Run>& assigningOrder() {
    static const std::vector<Run> order{
        {FamilyId::PN},
        {FamilyId::CAIN, FamilyId::CNIN, FamilyId::SAIN, FamilyId::SNIN},
        {FamilyId::SSOUT, FamilyId::RSOUT, FamilyId::DSOUT},
        {FamilyId::SSMS},
        {FamilyId::AutoDay},
        {FamilyId::AutoHour},
        {FamilyId::SMS_IN},
        {FamilyId::SMS_O, FamilyId::DTMF_O},
        {FamilyId::Time_IN},
        {FamilyId::Time_O},
        {FamilyId::Password},
    };
    return order;
}

// The index counts come from the first family of a run and are used for all its members, so a run
// may only join families of equal counts.
template <typename Visit>
void forEachSetting(const std::vector<Run>& order, Visit visit) {
    for (const Run& run : order) {
        const settings::Family& shape = catalogue::family(run.front());
        // A count of 0 still gives one pass, with index 1. Counts of 3 and 0 visit (1, 1), (2, 1)
        // and (3, 1).
        const int firsts = std::max(shape.firstCount, 1);
        const int seconds = std::max(shape.secondCount, 1);
        for (int first = 1; first <= firsts; ++first) {
            for (int second = 1; second <= seconds; ++second) {
                for (FamilyId family : run) visit(family, catalogue::id(family, first, second));
            }
        }
    }
}

// How a file assigns one setting.
struct Assignment {
    SettingId id;
    Kind kind;
    QString section;
    bool startsSection;  // the one before is in another section
    QString key;
    IniReader::Key foldedKey;
    settings::Value afterNew;  // for a key the file lacks or holds malformed
    bool isTelephoneNumber;
};

// Every setting in assigning order, walked by each reading of a file.
const std::vector<Assignment>& assignments() {
    static const std::vector<Assignment> all = [] {
        std::vector<Assignment> order;
        order.reserve(catalogue::settingCount());
        forEachSetting(assigningOrder(), [&](FamilyId family, SettingId id) {
            const QString key = keyOf(family, id);
            QString section = sectionOf(family);
            const bool starts = order.empty() || order.back().section != section;
            order.push_back({id, catalogue::family(family).kind, std::move(section), starts, key,
                             IniReader::Key(key),
                             catalogue::initialValue(id, catalogue::Phase::AfterNew),
                             family == FamilyId::PN});
        });
        return order;
    }();
    return all;
}

// Works by UTF-16 units, one byte for each: a character outside the basic plane is two units and
// gives two question marks.
QByteArray substituteEncode(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar character : text) {
        bytes.append(static_cast<char>(settings::cp1250::codeOf(character).value_or('?')));
    }
    return bytes;
}

}  // namespace

QString notConfigurationMessage() {
    return QCoreApplication::translate("ConfigFile", "Súbor neobsahuje konfiguráciu TRQ61-7N!");
}

QStringList configurationLines(settings::Settings& settings) {
    QStringList lines;
    // Besides a line for each setting there are eight section heads and the Type line.
    lines.reserve(catalogue::settingCount() + 9);
    // The head of GENERAL is written ahead of the loop; the password, first in the writing order,
    // has the same section and so follows Type without a second head.
    QString section = kGeneral;
    lines << u'[' + section + u']' << QStringLiteral("Type=") + QLatin1String(kConfigurationType);
    forEachSetting(writingOrder(), [&](FamilyId family, SettingId id) {
        if (QString own = sectionOf(family); own != section) {
            section = std::move(own);
            lines << u'[' + section + u']';
        }
        lines << keyOf(family, id) + u'=' + writtenValue(settings, id);
    });
    return lines;
}

QByteArray configurationBytes(settings::Settings& settings) {
    QString text = configurationLines(settings).join(QStringLiteral("\r\n"));
    // The join puts line ends only between lines, so the last line needs its own.
    text += QStringLiteral("\r\n");
    // The whole text is encoded strictly first; substitution runs only when that gives nothing.
    if (auto bytes = settings::cp1250::encode(text)) return *std::move(bytes);
    return substituteEncode(text);
}

QString configurationKey(SettingId id) { return keyOf(catalogue::locate(id).family->id, id); }

// The spelling must survive the reader. A text of "a", a line feed and "b" becomes "a\nb" in
// quotation marks with the escape spelt out, and an empty text leaves nothing after the "=", which
// reads back as empty and not as missing.
QString writtenValue(settings::Settings& settings, SettingId id) {
    switch (catalogue::locate(id).family->kind) {
        case Kind::Text:
        case Kind::MultiLine:
            return iniValue(settings.text(id));
        case Kind::Flag:
            return settings.flag(id) ? QStringLiteral("1") : QStringLiteral("0");
        case Kind::Number:
            return QString::number(settings.number(id));
    }
    return {};
}

bool hasConfigurationType(const IniReader& file) {
    // A missing key reads as an empty text and fails. Section and key match in any case, the value
    // does not: type="TRQ61-7N" passes, Type=trq61-7n fails.
    return file.readText(kGeneral, u"Type", QString()) == QLatin1String(kConfigurationType);
}

QStringList keysOfNoSetting(const IniReader& file) {
    const auto folded = [](const QString& section, const QString& key) {
        // No name holds a line feed, since the reader splits lines there, so the joined pair stays
        // unambiguous: "A" with "BC" differs from "AB" with "C".
        return section.toCaseFolded() + u'\n' + key.toCaseFolded();
    };
    QSet<QString> known{folded(kGeneral, QStringLiteral("Type"))};
    for (const Assignment& setting : assignments())
        known.insert(folded(setting.section, setting.key));
    QStringList strange;
    for (const IniReader::KeyName& name : file.keys()) {
        if (!known.contains(folded(name.section, name.key))) {
            strange << QStringLiteral("[%1] %2").arg(name.section, name.key);
        }
    }
    // The reader's tables are hashed with a seed, so their order can differ from run to run.
    strange.sort();
    return strange;
}

QString namedCharacter(QChar character) {
    using translations::trEnglish;
    if (character == u'\0') return trEnglish("trq61ctl", "a zero byte");
    if (character == u' ') return trEnglish("trq61ctl", "a blank");
    if (character.isPrint()) return QStringLiteral("\"%1\"").arg(character);
    return QStringLiteral("U+%1").arg(character.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

QString telephoneNumberRefusal(const QString& key, QChar refused) {
    return translations::trEnglish("Files",
                                   "%1 cannot hold %2: a telephone number takes digits and +, "
                                   "and its blanks and dashes are left out.")
        .arg(key, namedCharacter(refused));
}

QStringList telephoneNumberProblems(const IniReader& file, const QString& shownName) {
    QStringList problems;
    const IniReader::Section section = file.section(sectionOf(FamilyId::PN));
    for (const Assignment& setting : assignments()) {
        if (!setting.isTelephoneNumber) continue;
        const QString given = section.readText(setting.foldedKey, QString());
        const settings::TelephoneNumber number = settings::storedTelephoneNumber(given);
        if (!number.accepted()) {
            problems << QStringLiteral("%1: %2").arg(
                shownName, telephoneNumberRefusal(setting.key, *number.refused));
        }
    }
    return problems;
}

QStringList applyConfiguration(const IniReader& file, settings::Settings& settings,
                               Missing missing) {
    QStringList refused;
    IniReader::Section section;
    for (const Assignment& setting : assignments()) {
        // Runs of settings share a section: it is looked up again only when it changes.
        if (setting.startsSection) section = file.section(setting.section);
        const settings::Value fallbackValue = missing == Missing::AfterNew
                                                  ? setting.afterNew
                                                  : settings::valueOf(settings, setting.id);
        switch (setting.kind) {
            case Kind::Text:
            case Kind::MultiLine: {
                const QString& fallback = std::get<QString>(fallbackValue);
                QString text = section.readText(setting.foldedKey, fallback);
                // The device ends a text at its first zero byte: such a value would be written
                // cut short, so it is not taken at all; nor is a telephone number that would be
                // stored as another. A caller that checked the numbers first meets only NULs.
                if (setting.isTelephoneNumber && text != fallback) {
                    settings::TelephoneNumber number = settings::storedTelephoneNumber(text);
                    if (number.accepted()) {
                        text = std::move(number.number);
                    } else {
                        refused << setting.key;
                        text = fallback;
                    }
                } else if (text.contains(QChar(u'\0'))) {
                    refused << setting.key;
                    text = fallback;
                }
                settings.setText(setting.id, text);
                break;
            }
            case Kind::Flag:
                settings.setFlag(
                    setting.id, section.readFlag(setting.foldedKey, std::get<bool>(fallbackValue)));
                break;
            case Kind::Number:
                settings.setNumber(setting.id, section.readInteger(setting.foldedKey,
                                                                   std::get<int>(fallbackValue)));
                break;
        }
    }
    return refused;
}

}  // namespace trq::config
