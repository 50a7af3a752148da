/*
 * Judges an edit of a field after it has happened, by comparing the text before and after.
 * admitEdit finds the one stretch that changed and passes it through admitted, which filters it
 * and cuts it to the room left; then it rebuilds the text and moves the cursor to match. No state
 * is kept between calls.
 */
#include "app/editor/FieldTyping.h"

#include <algorithm>

namespace trq::app::editor {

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
    // Stopping at the shorter length keeps prefix and suffix from overlapping: "11" turned into
    // "111" gives prefix 2, suffix 0 and one inserted "1".
    while (prefix + suffix < shorter &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const QStringView inserted = after.sliced(prefix, after.size() - prefix - suffix);
    if (inserted.isEmpty()) return FieldEdit{after.toString(), cursor};

    const qsizetype untouched = after.size() - inserted.size();
    const QString kept = admitted(filter, inserted, static_cast<int>(maxLength - untouched));
    if (kept.isEmpty()) return std::nullopt;

    const qsizetype insertionEnd = prefix + inserted.size();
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
