/*
 * Decides which characters a setting field takes, by the code page 1250 byte of each. keyFilterOf
 * picks the filter for a family, keeps applies it to one character, admitted to a run of them, and
 * admitEdit to the part of a field that an edit inserted. Nothing is remembered between calls.
 */
#include "app/editor/KeyFilters.h"

#include <algorithm>

#include "settings/Cp1250.h"

namespace trq::app::editor {

using settings::FamilyId;

namespace {
constexpr qint8 kBackspace = 8;
constexpr qint8 kFirstPrintable = 32;

bool isDigit(qint8 code) { return code >= '0' && code <= '9'; }
}  // namespace

bool OnlyNumbers(qint8 code) { return isDigit(code) || code == kBackspace || code == '+'; }

bool OnlyDTMF(qint8 code) {
    return isDigit(code) || code == kBackspace || code == '*' || code == '#';
}

bool OnlyDigit(qint8 code) { return isDigit(code) || code == kBackspace; }

// Bytes from 128 up arrive negative and are refused along with the control characters: 0xE8 is
// -24, below 32. Backspace is the one code below 32 that passes.
bool OnlyText(qint8 code) { return !(code < kFirstPrintable && code != kBackspace); }

bool AnyCharacter(qint8) { return true; }

KeyFilter keyFilterOf(FamilyId family) {
    switch (family) {
        case FamilyId::PN:
            return OnlyNumbers;
        case FamilyId::DTMF_O:
            return OnlyDTMF;
        case FamilyId::Time_IN:
        case FamilyId::Time_O:
        case FamilyId::AutoDay:
        case FamilyId::AutoHour:
            return OnlyDigit;
        case FamilyId::SMS_IN:
        case FamilyId::SMS_O:
            return OnlyText;
        case FamilyId::Password:
            return AnyCharacter;
        default:
            return nullptr;
    }
}

// The filter is called without a null check, so the nullptr that keyFilterOf gives for some
// families must not be passed on to here.
bool keeps(KeyFilter filter, QChar character) {
    const auto code = settings::cp1250::codeOf(character);
    return code && filter(static_cast<qint8>(*code));
}

QString admitted(KeyFilter filter, QStringView typed, int room) {
    QString kept;
    for (const QChar character : typed) {
        if (kept.size() >= room) break;
        if (keeps(filter, character)) kept += character;
    }
    return kept;
}

std::optional<FieldEdit> admitEdit(KeyFilter filter, int maxLength, QStringView before,
                                   QStringView after, int cursor) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (prefix + suffix < shorter &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const QStringView inserted = after.sliced(prefix, after.size() - prefix - suffix);
    if (inserted.isEmpty()) return FieldEdit{after.toString(), cursor};

    // With a limit of 5 and 4 untouched characters, one inserted character fits.
    const qsizetype untouched = after.size() - inserted.size();
    const QString kept = admitted(filter, inserted, static_cast<int>(maxLength - untouched));
    if (kept.isEmpty()) return std::nullopt;

    const qsizetype insertionEnd = prefix + inserted.size();
    // Refused characters pull the cursor back: "12" edited to "1a52" under OnlyDigit, cursor at 3,
    // keeps "5", so the cursor goes to 2 in "152".
    if (cursor >= insertionEnd) {
        cursor -= static_cast<int>(inserted.size() - kept.size());
    } else if (cursor > prefix) {
        cursor = static_cast<int>(prefix + kept.size());
    }
    QString text = after.first(prefix).toString();
    text += kept;
    text += after.last(suffix);
    return FieldEdit{text, cursor};
}

}  // namespace trq::app::editor
