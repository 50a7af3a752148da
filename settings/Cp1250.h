#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Every conversion between program text and the bytes of the link and the files goes through
// here. Code page 1250 maps all 256 bytes to distinct characters, so bytes -> text -> bytes is
// exact; only text -> bytes can fail, for a character the device cannot store.
namespace trq::settings::cp1250 {

QString decode(QByteArrayView bytes);

// nullopt when the text holds a character that code page 1250 lacks.
std::optional<QByteArray> encode(QStringView text);

bool canEncode(QStringView text);

// True when every character is one that code page 1250 defines: not the stand-in of the five
// bytes it leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98), which decode as U+0081 and so on,
// so that a device's text passes through whole.
bool definesAll(QStringView text);

// The one-byte code of a character, or nullopt when code page 1250 lacks it.
std::optional<quint8> codeOf(QChar character);

}  // namespace trq::settings::cp1250
