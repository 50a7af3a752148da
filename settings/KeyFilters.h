#pragma once

#include <QChar>
#include <QString>
#include <optional>

#include "settings/SettingsCatalogue.h"

// What may be typed into the setting fields, shared by the editor and trq61ctl set. The device
// stores code page 1250 bytes, so a character is judged by its byte; the filters compare that
// byte as a signed number, which puts the codes 128 to 255 below every printable ASCII character.
namespace trq::settings {

// True keeps the typed character whose code page 1250 byte is `code`.
using KeyFilter = bool (*)(qint8 code);

bool OnlyNumbers(qint8 code);   // telephone numbers
bool OnlyDTMF(qint8 code);      // DTMF codes
bool OnlyDigit(qint8 code);     // number fields
bool OnlyText(qint8 code);      // SMS texts
bool AnyCharacter(qint8 code);  // the access password: only the code page limits it

// The filter of a family's fields; nullptr for the check boxes.
KeyFilter keyFilterOf(FamilyId family);

// Whether `character` may become part of the field's text, typed, pasted or given whole: the
// filter's verdict on its byte. A character that code page 1250 lacks is never kept, whatever
// the filter; nor is backspace, which the filters let through as the key that deletes, nor a
// zero byte, which would end the text in the device.
bool keeps(KeyFilter filter, QChar character);

// Why a value given as text could not have been entered into its setting's field.
enum class Refusal {
    None,
    Character,   // the key filter refuses it (or it is a zero byte, which ends a device text)
    TooLong,     // more characters than the field takes
    NotNumber,   // a number field's value is empty
    OutOfRange,  // beyond the spin field's minimum or maximum
    NotFlag,     // a check box takes 1 or 0
};

struct EnteredValue {
    std::optional<Value> value;  // set when the text is admitted
    Refusal refusal = Refusal::None;
    QChar character;  // the first refused character, for Refusal::Character
};

// The value of `text` for the setting, by the rules of its field in the editor: the key filter's
// characters and the length limit of a text, the digits and the range of a number field; a
// check box as the configuration file writes it, 1 or 0. Nothing is cut or clamped: a value
// beyond a rule is refused.
EnteredValue enteredValue(SettingId id, QStringView text);

}  // namespace trq::settings
