// Any bytes as an INI file. Every key line under the first head of its section is found (unless
// a line of its name without "=" comes first), its value is at most kValueLength characters, a
// second reading of the same bytes gives the same answers, names are found in any letter case,
// and the value written back with iniValue reads as the same text.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/IniReader.h"
#include "config/ProfileText.h"
#include "settings/Cp1250.h"
#include "tests/fuzz/Require.h"
#include "tests/fuzz/WrittenProfile.h"

namespace {

using trq::config::IniReader;
using trq::fuzz::require;

// No code page 1250 byte decodes to this, so a look-up that gives it found nothing.
const QString kMissing = QString(QChar(0xFFFF));
constexpr int kMostProbes = 32;

struct Probe {
    QString section;
    QString key;
};

// Space, tab, vertical tab, form feed and Ctrl-Z, as the Windows reader takes them.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == QChar(0x1A);
}

QStringView trimmedBlanks(QStringView text) {
    while (!text.isEmpty() && isBlank(text.front())) text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back())) text.chop(1);
    return text;
}

// A name ends at its first NUL.
QString name(QStringView text) {
    return trimmedBlanks(text).split(QChar(u'\0')).front().toString();
}

// Each UTF-16 unit on its own, as a name is compared.
QString folded(const QString& name) {
    QString result = name;
    for (QChar& c : result) c = c.toCaseFolded();
    return result;
}

// Only A-Z and a-z change, so the name keeps its length and every other character.
QString swappedAsciiCase(const QString& name) {
    QString result = name;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(u - u'a' + u'A');
        else if (u >= u'A' && u <= u'Z')
            c = QChar(u - u'A' + u'a');
    }
    return result;
}

// The key lines that lie under the first head of a section name, found by the plain line
// structure of the format: lines end at CR or LF, a head begins with "[" and ends at its last
// "]", a key line has an "=", and a line without one hides the later lines of its key.
std::vector<Probe> probes(const QString& text) {
    std::vector<Probe> found;
    std::vector<QString> headsSeen;
    std::vector<QString> keysSeen;
    QString section;
    bool reading = false;
    for (const QStringView raw : QStringView(text).tokenize(u'\n')) {
        for (const QStringView part : raw.tokenize(u'\r')) {
            const QStringView line = trimmedBlanks(part);
            if (line.startsWith(u'[') && line.contains(u']')) {
                section = name(line.sliced(1, line.lastIndexOf(u']') - 1));
                const QString head = folded(section);
                reading = std::find(headsSeen.begin(), headsSeen.end(), head) == headsSeen.end();
                headsSeen.push_back(head);
                keysSeen.clear();
                continue;
            }
            if (!reading || line.isEmpty()) continue;
            const qsizetype equals = line.indexOf(u'=');
            const QString key = name(equals < 0 ? line : line.first(equals));
            const bool first =
                std::find(keysSeen.begin(), keysSeen.end(), folded(key)) == keysSeen.end();
            keysSeen.push_back(folded(key));
            if (!first || equals < 0) continue;
            found.push_back({section, key});
            if (found.size() == kMostProbes) return found;
        }
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const IniReader file(bytes);
    const IniReader again(bytes);
    QStringList values;
    for (const Probe& probe : probes(trq::config::profileText(bytes).text)) {
        const IniReader::Section section = file.section(probe.section);
        const QString value = section.readText(probe.key, kMissing);
        require(value != kMissing, "a key line under the first head of its section is found",
                probe.section + u'/' + probe.key);
        require(value.size() <= IniReader::kValueLength, "a value is at most 2,047 characters");
        require(again.readText(probe.section, probe.key, kMissing) == value,
                "reading the same bytes again gives the same value");
        require(file.section(swappedAsciiCase(probe.section))
                        .readText(swappedAsciiCase(probe.key), kMissing) == value,
                "names are found in any letter case");

        const qint32 one = section.readInteger(probe.key, 1);
        const qint32 two = section.readInteger(probe.key, 2);
        require(one == two || (one == 1 && two == 2), "a number does not depend on the default");
        require(section.readFlag(probe.key, true) == (one != 0),
                "a flag is a number that is not 0");

        values.append(value);
    }

    QString written = QStringLiteral("[S]\r\n");
    for (qsizetype at = 0; at < values.size(); ++at) {
        written += u'K' + QString::number(at) + u'=' + trq::config::iniValue(values[at]) +
                   QStringLiteral("\r\n");
    }
    const QByteArray rewrittenBytes = trq::settings::cp1250::encode(written).value();
    if (trq::fuzz::readAsUtf8(rewrittenBytes)) return 0;
    const IniReader rewritten(rewrittenBytes);
    for (qsizetype at = 0; at < values.size(); ++at) {
        const QString& value = values[at];
        require(rewritten.readText(u"S", u'K' + QString::number(at), kMissing) ==
                    (trq::fuzz::readsBackShort(value) ? value.chopped(1) : value),
                "a value written with iniValue reads back the same", value);
    }
    return 0;
}
