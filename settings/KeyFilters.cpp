/*
 * Decides which characters a setting's field accepts and turns a whole text into a typed value or
 * a reason for refusing it. enteredValue finds the setting's family in the catalogue, passes each
 * character through keeps with the family's filter, and only then checks the length or the range.
 */
#include "settings/KeyFilters.h"

#include "settings/Cp1250.h"
#include "settings/NumberField.h"

namespace trq::settings {

namespace {
constexpr qint8 kBackspace = 8;
constexpr qint8 kFirstPrintable = 32;

bool isDigit(qint8 code) { return code >= '0' && code <= '9'; }

EnteredValue refused(Refusal refusal, QChar character = {}) {
    return EnteredValue{std::nullopt, refusal, character};
}

EnteredValue admitted(Value value) { return EnteredValue{std::move(value), Refusal::None, {}}; }

}  // namespace

bool OnlyNumbers(qint8 code) { return isDigit(code) || code == kBackspace || code == '+'; }

bool OnlyDTMF(qint8 code) {
    return isDigit(code) || code == kBackspace || code == '*' || code == '#';
}

bool OnlyDigit(qint8 code) { return isDigit(code) || code == kBackspace; }

// Codes from 128 up are negative here, so they fail along with the control characters: 0xE1
// arrives as -31, below 32. What passes is 32 to 127, and backspace.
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

bool keeps(KeyFilter filter, QChar character) {
    const auto code = cp1250::codeOf(character);
    return code && *code != 0 && *code != kBackspace && filter(static_cast<qint8>(*code));
}

EnteredValue enteredValue(SettingId id, QStringView text) {
    const Family& family = *catalogue::locate(id).family;
    // Flags have to return before the loop: their filter is nullptr, and keeps calls the filter
    // without testing it.
    if (family.kind == Kind::Flag) {
        if (text == u"1") return admitted(true);
        if (text == u"0") return admitted(false);
        return refused(Refusal::NotFlag);
    }
    const KeyFilter filter = keyFilterOf(family.id);
    for (const QChar character : text) {
        if (!keeps(filter, character)) return refused(Refusal::Character, character);
    }
    if (family.kind != Kind::Number) {
        // Each character kept so far has a one-byte code, so this size is also the length in
        // bytes. An empty text is admitted.
        if (text.size() > family.maxLength) return refused(Refusal::TooLong);
        return admitted(text.toString());
    }
    if (text.isEmpty()) return refused(Refusal::NotNumber);
    // In a field from 0 to 23, "24" is OutOfRange and "007" is admitted as 7; "-1" has already
    // failed in the loop, at its minus sign.
    int number = 0;
    // Digits alone that overflow 32 bits lie beyond every maximum.
    if (!NumberField::parse(text.toString(), &number) || number < family.minimum ||
        number > family.maximum) {
        return refused(Refusal::OutOfRange);
    }
    return admitted(number);
}

}  // namespace trq::settings
