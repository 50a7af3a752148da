// Any bytes as the program settings file that the exit finds, rewritten with the language
// index. The profile reader then finds the index in section "Lang", every line of the old file
// is still there in its order (but for one "Lang" key line, which may be replaced, and a
// missing line end of the last line, which may be added), at most two lines are new, and a
// second rewrite changes nothing.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/IniReader.h"
#include "config/ProgramSettingsFile.h"
#include "settings/Cp1250.h"
#include "tests/fuzz/Require.h"

namespace {

using trq::fuzz::require;

const QByteArray kSection = QByteArrayLiteral("Lang");
const QByteArray kKey = QByteArrayLiteral("Lang");
constexpr int kLanguageIndex = 0;

// Lines with their line ends (CR, LF or CR LF, as the profile reader ends them); the last one
// may have none.
std::vector<QByteArrayView> lines(QByteArrayView file) {
    std::vector<QByteArrayView> all;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = start;
        while (end < file.size() && file[end] != '\r' && file[end] != '\n') ++end;
        end += file.sliced(end).startsWith("\r\n") ? 2 : end < file.size() ? 1 : 0;
        all.push_back(file.sliced(start, end - start));
        start = end;
    }
    return all;
}

bool hasLineEnd(QByteArrayView line) { return line.endsWith('\n') || line.endsWith('\r'); }

// Kept, or kept with the line end that a last line gains when something follows it.
bool keeps(QByteArrayView old, QByteArrayView line) {
    return line == old || (!hasLineEnd(old) && line.size() == old.size() + 2 &&
                           line.startsWith(old) && line.endsWith("\r\n"));
}

bool isLanguageKeyLine(QByteArrayView line) {
    while (hasLineEnd(line)) line.chop(1);  // a key line without "=" would keep it in its key
    const QString text = trq::settings::cp1250::decode(line);
    const auto key = trq::config::iniKey(text);
    return key && trq::config::sameIniName(*key, QString::fromLatin1(kKey));
}

// The old lines in their order among the new ones, but for at most one old key line of the
// language (replaced); and at most two new lines (the key line and its section's head).
bool keepsOtherLines(const std::vector<QByteArrayView>& before,
                     const std::vector<QByteArrayView>& after) {
    const std::size_t count = before.size();
    if (after.size() > count + 2) return false;
    // kept[i]: where in `after` the old lines before i end, matched as early as they can be;
    // keptFrom[i]: where the old lines from i on begin, matched as late as they can be.
    std::vector<std::size_t> kept(count + 1, after.size() + 1);
    kept[0] = 0;
    for (std::size_t i = 0, at = 0; i < count; ++i) {
        while (at < after.size() && !keeps(before[i], after[at])) ++at;
        if (at == after.size()) break;
        kept[i + 1] = ++at;
    }
    if (kept[count] <= after.size()) return true;
    std::vector<std::ptrdiff_t> keptFrom(count + 1, -1);
    keptFrom[count] = static_cast<std::ptrdiff_t>(after.size());
    for (std::size_t i = count, at = after.size(); i > 0; --i) {
        while (at > 0 && !keeps(before[i - 1], after[at - 1])) --at;
        if (at == 0) break;
        keptFrom[i - 1] = static_cast<std::ptrdiff_t>(--at);
    }
    for (std::size_t replaced = 0; replaced < count; ++replaced) {
        if (kept[replaced] <= after.size() && keptFrom[replaced + 1] >= 0 &&
            kept[replaced] <= static_cast<std::size_t>(keptFrom[replaced + 1]) &&
            isLanguageKeyLine(before[replaced])) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray rewritten =
        trq::config::withProfileValue(file, kSection, kKey, QByteArray::number(kLanguageIndex));

    require(trq::config::IniReader(rewritten).readInteger(
                QString::fromLatin1(kSection), QString::fromLatin1(kKey), -1) == kLanguageIndex,
            "the profile reader finds the language index");
    // A file in UTF-16 is edited as the same text in UTF-8, one that cannot be read as empty.
    require(keepsOtherLines(lines(trq::config::editableProfile(file)), lines(rewritten)),
            "the rewrite keeps every other line in its order");
    require(trq::config::withProfileValue(rewritten, kSection, kKey,
                                          QByteArray::number(kLanguageIndex)) == rewritten,
            "a second rewrite changes nothing");
    return 0;
}
