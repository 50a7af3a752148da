// `fuzz_seeds FOLDER`: the seed corpora and dictionaries of the fuzzers, made by the engine
// itself, so nothing binary is kept in the sources. For each fuzzer fuzz_NAME, FOLDER/NAME/
// holds its seeds and FOLDER/NAME.dict its libFuzzer dictionary:
//   configuration           files as Save writes them: start values, after New, a sample
//                           device, and its texts and numbers alone (small, so mutations reach
//                           them)
//   configuration_reader    those texts and numbers, and two keys of each section
//   ini                     those texts and numbers, and a file of the reading rules' corners
//   read_blocks             block frames: a read of the sample device, and the blocks of a write
//                           as a read gives them back
//   status_frame            status frames of the sample device and of the display's limits
//   event_log               the sample device's memory, and one of unusual event records
//   program_settings        program settings files: none, the usual one, one among others
//   device_commands         what a program sends the simulated device in a login, a read and a
//                           write, and garbage before a pause (the fuzzer's input form)
//   connection              scripts of a device through login, status, a read and a write, and
//                           of a refused password (the fuzzer's input form)
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <map>

#include "config/ConfigFile.h"
#include "device/Protocol.h"
#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "sim/model/MemoryImage.h"
#include "transfer/BlockFrame.h"
#include "transfer/BlockReader.h"
#include "transfer/EventLog.h"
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

// The head and the first two keys of each section: a file that passes the type check and sets
// a few settings of each kind, small enough for quick inputs.
QByteArray twoOfEachSection(settings::Settings& settings) {
    constexpr int kKeysKept = 2;
    QString text;
    int keys = 0;
    for (const QString& line : config::configurationLines(settings)) {
        keys = line.startsWith(u'[') ? 0 : keys + 1;
        if (keys <= kKeysKept) text += line + QStringLiteral("\r\n");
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

// Reading rules at their corners: lines before any head, blanks, both quotation marks, escapes,
// letter case, a repeated key and a repeated head, an empty key, hexadecimal numbers.
constexpr char kIniCorners[] =
    "K=before any head\r\n"
    "[S]\r\n"
    " \tKey \t= \t\" v w \" \t\r\n"
    "k2='x'\r\n"
    "K3=\"a\\r\\nb\\\\c\\q\"\r\n"
    "key=first\r\n"
    "KEY=second\r\n"
    "line without equals\r\n"
    "[s]\r\n"
    "K=under a repeated head\r\n"
    "[T]\n"
    "=empty key\n"
    "n=0x1F\rm=$ff\rp=-2147483648\r"
    "q=2147483648";

constexpr const char* kIniTokens[] = {"[",   "]",    "=", "\r\n", "\r", "\n", "\"", "'", "\\r",
                                      "\\n", "\\\\", " ", "\t",   "0x", "$",  "-",  "+"};

QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values) bytes.append(static_cast<char>(value));
    return bytes;
}

QByteArray repeated(quint8 code, int count) { return QByteArray(count, static_cast<char>(code)); }

QByteArray commandBytes(quint8 code) { return repeated(code, device::kFrameLength); }

// The sample status; the year that reads as 1970, BCD halves above 9, the voltage at the USB
// limit, a signal beyond the gauge, an unknown SIM state.
QList<QByteArray> statusFrames() {
    return {bytesOf({0x25, 0x03, 0x14, 0x09, 0x05, 0x07, 0xA4, 70, 0x14, 0, 0, 0, 0, 0, 0, 0}),
            bytesOf({0x70, 0x1F, 0xAA, 0x99, 0x5A, 0xFF, 0x0B, 10, 0x30, 4, 0, 0, 0, 0, 0, 0}),
            bytesOf({0x69, 0x12, 0x31, 0x23, 0x59, 0x59, 0xFF, 255, 0x06, 3, 0, 0, 0, 0, 0, 0})};
}

constexpr const char* kStatusTokens[] = {"\x70", "\x0a", "\x0b", "\x25", "\x13", "\x05", "\x06"};

// Event records at their corners, in an image of the memory: the year that reads as 1970, BCD
// halves above 9, a 16-digit number, the last code, the first unknown one, empty slots.
QByteArray unusualEventsImage() {
    QByteArray image(transfer::kImageSize, '\0');
    const QList<QByteArray> records{
        bytesOf({0x70, 0x01, 0x01, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        bytesOf({0x24, 0x03, 0x05, 0x14, 0x22, 0x10, 0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE,
                 0xF1, 88}),
        bytesOf({0x9F, 0xFF, 0xAB, 0xCD, 0xEF, 0xFF, 9, 0xB4, 0x21, 0, 0, 0, 0, 0, 0, 84}),
        bytesOf({0x25, 0x12, 0x31, 0x23, 0x59, 0x59, 0, 0, 0, 0, 0, 0, 0, 0, 0, 89}),
        bytesOf({0xA0, 0x12, 0x31, 0x23, 0x59, 0x59, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
    };
    for (qsizetype slot = 0; slot < records.size(); ++slot) {
        image.replace(transfer::kEventsAddress + slot * transfer::kBlockSize, transfer::kBlockSize,
                      records[slot]);
    }
    return image;
}

constexpr const char* kEventTokens[] = {"\x70", "\xa0", "\x9f", "\x58", "\x59", "\xab", "\xbc"};

const QList<QByteArray> kProgramSettingsFiles{
    "",
    "[Lang]\r\nLang=0\r\n",
    "; kept\r\n[Other]\r\nx=1\r\n\r\n[lang]\r\n lang = 3 \r\nmore=2\r\n[More]\ny=2",
    "[Lang]\nLang=1\n[Lang]\nLang=2",
};

constexpr const char* kProgramSettingsTokens[] = {"[Lang]", "Lang=", "[",  "]", "=",
                                                  "\r\n",   "\n",    "\r", " ", "\t"};

// A piece of the device fuzzer's input: a pause, a length and the bytes (at most 255).
QByteArray devicePiece(int pauseSteps, const QByteArray& bytes) {
    return bytesOf({pauseSteps, static_cast<int>(bytes.size())}) + bytes;
}

QList<QByteArray> deviceScripts(const std::vector<BlockFrame>& writeFrames) {
    const QByteArray noFaults(1, '\0');
    const QByteArray login = devicePiece(0, commandBytes(device::code::kIdentify)) +
                             devicePiece(0, QByteArray("4321", 5));
    QByteArray read = noFaults + login + devicePiece(0, commandBytes(device::code::kRead));
    for (int block = 0; block < 24; ++block) {
        read += devicePiece(0, commandBytes(device::code::kAck));
    }
    QByteArray write = noFaults + login + devicePiece(0, commandBytes(device::code::kWrite));
    for (std::size_t at = 0; at < writeFrames.size() && at < 24; ++at) {
        write +=
            devicePiece(0, QByteArray(reinterpret_cast<const char*>(writeFrames[at].bytes.data()),
                                      transfer::kFrameSize));
    }
    const QByteArray garbage = noFaults + devicePiece(0, "garbage\x05\x05") +
                               devicePiece(130, commandBytes(device::code::kIdentify)) +
                               devicePiece(0, commandBytes(device::code::kStatusPoll));
    return {noFaults + login + devicePiece(0, commandBytes(device::code::kStatusPoll)), read, write,
            garbage};
}

QList<QByteArray> deviceTokens() {
    return {commandBytes(device::code::kIdentify),
            commandBytes(device::code::kStatusPoll),
            commandBytes(device::code::kWrite),
            commandBytes(device::code::kRead),
            QByteArray("4321", 5),
            QByteArray("\x10\x00", 2),
            QByteArray("\x0c\xf0", 2)};
}

// The connection fuzzer's script, in the order the engine asks for it.
class ConnectionScript {
  public:
    void tick(int requests) { bytes_ += static_cast<char>(requests); }
    void open() { bytes_ += '\0'; }
    void answer(const QByteArray& answer) { bytes_ += devicePiece(0, answer); }
    void dialogOk() { bytes_ += '\0'; }
    const QByteArray& bytes() const { return bytes_; }

  private:
    QByteArray bytes_;
};

QByteArray identification() { return QByteArray(device::kModelName) + QByteArray("FW 1.10", 8); }

void logIn(ConnectionScript& script, quint8 answer) {
    script.tick(0);
    script.open();
    script.tick(0);
    script.answer(identification());
    script.dialogOk();
    script.answer(commandBytes(answer));
}

// The blocks of a write from the settings at start after a read of these frames.
std::vector<BlockFrame> writeAfterRead(const std::vector<BlockFrame>& readFrames) {
    settings::SettingsStore settings;
    transfer::EventLogLines log;
    transfer::BlockReader reader(settings, log);
    for (const BlockFrame& frame : readFrames) reader.take(frame.address(), frame.data());
    return transfer::buildWriteFrames(settings);
}

QList<QByteArray> connectionScripts(const std::vector<BlockFrame>& readFrames) {
    constexpr int kReadRequest = 1;
    constexpr int kWriteRequest = 2;
    ConnectionScript session;
    logIn(session, device::code::kAck);
    session.tick(0);
    session.answer(statusFrames().front());
    // The first blocks and the timers block, which ends the read.
    std::vector<BlockFrame> read(readFrames.begin(), readFrames.begin() + 8);
    read.push_back(readFrames.back());
    session.tick(kReadRequest);
    for (const BlockFrame& frame : read) {
        session.answer(
            QByteArray(reinterpret_cast<const char*>(frame.bytes.data()), transfer::kFrameSize));
    }
    const std::vector<BlockFrame> writeFrames = writeAfterRead(read);
    session.answer({});  // the last block's acknowledgement
    session.tick(kWriteRequest);
    session.answer(commandBytes(device::code::kAck));
    for (const BlockFrame& frame : writeFrames) {
        session.answer(
            QByteArray(reinterpret_cast<const char*>(frame.data().data()), transfer::kBlockSize));
    }
    session.tick(0);
    session.answer(statusFrames().back());

    ConnectionScript refused;
    logIn(refused, device::code::kNak);
    refused.tick(0);
    refused.answer(identification().left(5));
    return {session.bytes(), refused.bytes()};
}

QList<QByteArray> connectionTokens() {
    return {QByteArray(device::kModelName), commandBytes(device::code::kAck),
            commandBytes(device::code::kNak), QByteArray("\x20\x00", 2)};
}

// The seeds by file name, and the dictionary, of one fuzzer.
struct Corpus {
    std::map<QString, QByteArray> seeds;
    QByteArray dictionary;
};

std::map<QString, QByteArray> numbered(const QList<QByteArray>& seeds, const char* extension) {
    std::map<QString, QByteArray> named;
    for (const QByteArray& seed : seeds) {
        named[QString::number(named.size()) + QLatin1String(extension)] = seed;
    }
    return named;
}

template <std::size_t N>
QList<QByteArray> tokensOf(const char* const (&tokens)[N]) {
    return QList<QByteArray>(std::begin(tokens), std::end(tokens));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    settings::SettingsStore atStart;
    settings::SettingsStore afterNew;
    settings::applyInitial(afterNew, settings::catalogue::Phase::AfterNew);
    settings::SettingsStore sample;
    sim::fillSampleSettings(sample);
    const QByteArray sampleImage = sim::sampleImage(QDateTime(QDate(2025, 3, 14), QTime(9, 5, 7)));
    const std::vector<BlockFrame> sampleRead = imageAsRead(sampleImage);
    const QByteArray sampleTexts = textsAndNumbers(sample);

    std::map<QString, Corpus> corpora;
    const Corpus configuration{{{"start.cfg", config::configurationBytes(atStart)},
                                {"new.cfg", config::configurationBytes(afterNew)},
                                {"sample.cfg", config::configurationBytes(sample)},
                                {"sample-texts.cfg", sampleTexts}},
                               configurationDictionary(atStart)};
    corpora["configuration"] = configuration;
    corpora["configuration_reader"] = {
        {{"sample-texts.cfg", sampleTexts}, {"two-of-each.cfg", twoOfEachSection(sample)}},
        configuration.dictionary};
    corpora["ini"] = {{{"sample-texts.cfg", sampleTexts}, {"corners.ini", kIniCorners}},
                      dictionary(tokensOf(kIniTokens))};
    corpora["read_blocks"] = {{{"sample-image.frames", framesBytes(sampleRead)},
                               {"sample-write.frames", framesBytes(writeAsReadBack(sample))}},
                              blocksDictionary()};
    corpora["status_frame"] = {numbered(statusFrames(), ".frame"),
                               dictionary(tokensOf(kStatusTokens))};
    corpora["event_log"] = {
        {{"sample.image", sampleImage}, {"unusual.image", unusualEventsImage()}},
        dictionary(tokensOf(kEventTokens))};
    corpora["program_settings"] = {numbered(kProgramSettingsFiles, ".ini"),
                                   dictionary(tokensOf(kProgramSettingsTokens))};
    corpora["device_commands"] = {
        numbered(deviceScripts(transfer::buildWriteFrames(sample)), ".bytes"),
        dictionary(deviceTokens())};
    corpora["connection"] = {numbered(connectionScripts(sampleRead), ".script"),
                             dictionary(connectionTokens())};

    for (const auto& [name, corpus] : corpora) {
        if (!folder.mkpath(name)) {
            std::fprintf(stderr, "Cannot create %s in %s\n", qPrintable(name), argv[1]);
            return 1;
        }
        for (const auto& [file, content] : corpus.seeds) {
            if (!writeFile(folder.filePath(name + u'/' + file), content)) return 1;
        }
        if (!writeFile(folder.filePath(name + QStringLiteral(".dict")), corpus.dictionary)) {
            return 1;
        }
    }
    return 0;
}
