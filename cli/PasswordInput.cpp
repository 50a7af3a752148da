#include "cli/PasswordInput.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include "cli/Console.h"
#include "cli/Files.h"
#include "cli/Secret.h"
#include "device/Protocol.h"
#include "settings/Cp1250.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

// The device stores the password as code page 1250 bytes ended by a zero byte.
std::optional<QString> validPassword(QString password) {
    if (password.size() > device::kPasswordLength || password.contains(QChar(u'\0')) ||
        !settings::cp1250::definesAll(password)) {
        wipe(password);
        printError(trEnglish("trq61ctl",
                             "The password must be at most 15 characters of code page 1250, "
                             "none of them a zero byte or a byte that the code page leaves "
                             "undefined."));
        return std::nullopt;
    }
    return password;
}

QString passwordPrompt() {
    return QCoreApplication::translate("PasswordDialog", "Zadajte heslo") + QStringLiteral(": ");
}

// The first line of a password file. Editors save it either way: valid UTF-8 is read as UTF-8,
// anything else as code page 1250 (where "č" is a byte that no UTF-8 text holds alone).
std::optional<QString> passwordFromFile(const QString& path) {
    auto content = readInputFile(path);
    if (!content) return std::nullopt;
    const qsizetype lineEnd = content->indexOf('\n');
    QByteArray line = content->left(lineEnd < 0 ? content->size() : lineEnd);
    wipe(*content);
    if (line.endsWith('\r')) line.chop(1);
    // Skips a byte-order mark. Stateless, so that a last byte that begins a sequence (0xE8 is
    // "č" in code page 1250) is an error rather than input held back for more.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString password = utf8.decode(line);
    if (utf8.hasError()) {
        wipe(password);
        password = settings::cp1250::decode(line);
    }
    wipe(line);
    return validPassword(std::move(password));
}

}  // namespace trq::cli
