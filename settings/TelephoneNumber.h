#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

// The one spelling in which a telephone number reaches the device. The device keeps four bits a
// character: the digits, "+" and the four codes that read back as "<", "=", ">" and "?". Any
// other character would be stored as another digit or end the number, so the communicator would
// call a number nobody gave. Blanks and dashes, with which people write numbers for people, are
// dropped; every other character is refused. (A number longer than the 15 characters a write
// sends is the field's length rule, told where it applies.)
namespace trq::settings {

struct TelephoneNumber {
    QString number;                // the number as it is stored, when it is not refused
    std::optional<QChar> refused;  // the first character that no number holds
    bool respelt = false;          // blanks or dashes were dropped

    bool accepted() const { return !refused.has_value(); }
};

// Blanks (the space and the no-break space) and dashes (hyphen-minus and the en dash).
bool isNumberSeparator(QChar character);

// `text` in the stored spelling, or why no telephone number can hold it.
TelephoneNumber storedTelephoneNumber(QStringView text);

}  // namespace trq::settings
