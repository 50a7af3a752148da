#include "cli/PasswordInput.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QStringDecoder>

#include "cli/Console.h"
#include "cli/Files.h"
#include "cli/Interrupts.h"
#include "cli/Secret.h"
#include "device/Protocol.h"
#include "settings/Cp1250.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

// The device stores the password as code page 1250 bytes ended by a zero byte.
std::optional<QString> validPassword(QString password) {
    if (password.size() > device::kPasswordLength || password.contains(QChar(u'\0')) ||
        !settings::cp1250::canEncode(password)) {
        wipe(password);
        printError(trEnglish("trq61ctl",
                             "The password must be at most 15 characters of code page 1250, "
                             "none of them a zero byte."));
        return std::nullopt;
    }
    return password;
}

}  // namespace

// The first line of a password file. Editors save it either way: valid UTF-8 is read as UTF-8,
// anything else as code page 1250 (where "č" is a byte that no UTF-8 text holds alone).
std::optional<QString> passwordFromFile(const QString& path) {
    auto content = readInputFile(path);
    if (!content) return std::nullopt;
    const qsizetype lineEnd = content->indexOf('\n');
    QByteArray line = content->left(lineEnd < 0 ? content->size() : lineEnd);
    wipe(*content);
    if (line.endsWith('\r')) line.chop(1);
    QStringDecoder utf8(QStringConverter::Utf8);  // skips a byte-order mark
    QString password = utf8.decode(line);
    if (utf8.hasError()) {
        wipe(password);
        password = settings::cp1250::decode(line);
    }
    wipe(line);
    return validPassword(std::move(password));
}

// Asks on the controlling terminal with the echo off, never through argv or stdin echo. Every
// way out gives the terminal its echo back: Enter, end of input (Ctrl-D, which cancels the
// login), and Ctrl-C, SIGTERM, SIGHUP or SIGQUIT, after which the process ends as the signal
// would have ended it.
std::optional<QString> passwordFromTerminal() {
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) {
        printError(
            trEnglish("trq61ctl", "No terminal to ask for the password on: use --password-file."));
        return std::nullopt;
    }
    InterruptScope interrupts({SIGINT, SIGTERM, SIGHUP, SIGQUIT}, false);
    termios saved{};
    const bool canHide = tcgetattr(tty, &saved) == 0;
    termios hidden = saved;
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    if (canHide) tcsetattr(tty, TCSAFLUSH, &hidden);
    const QByteArray prompt =
        (QCoreApplication::translate("PasswordDialog", "Zadajte heslo") + QStringLiteral(": "))
            .toUtf8();
    (void)!::write(tty, prompt.constData(), prompt.size());
    QByteArray typed;
    bool entered = false;
    for (;;) {
        if (!interrupts.awaitInput(tty)) break;
        char c = 0;
        const ssize_t got = ::read(tty, &c, 1);
        if (got < 0 && errno == EINTR && interrupts.count() == 0) continue;
        if (got != 1) break;  // end of input, an interrupt, or the terminal gone
        if (c == '\n' || c == '\r') {
            entered = true;
            break;
        }
        typed.append(c);
    }
    if (canHide) tcsetattr(tty, TCSAFLUSH, &saved);
    (void)!::write(tty, "\n", 1);
    ::close(tty);
    if (interrupts.count() > 0) {
        wipe(typed);
        interrupts.endAsInterrupted();
    }
    if (!entered) {
        wipe(typed);
        printError(trEnglish("trq61ctl", "No password given: nothing was sent to the TRQ61-7N."));
        return std::nullopt;
    }
    QString password = QString::fromLocal8Bit(typed);
    wipe(typed);
    return validPassword(std::move(password));
}
}  // namespace trq::cli
