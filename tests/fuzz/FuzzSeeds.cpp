// `fuzz_seeds FOLDER`: the seed corpora and dictionaries of the fuzzers, made by the engine
// itself, so nothing binary is kept in the sources:
//   FOLDER/configuration/   files as Save writes them: start values, after New, a sample device,
//                           and its texts and numbers alone (small, so mutations reach them)
//   FOLDER/read_blocks/     block frames: a read of the sample device, and the blocks of a write
//                           as a read gives them back
//   FOLDER/configuration.dict, FOLDER/read_blocks.dict   libFuzzer dictionaries
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "config/ConfigFile.h"
#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "sim/MemoryImage.h"
#include "transfer/BlockFrame.h"
#include "transfer/MemoryMap.h"
#include "transfer/WriteFrames.h"

namespace {

using namespace trq;
using transfer::BlockFrame;

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) return true;
    std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

QByteArray framesBytes(const std::vector<BlockFrame>& frames) {
    QByteArray bytes;
    for (const BlockFrame& frame : frames) {
        bytes.append(reinterpret_cast<const char*>(frame.bytes.data()), transfer::kFrameSize);
    }
    return bytes;
}

// One dictionary entry in libFuzzer's syntax: printable bytes as they are, the rest escaped.
QByteArray dictionaryEntry(QByteArrayView token) {
    QByteArray entry = "\"";
    for (const char byte : token) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '"' || byte == '\\') {
            entry += '\\';
            entry += byte;
        } else if (code >= 0x20 && code < 0x7F) {
            entry += byte;
        } else {
            entry += QByteArray("\\x") + QByteArray::number(code, 16).rightJustified(2, '0');
        }
    }
    return entry + "\"\n";
}

QByteArray dictionary(const QList<QByteArray>& tokens) {
    QByteArray text;
    for (const QByteArray& token : tokens) text += dictionaryEntry(token);
    return text;
}

// Line ends, the marks that reading treats apart, number prefixes and the keys not named after
// their setting.
constexpr const char* kConfigurationTokens[] = {"\r\n", "\r", "\n", "=", "\"",   "'",   " ",  "\t",
                                                "0x",   "$",  "-",  "_", "PWD=", "DA=", "HA="};

QByteArray configurationDictionary(settings::Settings& settings) {
    QList<QByteArray> tokens(std::begin(kConfigurationTokens), std::end(kConfigurationTokens));
    tokens.append(QByteArray("Type=") + config::kConfigurationType);
    for (const QString& line : config::configurationLines(settings)) {
        if (line.startsWith(u'[')) tokens.append(line.toLatin1());
    }
    for (const settings::Family& family : settings::catalogue::families())
        tokens.append(family.prefix);
    return dictionary(tokens);
}

QByteArray blocksDictionary() {
    QList<QByteArray> tokens;
    for (const transfer::Region& region : transfer::regions()) {
        tokens.append(
            QByteArray(reinterpret_cast<const char*>(BlockFrame::at(region.first).bytes.data()),
                       transfer::kAddressBytes));
    }
    return dictionary(tokens);
}

// The sections that hold texts and numbers; a file without the others is still a configuration.
QByteArray textsAndNumbers(settings::Settings& settings) {
    const QStringList kept{QStringLiteral("[GENERAL]"), QStringLiteral("[SMS]"),
                           QStringLiteral("[DTMF]"), QStringLiteral("[Timers]")};
    QString text;
    bool keeping = false;
    for (const QString& line : config::configurationLines(settings)) {
        if (line.startsWith(u'[')) keeping = kept.contains(line);
        if (keeping) text += line + QStringLiteral("\r\n");
    }
    return settings::cp1250::encode(text).value_or(QByteArray());
}

std::vector<BlockFrame> imageAsRead(const QByteArray& image) {
    std::vector<BlockFrame> frames;
    for (int address = 0; address < transfer::kImageSize; address += transfer::kBlockSize) {
        BlockFrame frame = BlockFrame::at(static_cast<quint16>(address));
        const auto block = sim::blockAt(image, static_cast<quint16>(address));
        std::copy(block.begin(), block.end(), frame.data().begin());
        frames.push_back(frame);
    }
    return frames;
}

std::vector<BlockFrame> writeAsReadBack(settings::Settings& settings) {
    std::vector<BlockFrame> frames = transfer::buildWriteFrames(settings);
    for (BlockFrame& frame : frames) {
        BlockFrame moved = BlockFrame::at(transfer::readAddressOfWrittenBlock(frame.address()));
        std::copy(frame.data().begin(), frame.data().end(), moved.data().begin());
        frame = moved;
    }
    return frames;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("configuration")) ||
        !folder.mkpath(QStringLiteral("read_blocks"))) {
        std::fprintf(stderr, "Cannot create the folders in %s\n", argv[1]);
        return 1;
    }
    const auto path = [&folder](const char* name) { return folder.filePath(QLatin1String(name)); };

    settings::SettingsStore atStart;
    settings::SettingsStore afterNew;
    settings::applyInitial(afterNew, settings::catalogue::Phase::AfterNew);
    settings::SettingsStore sample;
    sim::fillSampleSettings(sample);

    const bool written =
        writeFile(path("configuration/start.cfg"), config::configurationBytes(atStart)) &&
        writeFile(path("configuration/new.cfg"), config::configurationBytes(afterNew)) &&
        writeFile(path("configuration/sample.cfg"), config::configurationBytes(sample)) &&
        writeFile(path("configuration/sample-texts.cfg"), textsAndNumbers(sample)) &&
        writeFile(path("read_blocks/sample-image.frames"),
                  framesBytes(imageAsRead(sim::sampleImage(QDateTime::currentDateTime())))) &&
        writeFile(path("read_blocks/sample-write.frames"), framesBytes(writeAsReadBack(sample))) &&
        writeFile(path("configuration.dict"), configurationDictionary(atStart)) &&
        writeFile(path("read_blocks.dict"), blocksDictionary());
    return written ? 0 : 1;
}
