#include "config/ProgramSettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "config/AtomicFile.h"
#include "config/IniReader.h"
#include "config/InputFile.h"
#include "config/ProfileText.h"
#include "settings/Cp1250.h"

namespace trq::config {

namespace {

const QString kExtension = QStringLiteral(".INI");
// Where installed programs live, whatever the prefix this build was made for.
const QStringList kSystemProgramFolders = {QStringLiteral("/usr"), QStringLiteral("/opt"),
                                           QStringLiteral("/bin"), QStringLiteral("/sbin"),
                                           QStringLiteral("/snap")};
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray kLanguageSection = QByteArrayLiteral("Lang");
const QByteArray kLanguageKey = QByteArrayLiteral("Lang");
const QByteArray kRecentSection = QByteArrayLiteral("Recent");

QByteArray recentKey(int index) { return "File" + QByteArray::number(index + 1); }

// Views of the file or of the lines that the rewrite adds, both of which outlive the list.
struct Line {
    QByteArrayView text;
    QByteArrayView end;  // "\r\n", "\n", "\r", or empty for a last line without one
};

// Lines as the profile reader finds them: a line ends at CR, LF or CR LF.
std::vector<Line> splitLines(QByteArrayView file) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = start;
        while (end < file.size() && file[end] != '\r' && file[end] != '\n') ++end;
        const qsizetype endLength = file.sliced(end).startsWith(kLineEnd) ? 2
                                    : end < file.size()                   ? 1
                                                                          : 0;
        lines.push_back({file.sliced(start, end - start), file.sliced(end, endLength)});
        start = end + endLength;
    }
    return lines;
}

}  // namespace

QString programSettingsFileName(const QString& programFilePath) {
    const QFileInfo program(programFilePath);
    return QDir(program.absolutePath()).filePath(program.completeBaseName() + kExtension);
}

QString configuredInstallFolder() { return QStringLiteral(TRQ61_INSTALL_BINDIR); }

bool isInstalledProgramFolder(const QString& folder, const QString& installFolder) {
    const QString cleaned = QDir::cleanPath(folder);
    QStringList installed = kSystemProgramFolders;
    if (!installFolder.isEmpty()) installed.append(QDir::cleanPath(installFolder));
    // An install into a prefix that this build did not know (cmake --install --prefix) is
    // told by the desktop entry it puts beside the programs' folder.
    return QFileInfo::exists(
               QDir(cleaned).filePath(QStringLiteral(TRQ61_DESKTOP_ENTRY_FROM_BINDIR))) ||
           std::any_of(installed.cbegin(), installed.cend(), [&cleaned](const QString& root) {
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

QString programSettingsToRead(const QString& writtenPath, const QString& programFilePath) {
    if (QFileInfo::exists(writtenPath)) return writtenPath;
    const QString besideProgram = programSettingsFileName(programFilePath);
    return QFileInfo::exists(besideProgram) ? besideProgram : writtenPath;
}

QByteArray editableProfile(const QByteArray& file) {
    const config::ProfileText text = config::profileText(file);
    if (text.problem) return {};
    if (text.encoding == config::ProfileText::Encoding::MarkedUnicode &&
        !file.startsWith(kUtf8Mark)) {
        return kUtf8Mark + text.text.toUtf8();
    }
    return file;
}

QByteArray withProfileValue(const QByteArray& original, const QByteArray& section,
                            const QByteArray& key, const QByteArray& value) {
    const QByteArray file = editableProfile(original);
    std::vector<Line> lines = splitLines(file);
    const QByteArray keyLine = key + '=' + value;
    const QByteArray headLine = '[' + section + ']';
    const QString sectionName = settings::cp1250::decode(section);
    const QString keyName = settings::cp1250::decode(key);

    int head = -1;
    int lastOfSection = -1;
    int keyAt = -1;
    // One byte is one character of the code page: a line's text lies where its bytes do. The
    // profile reader takes a UTF-8 byte-order mark as no part of the first line; a name of ours
    // is ASCII, which UTF-8 spells alike.
    const QString decoded = settings::cp1250::decode(file);
    const qsizetype utf8Mark = file.startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0;
    qsizetype at = 0;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const qsizetype skipped = i == 0 ? std::min(utf8Mark, lines[i].text.size()) : 0;
        const QStringView text =
            QStringView(decoded).sliced(at + skipped, lines[i].text.size() - skipped);
        at += lines[i].text.size() + lines[i].end.size();
        if (const auto name = config::iniSectionName(text)) {
            if (head >= 0) break;  // only the first section of that name counts
            if (config::sameIniName(*name, sectionName)) head = lastOfSection = i;
            continue;
        }
        if (head < 0) continue;
        if (!text.trimmed().isEmpty()) lastOfSection = i;
        const auto lineKey = config::iniKey(text);
        if (keyAt < 0 && lineKey && config::sameIniName(*lineKey, keyName)) keyAt = i;
    }

    if (keyAt >= 0) {
        lines[keyAt].text = keyLine;
    } else if (head >= 0) {
        if (lines[lastOfSection].end.isEmpty()) lines[lastOfSection].end = kLineEnd;
        lines.insert(lines.begin() + lastOfSection + 1, Line{keyLine, kLineEnd});
    } else {
        if (!lines.empty() && lines.back().end.isEmpty()) lines.back().end = kLineEnd;
        lines.push_back({headLine, kLineEnd});
        lines.push_back({keyLine, kLineEnd});
    }

    QByteArray result;
    result.reserve(file.size() + keyLine.size() + section.size() + 6);
    for (const Line& line : lines) result.append(line.text).append(line.end);
    return result;
}

int readLanguageIndex(const QString& path) {
    return config::IniReader::fromFile(path).readInteger(QString::fromLatin1(kLanguageSection),
                                                         QString::fromLatin1(kLanguageKey), 0);
}

QStringList readRecentFiles(const QString& path) {
    const config::IniReader file = config::IniReader::fromFile(path);
    QStringList recent;
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString name = file.readText(QString::fromLatin1(kRecentSection),
                                           QString::fromLatin1(recentKey(i)), QString());
        if (!name.isEmpty() && !recent.contains(name)) recent.append(name);
    }
    return recent;
}

QStringList withRecentFile(const QStringList& recent, const QString& file) {
    if (!settings::cp1250::canEncode(file)) return recent;
    QStringList result{file};
    for (const QString& name : recent) {
        if (name != file && result.size() < kRecentFileCount) result.append(name);
    }
    return result;
}

std::optional<QString> writeProgramSettings(const QString& path, int languageIndex,
                                            const QStringList& recentFiles) {
    // The toolkit's words, kept in the Slovak program as it has always shown them.
    const QString failure =
        QCoreApplication::translate("ToolkitErrors", "Unable to write to %1").arg(path);
    QByteArray content;
    if (QFileInfo::exists(path)) {
        // A file that cannot be read is not replaced: its other sections would be lost.
        config::InputFile existing = config::readInputFile(path);
        if (existing.problem != config::InputFile::Problem::None) return failure;
        content = std::move(existing.content);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray updated = withProfileValue(content, kLanguageSection, kLanguageKey,
                                          QByteArray::number(languageIndex));
    // Written as the file's own text is: UTF-8 where the reader takes it so, else code page
    // 1250. The list never shrinks, so every key it held is written again.
    const bool utf8 =
        updated.startsWith(kUtf8Mark) ||
        config::profileText(updated).encoding == config::ProfileText::Encoding::UnmarkedUtf8;
    for (int i = 0; i < std::min<int>(kRecentFileCount, recentFiles.size()); ++i) {
        const QString value = config::iniValue(recentFiles[i]);
        updated = withProfileValue(
            updated, kRecentSection, recentKey(i),
            utf8 ? value.toUtf8() : settings::cp1250::encode(value).value_or(QByteArray()));
    }
    if (config::writeFileAtomically(path, updated)) return failure;
    return std::nullopt;
}

}  // namespace trq::config
