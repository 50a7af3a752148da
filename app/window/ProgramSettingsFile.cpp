/*
 * Chooses where the program's settings file lives and reads or writes the language index in it.
 * The path is beside the program when that folder is writable and not an installed one, else in
 * the user's configuration folder. A write loads the whole file, changes one line in memory and
 * replaces the file atomically, so other sections and their line ends survive.
 */
#include "app/window/ProgramSettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "config/AtomicFile.h"
#include "config/IniReader.h"

namespace trq::app::window {

namespace {

const QString kExtension = QStringLiteral(".INI");
// Where installed programs live, whatever the prefix this build was made for.
const QStringList kSystemProgramFolders = {QStringLiteral("/usr"), QStringLiteral("/opt"),
                                           QStringLiteral("/bin"), QStringLiteral("/sbin"),
                                           QStringLiteral("/snap")};
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
const QByteArray kLanguageSection = QByteArrayLiteral("Lang");
const QByteArray kLanguageKey = QByteArrayLiteral("Lang");

struct Line {
    QByteArray text;
    QByteArray end;  // "\r\n", "\n", or empty for a last line without one
};

// Joining each `text` and `end` again gives back the input byte for byte, which lets one line be
// changed without touching the rest. "a\r\nb" becomes {"a", "\r\n"} and {"b", ""}; an empty file
// gives no lines.
std::vector<Line> splitLines(const QByteArray& file) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        const qsizetype newline = file.indexOf('\n', start);
        if (newline < 0) {
            lines.push_back({file.mid(start), {}});
            break;
        }
        QByteArray text = file.mid(start, newline - start);
        QByteArray end("\n");
        if (text.endsWith('\r')) {
            text.chop(1);
            end = kLineEnd;
        }
        lines.push_back({text, end});
        start = newline + 1;
    }
    return lines;
}

// Only `a`, the side read from the file, is trimmed; `b` must come without surrounding spaces.
bool sameName(const QByteArray& a, const QByteArray& b) {
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

// The name of a section head line, or nullopt for any other line.
std::optional<QByteArray> sectionName(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('[')) return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    // A head without its closing bracket still counts, its name running to the end of the line:
    // "[Lang" and "[Lang] x" both give "Lang".
    return trimmed.mid(1, close < 0 ? -1 : close - 1);
}

}  // namespace

QString programSettingsFileName(const QString& programFilePath) {
    const QFileInfo program(programFilePath);
    // Only the last suffix is dropped: "/home/me/tool.v2.bin" gives "/home/me/tool.v2.INI".
    return QDir(program.absolutePath()).filePath(program.completeBaseName() + kExtension);
}

QString configuredInstallFolder() { return QStringLiteral(TRQ61_INSTALL_BINDIR); }

bool isInstalledProgramFolder(const QString& folder, const QString& installFolder) {
    const QString cleaned = QDir::cleanPath(folder);
    QStringList installed = kSystemProgramFolders;
    // An empty folder must stay out of the list: as a root it would become the prefix "/", which
    // matches every absolute path.
    if (!installFolder.isEmpty()) installed.append(QDir::cleanPath(installFolder));
    return std::any_of(installed.cbegin(), installed.cend(), [&cleaned](const QString& root) {
        // The slash keeps the match to whole folder names: "/opt/tool" is under "/opt",
        // "/optional" is not.
        return cleaned == root || cleaned.startsWith(root + QLatin1Char('/'));
    });
}

QString programSettingsPath(const QString& programFilePath, const QString& userConfigFolder,
                            const QString& installFolder) {
    const QString besideProgram = programSettingsFileName(programFilePath);
    const QFileInfo folder(QFileInfo(besideProgram).absolutePath());
    // Root may write anywhere, so writability alone would put the file into /usr/bin.
    if (!isInstalledProgramFolder(folder.absoluteFilePath(), installFolder) && folder.isDir() &&
        folder.isWritable()) {
        return besideProgram;
    }
    return QDir(userConfigFolder).filePath(QFileInfo(besideProgram).fileName());
}

// Replaces the key's first line in the first section of that name, or adds what is missing. Names
// are compared without regard to case.
QByteArray withProfileValue(const QByteArray& file, const QByteArray& section,
                            const QByteArray& key, const QByteArray& value) {
    std::vector<Line> lines = splitLines(file);
    const QByteArray keyLine = key + '=' + value;

    // Line indexes, -1 while not found. `lastOfSection` stops at the last line that is not blank,
    // so a new key goes above the blank lines that separate the section from the next.
    int head = -1;
    int lastOfSection = -1;
    int keyAt = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const QByteArray& text = lines[i].text;
        if (const auto name = sectionName(text)) {
            if (head >= 0) break;  // only the first section of that name counts
            if (sameName(*name, section)) head = lastOfSection = i;
            continue;
        }
        if (head < 0) continue;
        if (!text.trimmed().isEmpty()) lastOfSection = i;
        const qsizetype equals = text.indexOf('=');
        if (keyAt < 0 && equals >= 0 && sameName(text.left(equals), key)) keyAt = i;
    }

    if (keyAt >= 0) {
        // The line keeps its own end, but takes the key's spelling and spacing from the caller:
        // "lang = 1" becomes "Lang=2".
        lines[keyAt].text = keyLine;
    } else if (head >= 0) {
        // Without an end here, the new key would be glued to a last line that had none.
        if (lines[lastOfSection].end.isEmpty()) lines[lastOfSection].end = kLineEnd;
        lines.insert(lines.begin() + lastOfSection + 1, Line{keyLine, kLineEnd});
    } else {
        if (!lines.empty() && lines.back().end.isEmpty()) lines.back().end = kLineEnd;
        lines.push_back({'[' + section + ']', kLineEnd});
        lines.push_back({keyLine, kLineEnd});
    }

    QByteArray result;
    // The 6 covers a new head's two brackets and two line ends. It is only a reservation; the
    // array grows if more is needed.
    result.reserve(file.size() + keyLine.size() + section.size() + 6);
    for (const Line& line : lines) result += line.text + line.end;
    return result;
}

// Gives 0 as the default when the key has no value to read.
int readLanguageIndex(const QString& path) {
    return config::IniReader::fromFile(path).readInteger(QString::fromLatin1(kLanguageSection),
                                                         QString::fromLatin1(kLanguageKey), 0);
}

// Returns nullopt on success and the message to show on failure.
std::optional<QString> writeLanguageIndex(const QString& path, int languageIndex) {
    const QString failure = QStringLiteral("Unable to write to %1").arg(path);
    QByteArray content;
    QFile existing(path);
    if (existing.exists()) {
        // A file that cannot be read is not replaced: its other sections would be lost.
        if (!existing.open(QIODevice::ReadOnly)) return failure;
        content = existing.readAll();
        existing.close();
    }
    // The result is not checked here: if the folder cannot be made, the write below fails and
    // reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray updated = withProfileValue(content, kLanguageSection, kLanguageKey,
                                                QByteArray::number(languageIndex));
    // A result that tests true means the write failed.
    if (config::writeFileAtomically(path, updated)) return failure;
    return std::nullopt;
}

}  // namespace trq::app::window
