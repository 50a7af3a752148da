/*
 * Turns what a person types, setting names and NAME=VALUE arguments, into setting ids and checked
 * values, and changes back into text or JSON. The parsers gather every problem and return either
 * the full result or one joined message, so a caller never gets part of a list. Names that are not
 * found go through unknownSettingProblem, which searches the catalogue for similar ones. Values
 * for flags and numbers must be valid, while a text that the field would not let a person type is
 * still taken, with a warning attached.
 */
#include "cli/SettingChanges.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "settings/Cp1250.h"
#include "settings/KeyFilters.h"
#include "settings/TelephoneNumber.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

using settings::Refusal;
using settings::SettingId;
namespace catalogue = settings::catalogue;

constexpr int kMostSuggestions = 5;
// Names this many edits away are still offered; a short name gets fewer.
constexpr int kMostEdits = 2;

// Edits (insertions, deletions, substitutions) from one name to the other, letter case aside.
int editDistance(QStringView a, QStringView b) {
    // Keeps one row of the usual edit table: after round i, row[j] is the number of edits between
    // the first i characters of a and the first j of b. For "PN7" against "PN8" the row goes from
    // 0 1 2 3 over 1 0 1 2 and 2 1 0 1 to 3 2 1 1, and the last entry, 1, is the result. An empty
    // a gives the length of b.
    std::vector<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // row[j] still holds the previous round's value here. It is saved because the next
            // column needs it as its diagonal, after this column has been overwritten.
            const int above = row[j];
            const bool same = a[i - 1].toCaseFolded() == b[j - 1].toCaseFolded();
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// "pn07" as the catalogue spells indexes: no leading zeros.
QString withoutLeadingZeros(QStringView typed) {
    // Removes zeros that follow a non-digit or the start and still have a digit after them.
    // "CAIN3_017" becomes "CAIN3_17", "PN10" stays because its zero follows a digit, and "PN00"
    // becomes "PN0", so a plain index 0 survives.
    static const QRegularExpression leadingZeros(QStringLiteral("(?<![0-9])0+(?=[0-9])"));
    return typed.toString().remove(leadingZeros);
}

// What the field of a family takes, as a technician would put it.
QString admittedCharacters(settings::FamilyId family) {
    switch (family) {
        case settings::FamilyId::PN:
            return trEnglish("trq61ctl", "digits and +");
        case settings::FamilyId::DTMF_O:
            return trEnglish("trq61ctl", "digits, * and #");
        case settings::FamilyId::SMS_IN:
        case settings::FamilyId::SMS_O:
            return trEnglish("trq61ctl",
                             "printable ASCII: letters without diacritics, digits, blanks "
                             "and punctuation");
        case settings::FamilyId::Password:
            return trEnglish("trq61ctl", "characters of code page 1250");
        // Every family without a case above is described as taking digits, so a new family with
        // other characters needs its own case.
        default:
            return trEnglish("trq61ctl", "digits");
    }
}

// Gives an empty text for TooLong and None. parseAssignments calls it for flags and numbers; text
// settings get typingWarning instead.
QString refusalText(SettingId id, const QString& text, const settings::EnteredValue& entered) {
    const QString& name = catalogue::name(id);
    const settings::Family& family = *catalogue::locate(id).family;
    switch (entered.refusal) {
        case Refusal::Character:
            return trEnglish("trq61ctl", "%1 cannot hold %2: it takes %3.")
                .arg(name, config::namedCharacter(entered.character),
                     admittedCharacters(family.id));
        case Refusal::NotNumber:
        case Refusal::OutOfRange:
            // The typed text is put in last: with chained arg calls, a "%2" inside it would
            // otherwise be taken for a place still to fill.
            return trEnglish("trq61ctl", "%1 takes a whole number from %2 to %3, not \"%4\".")
                .arg(name)
                .arg(family.minimum)
                .arg(family.maximum)
                .arg(text);
        case Refusal::NotFlag:
            return trEnglish("trq61ctl", "%1 takes 1 (ticked) or 0 (not ticked), not \"%2\".")
                .arg(name, text);
        case Refusal::TooLong:
        case Refusal::None:
            break;
    }
    return {};
}

// A text goes into its setting whole, as from a file or the device: only a character that no
// text setting can hold keeps it out.
std::optional<QChar> characterNoTextHolds(QStringView text) {
    for (const QChar character : text) {
        // The zero character is tested by itself, apart from the code page lookup. The first
        // offending character is returned, so that the message can name it.
        if (character == QChar(u'\0') || !settings::cp1250::codeOf(character)) return character;
    }
    return std::nullopt;
}

// Why the window would not have let a person type an admitted text into the field.
QString typingWarning(SettingId id, const QString& text, const settings::EnteredValue& entered) {
    // To be called for a refused text that is stored all the same. Any refusal other than TooLong
    // is worded as a character the field does not take. The setting keeps an overlong text whole;
    // the limit applies when it is written to the device.
    const QString& name = catalogue::name(id);
    const settings::Family& family = *catalogue::locate(id).family;
    if (entered.refusal == Refusal::TooLong) {
        return trEnglish("trq61ctl",
                         "Warning: %1 is given %2 characters; its field takes %3, and a "
                         "write sends the first %3.")
            .arg(name)
            .arg(text.size())
            .arg(family.maxLength);
    }
    return trEnglish("trq61ctl",
                     "Warning: %1 is given %2, which its field's keys do not let a person "
                     "type (they take %3).")
        .arg(name, config::namedCharacter(entered.character), admittedCharacters(family.id));
}

}  // namespace

// Sorts matches into three ranks: 0 for the same name apart from letter case and leading zeros, or
// the name used in the configuration file; 1 for a name that begins with or contains the typed
// text; 2 for a few edits. Just the best rank found is offered, up to five names. "pn07" becomes
// "pn7" and matches PN7 at rank 0, so looser matches are not listed. The result is empty when
// nothing is near.
QStringList nearestNames(QStringView typed) {
    struct Candidate {
        int rank;
        int edits;
        SettingId id;
        bool operator<(const Candidate& other) const {
            return std::tie(rank, edits, id) < std::tie(other.rank, other.edits, other.id);
        }
    };
    const QString plain = withoutLeadingZeros(typed);
    // One edit is allowed for every three typed characters, up to two: 2 characters allow 0, 4
    // allow 1, and 6 or more allow 2. Otherwise a very short name would be close to nearly
    // everything.
    const int mostEdits = std::min<int>(kMostEdits, static_cast<int>(typed.size()) / 3);
    std::set<Candidate> found;
    for (SettingId id = 0; id < catalogue::settingCount(); ++id) {
        const QString& name = catalogue::name(id);
        if (name.compare(plain, Qt::CaseInsensitive) == 0 ||
            config::configurationKey(id).compare(typed, Qt::CaseInsensitive) == 0) {
            found.insert({0, 0, id});
        } else if ((typed.size() >= 2 && name.startsWith(typed, Qt::CaseInsensitive)) ||
                   (typed.size() >= 3 && name.contains(typed, Qt::CaseInsensitive))) {
            found.insert({1, 0, id});
        } else if (std::abs(plain.size() - name.size()) > mostEdits) {
            // The lengths alone bound the edits from below: a name far longer than every
            // setting's costs no comparison.
            continue;
        } else if (const int edits = editDistance(plain, name); edits <= mostEdits) {
            found.insert({2, edits, id});
        }
    }
    // A name that differs by letter case alone is the one meant; one that begins with the typed
    // name comes before one a few letters away.
    QStringList names;
    for (const Candidate& candidate : found) {
        // The set is ordered by rank, then edits, then id, so its first element has the best rank
        // and the loop can stop at the first worse one.
        if (names.size() == kMostSuggestions || candidate.rank != found.begin()->rank) break;
        names << catalogue::name(candidate.id);
    }
    return names;
}

QString unknownSettingProblem(QStringView typed) {
    const QStringList near = nearestNames(typed);
    const QString problem = trEnglish("trq61ctl", "No setting is named \"%1\".").arg(typed);
    if (near.isEmpty()) {
        return problem + trEnglish("trq61ctl",
                                   " Names are those of the configuration file, such as "
                                   "PN7, CAIN3_17, SMS_IN1_2, Time_O_1, CSpinEditAutoDay, "
                                   "EditPassword.");
    }
    return problem +
           trEnglish("trq61ctl", " Did you mean %1?").arg(near.join(QStringLiteral(", ")));
}

// Unknown names are all reported together, one per line. The ids keep the order of the names, and
// a name given twice yields its id twice.
std::variant<std::vector<SettingId>, QString> namedSettings(const QStringList& names) {
    std::vector<SettingId> ids;
    QStringList problems;
    for (const QString& name : names) {
        if (const auto id = catalogue::find(name)) {
            ids.push_back(*id);
        } else {
            problems << unknownSettingProblem(name);
        }
    }
    if (!problems.isEmpty()) return problems.join(u'\n');
    return ids;
}

// An argument passes through the name, the password rule, the check for repeats and then its
// value; the first failure adds one problem and moves on to the next argument. A single problem
// anywhere discards all assignments, so a command with one mistake changes nothing.
std::variant<std::vector<Assignment>, QString> parseAssignments(const QStringList& arguments) {
    std::vector<Assignment> assignments;
    std::set<SettingId> named;
    QStringList problems;
    for (const QString& argument : arguments) {
        // The first equals sign divides the argument, so a text may contain more of them:
        // "SMS_IN1_2=a=b" gives the text "a=b". "PN7=" gives an empty text.
        const qsizetype equals = argument.indexOf(u'=');
        if (equals < 0) {
            problems << trEnglish("trq61ctl", "\"%1\" is no NAME=VALUE.").arg(argument);
            continue;
        }
        const QString name = argument.left(equals);
        const auto id = catalogue::find(name);
        if (!id) {
            problems << unknownSettingProblem(name);
            continue;
        }
        // Every other way in keeps the access password off the command line, which any user
        // of the machine can read in the process list.
        if (catalogue::locate(*id).family->id == settings::FamilyId::Password) {
            problems << trEnglish("trq61ctl",
                                  "set takes no EditPassword: the command line shows in the "
                                  "process list. Put PWD=... in a file of its own and give "
                                  "it to write --only.");
            continue;
        }
        // The id is recorded before the value is judged, so a second mention is reported as a
        // repeat even when the first value was refused.
        if (!named.insert(*id).second) {
            problems << trEnglish("trq61ctl", "%1 is given more than once.").arg(name);
            continue;
        }
        QString text = config::iniText(QStringView(argument).sliced(equals + 1));
        // A telephone number is brought into its stored form first, and that form, not the typed
        // one, is what the field check below sees.
        if (catalogue::locate(*id).family->id == settings::FamilyId::PN) {
            settings::TelephoneNumber number = settings::storedTelephoneNumber(text);
            if (!number.accepted()) {
                problems << config::telephoneNumberRefusal(name, *number.refused);
                continue;
            }
            text = std::move(number.number);
        }
        settings::EnteredValue entered = settings::enteredValue(*id, text);
        if (entered.value) {
            assignments.push_back({*id, *std::move(entered.value), {}});
            continue;
        }
        // From here on the value was refused by the field. For a flag or a number that is final,
        // as there is no value to store; a text gets a second, wider test.
        const settings::Kind kind = catalogue::locate(*id).family->kind;
        if (kind == settings::Kind::Flag || kind == settings::Kind::Number) {
            problems << refusalText(*id, text, entered);
            continue;
        }
        if (const auto character = characterNoTextHolds(text)) {
            problems << trEnglish("trq61ctl",
                                  "%1 cannot hold %2: no text setting holds a zero byte or "
                                  "a character that code page 1250 lacks.")
                            .arg(name, config::namedCharacter(*character));
            continue;
        }
        // Stored in full although the field's own rules refuse it; the warning travels with the
        // assignment for the caller to print.
        assignments.push_back({*id, text, typingWarning(*id, text, entered)});
    }
    if (!problems.isEmpty()) return problems.join(u'\n');
    return assignments;
}

// Each change ends with its own line break, while the sentence for no change has none, so a caller
// that prints the result must allow for both.
QString changesText(const std::vector<Difference>& changes) {
    if (changes.empty())
        return trEnglish("trq61ctl", "No change: the TRQ61-7N holds these values.");
    QString text;
    for (const Difference& change : changes) {
        text +=
            change.name + QStringLiteral(": ") + valuesText(change, QStringLiteral(" → ")) + u'\n';
    }
    return text;
}

// No changes give an empty array, not null.
QJsonArray changesJson(const std::vector<Difference>& changes) {
    QJsonArray list;
    for (const Difference& change : changes) {
        list.append(QJsonObject{{QStringLiteral("name"), change.name},
                                {QStringLiteral("old"), firstJson(change)},
                                {QStringLiteral("new"), secondJson(change)}});
    }
    return list;
}

}  // namespace trq::cli
