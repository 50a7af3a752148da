/*
 * Filters a text character by character, dropping separators and stopping at the first character
 * that would not survive packing.
 */
#include "settings/TelephoneNumber.h"

namespace trq::settings {

namespace {

// The characters whose code, taken modulo 16 as the device packs it, unpacks to themselves.
bool packsFaithfully(QChar character) {
    const char16_t code = character.unicode();
    // Modulo 16, '+' (0x2B) gives 11 and '<' to '?' give 12 to 15; ';' (0x3B) would also give 11,
    // so it is refused.
    return (code >= u'0' && code <= u'9') || code == u'+' || (code >= u'<' && code <= u'?');
}

}  // namespace

bool isNumberSeparator(QChar character) {
    switch (character.unicode()) {
        case u' ':
        case u'\u00A0':
        case u'-':
        case u'\u2013':
            return true;
        default:
            return false;
    }
}

TelephoneNumber storedTelephoneNumber(QStringView text) {
    TelephoneNumber result;
    result.number.reserve(text.size());
    for (const QChar character : text) {
        if (isNumberSeparator(character)) {
            result.respelt = true;
        } else if (packsFaithfully(character)) {
            result.number += character;
        } else {
            // The number keeps what came before: "12a3" leaves "12" with 'a' refused.
            result.refused = character;
            return result;
        }
    }
    return result;
}

}  // namespace trq::settings
