#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "cli/Console.h"
#include "cli/Interrupts.h"
#include "cli/PasswordInput.h"
#include "cli/Secret.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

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
    InterruptScope interrupts(
        {Interrupt::Break, Interrupt::Terminate, Interrupt::HangUp, Interrupt::Quit}, false);
    termios saved{};
    const bool canHide = tcgetattr(tty, &saved) == 0;
    termios hidden = saved;
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    if (canHide) tcsetattr(tty, TCSAFLUSH, &hidden);
    const QByteArray prompt = passwordPrompt().toUtf8();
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
