#pragma once

#include <QString>
#include <limits>
#include <optional>

#include "settings/KeyFilters.h"

// The typing of the setting fields: the filters themselves are the settings' own rules.
namespace trq::app::editor {

using settings::AnyCharacter;
using settings::keeps;
using settings::KeyFilter;
using settings::keyFilterOf;
using settings::OnlyDigit;
using settings::OnlyDTMF;
using settings::OnlyNumbers;
using settings::OnlyText;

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
