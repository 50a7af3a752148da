// The same look-ups as profile_probe.exe, through our reader, in the same form: for each file
// "F <encoding> <refused> <type check>", then for each look-up "-" or "=" and the value's code
// page 1250 bytes in hexadecimal.
// With --write LIST OUT it writes a configuration instead: the settings after New, with the
// texts that LIST names in lines "T <setting> <text>" (both in hexadecimal), as a Save does.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>

#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "config/InputFile.h"
#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"

namespace {

using trq::config::IniReader;
using trq::config::ProfileText;

// No code page 1250 byte decodes to this, so a look-up that gives it found nothing.
const QString kMissing = QString(QChar(0xFFFF));

const char* encodingName(ProfileText::Encoding encoding) {
    switch (encoding) {
        case ProfileText::Encoding::CodePage1250:
            return "cp1250";
        case ProfileText::Encoding::MarkedUnicode:
            return "marked";
        case ProfileText::Encoding::UnmarkedUtf8:
            return "unmarked-utf8";
    }
    return "?";
}

QString fromHex(QByteArrayView hex) {
    return trq::settings::cp1250::decode(QByteArray::fromHex(hex.toByteArray()));
}

int writeConfiguration(QFile& list, const char* outputPath) {
    trq::settings::SettingsStore settings;
    trq::settings::applyInitial(settings, trq::settings::catalogue::Phase::AfterNew);
    for (QByteArray line = list.readLine(); !line.isEmpty(); line = list.readLine()) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        const auto id = trq::settings::catalogue::find(fromHex(parts.value(1)));
        if (parts.value(0) != "T" || !id) {
            std::fprintf(stderr, "profile_lookups: no text setting: %s", line.constData());
            return 2;
        }
        settings.setText(*id, fromHex(parts.value(2)));
    }
    QFile output(QString::fromLocal8Bit(outputPath));
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(trq::config::configurationBytes(settings)) < 0) {
        std::fprintf(stderr, "profile_lookups: cannot write %s\n", outputPath);
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool writing = argc == 4 && QByteArrayView(argv[1]) == "--write";
    QFile list(QString::fromLocal8Bit(argc == 2 || writing ? argv[argc - (writing ? 2 : 1)] : ""));
    if ((argc != 2 && !writing) || !list.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "usage: profile_lookups LIST | --write LIST OUT\n");
        return 2;
    }
    if (writing) return writeConfiguration(list, argv[3]);
    IniReader file;
    for (QByteArray line = list.readLine(); !line.isEmpty(); line = list.readLine()) {
        line = line.trimmed();
        if (line.startsWith("F ")) {
            const auto input = trq::config::readInputFile(
                QString::fromLocal8Bit(QByteArray::fromHex(line.sliced(2))));
            file = IniReader(input.content);
            std::printf("F %s %d %d\n", encodingName(file.encoding()), file.problem() ? 1 : 0,
                        trq::config::hasConfigurationType(file) ? 1 : 0);
            continue;
        }
        const QList<QByteArray> parts = line.split(' ');
        const QString value =
            file.readText(fromHex(parts.value(1)), fromHex(parts.value(2)), kMissing);
        if (value == kMissing) {
            std::puts("-");
            continue;
        }
        // Every character of a text that the reader takes is one of the code page.
        std::printf("=%s\n",
                    trq::settings::cp1250::encode(value).value_or("?").toHex().constData());
    }
    return 0;
}
