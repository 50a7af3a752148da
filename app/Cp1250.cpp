/*
 * Converts between QString and windows-1250 bytes, with a codec object of its own for each call,
 * and reports text the code page cannot hold as nullopt.
 */
#include "app/Cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace trq::app::cp1250 {

namespace {
constexpr const char kCodecName[] = "windows-1250";
}

QString decode(QByteArrayView bytes) {
    QStringDecoder decoder(kCodecName);
    return decoder.decode(bytes);
}

std::optional<QByteArray> encode(QStringView text) {
    // A fresh encoder per conversion: hasError() is sticky and resetState() does not clear it.
    QStringEncoder encoder(kCodecName);
    // encode() returns a lazy proxy: naming QByteArray as the type runs the conversion here,
    // before hasError() is asked.
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) return std::nullopt;
    return bytes;
}

bool canEncode(QStringView text) { return encode(text).has_value(); }

std::optional<quint8> codeOf(QChar character) {
    const auto bytes = encode(QStringView(&character, 1));
    if (!bytes || bytes->size() != 1) return std::nullopt;
    return static_cast<quint8>(bytes->at(0));
}

}  // namespace trq::app::cp1250
