#pragma once

#include <QByteArrayView>
#include <QString>

#include "config/IniReader.h"

namespace trq::fuzz {

// What a written value cannot carry back whole, as the Windows profile reader reads it too.

// A text of the full value length written in quotation marks without escapes loses its last
// character in the reader's buffer.
inline bool readsBackShort(const QString& text) {
    const QString value = config::iniValue(text);
    return text.size() == config::IniReader::kValueLength && value.startsWith(u'"') &&
           !value.contains(u'\\');
}

// Code page 1250 bytes that happen to be UTF-8 of code page 1250 characters are read as UTF-8.
inline bool readAsUtf8(QByteArrayView written) {
    return config::IniReader(written).encoding() == config::ProfileText::Encoding::UnmarkedUtf8;
}

}  // namespace trq::fuzz
