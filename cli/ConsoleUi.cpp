#include "cli/ConsoleUi.h"

#include <algorithm>
#include <cstdio>

#include "cli/Console.h"
#include "cli/Secret.h"
#include "cli/Terminal.h"
#include "device/Clock.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {
constexpr int kBarWidth = 40;
// The bar is redrawn at most five times a second: a transfer moves it 513 or 239 times.
constexpr qint64 kBarRedrawMs = 200;
// Without a terminal, a plain line at every tenth of the way.
constexpr int kPlainSteps = 10;

// Tenths of a second, with a point in every language, as scripts read it.
QString secondsText(qint64 ms) { return QString::number(static_cast<double>(ms) / 1000, 'f', 1); }
}  // namespace

ConsoleUi::ConsoleUi(std::function<void(const QString&)> send,
                     std::function<std::optional<QString>()> password, device::Clock& clock,
                     bool terminal)
    : send_(std::move(send)),
      askPassword_(std::move(password)),
      clock_(clock),
      terminal_(terminal) {}

bool ConsoleUi::runPasswordDialog() {
    if (!password_) password_ = askPassword_();
    if (!password_) {
        // Nothing is sent and the device's answer is missed, which ends the command with its
        // own message.
        passwordMissing_ = true;
        return true;
    }
    send_(*password_);
    wipe(*password_);
    password_.reset();
    return true;
}

void ConsoleUi::showDiagnostics(std::span<const quint8, device::kFrameLength> statusFrame) {
    std::copy(statusFrame.begin(), statusFrame.end(), statusFrame_.begin());
}

void ConsoleUi::step(const QString& message) {
    if (verbosity_ == Verbosity::Verbose) tell(message);
}

void ConsoleUi::showLinkOpened() {
    step(trEnglish("trq61ctl", "The port is open; asking the device for its identification."));
}

void ConsoleUi::showLoggingIn() {
    step(
        trEnglish("trq61ctl", "The device identifies as a TRQ61-7N; sending the access password."));
}

void ConsoleUi::showConnected() { step(trEnglish("trq61ctl", "Logged in.")); }

void ConsoleUi::showDisconnected() { step(trEnglish("trq61ctl", "The link is closed.")); }

void ConsoleUi::tell(const QString& message) {
    // A bar drawn on the terminal has no line end yet.
    if (terminal_ && barShown_) std::fputc('\n', stderr);
    barShown_ = false;
    writeText(stderr, escapedText(message) + u'\n');
}

void ConsoleUi::tellTransferDone(const QString& line) {
    if (verbosity_ == Verbosity::Quiet) return;
    tell(line.arg(blocks_).arg(secondsText(transferMs_)));
}

void ConsoleUi::beginTransfer(int maximum) {
    step(trEnglish("trq61ctl", "The transfer starts."));
    maximum_ = maximum;
    shownStep_ = -1;
    blocks_ = 0;
    transferStartMs_ = clock_.nowMs();
    drawProgress(0, true);
}

void ConsoleUi::setProgress(int position) {
    ++blocks_;
    drawProgress(position);
}

void ConsoleUi::drawProgress(int position, bool final) {
    position_ = position;
    if (verbosity_ == Verbosity::Quiet) return;
    const int percent = maximum_ > 0 ? std::clamp(position * 100 / maximum_, 0, 100) : 100;
    if (terminal_) {
        const qint64 now = clock_.nowMs() - transferStartMs_;
        if (!final && now - lastDrawMs_ < kBarRedrawMs) return;
        lastDrawMs_ = now;
        const int filled = percent * kBarWidth / 100;
        writeText(stderr, QStringLiteral("\r[%1] %2 %  %3 s")
                              .arg(QString(filled, u'#'), -kBarWidth)
                              .arg(percent, 3)
                              .arg(secondsText(now)));
        barShown_ = true;
    } else {
        const int step = percent * kPlainSteps / 100;
        if (step == shownStep_) return;
        shownStep_ = step;
        const QString label = escapedText(progressLabel_);
        writeText(stderr, QStringLiteral("%1%2%3 %\n")
                              .arg(label, label.isEmpty() ? QString() : QStringLiteral(": "),
                                   QString::number(step * 100 / kPlainSteps)));
    }
    std::fflush(stderr);
}

void ConsoleUi::endTransfer() {
    transferMs_ = clock_.nowMs() - transferStartMs_;
    // The bar shows where the transfer ended, whenever it was drawn last.
    if (terminal_ && barShown_) drawProgress(position_, true);
    if (terminal_ && barShown_) std::fputc('\n', stderr);
    barShown_ = false;
    std::fflush(stderr);
    step(trEnglish("trq61ctl", "The transfer has ended."));
}

}  // namespace trq::cli
