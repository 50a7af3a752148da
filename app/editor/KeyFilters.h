#pragma once

#include <QString>
#include <limits>
#include <optional>

#include "settings/SettingsCatalogue.h"

// What the user may type or paste into the setting fields. The device stores code page 1250
// bytes, so a character is judged by its byte; the filters compare that byte as a signed number,
// which puts the codes 128 to 255 below every printable ASCII character.
namespace trq::app::editor {

// True keeps the typed character whose code page 1250 byte is `code`.
using KeyFilter = bool (*)(qint8 code);

bool OnlyNumbers(qint8 code);   // telephone numbers
bool OnlyDTMF(qint8 code);      // DTMF codes
bool OnlyDigit(qint8 code);     // number fields
bool OnlyText(qint8 code);      // SMS texts
bool AnyCharacter(qint8 code);  // the access password: only the code page limits it

// The filter of a family's fields; nullptr for the check boxes.
KeyFilter keyFilterOf(settings::FamilyId family);

// A character that code page 1250 lacks is never kept, whatever the filter.
bool keeps(KeyFilter filter, QChar character);

// What of `typed` reaches a field that has room for `room` more characters: the kept characters
// in their order, cut to the room.
QString admitted(KeyFilter filter, QStringView typed, int room);

// A text field takes no more typing once it holds this many characters or more.
inline constexpr int kUnlimitedLength = std::numeric_limits<int>::max();

struct FieldEdit {
    QString text;
    int cursor;
};

// An edit of a single-line field turned `before` into `after`, the cursor now at `cursor`. Only
// what the edit inserted is judged, as typed text; the characters the field held before stay as
// they are, even those no filter would let in (they came from a file or the device). nullopt
// when the edit inserted characters and none of them is admitted: the field keeps `before`.
std::optional<FieldEdit> admitEdit(KeyFilter filter, int maxLength, QStringView before,
                                   QStringView after, int cursor);

}  // namespace trq::app::editor
