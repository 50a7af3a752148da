/*
 * Holds a spin field's content as text and derives the number from it on demand, so that a typed
 * 40 in a field up to 31 reads as 40 until leave makes it 31.
 */
#include "settings/NumberField.h"

#include <algorithm>

namespace trq::settings {

NumberField::NumberField(int minimum, int maximum, int value)
    : minimum_(minimum), maximum_(maximum) {
    setValue(value);
}

bool NumberField::parse(const QString& text, int* value) {
    bool ok = false;
    const int parsed = text.toInt(&ok, 10);
    if (ok) *value = parsed;
    return ok;
}

int NumberField::value() {
    int parsed = 0;
    if (!parse(text_, &parsed)) {
        text_ = QString::number(minimum_);
        return minimum_;
    }
    return parsed;
}

void NumberField::setValue(qint64 value) {
    text_ = QString::number(std::clamp<qint64>(value, minimum_, maximum_));
}

void NumberField::leave() {
    int parsed = 0;
    if (parse(text_, &parsed)) {
        setValue(parsed);
    } else {
        // Called for its side effect: it replaces the unreadable text with the minimum.
        value();
    }
}

}  // namespace trq::settings
