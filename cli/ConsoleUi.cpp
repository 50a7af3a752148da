/*
 * Answers the engine's callbacks on standard error and keeps what went wrong as flags for the
 * caller to read afterwards. The password dialog is the one callback that sends something: it
 * writes the password frame to the link itself. Progress and messages share one terminal line, and
 * barShown_ tells whether a bar stands there unfinished, so that a message can end that line
 * first.
 */
#include "cli/ConsoleUi.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "cli/Secret.h"
#include "device/TraceLink.h"
#include "device/UsbSerial.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {
constexpr int kBarWidth = 40;
// Without a terminal, a plain line at every tenth of the way.
constexpr int kPlainSteps = 10;
}  // namespace

ConsoleUi::ConsoleUi(device::UsbSerial& link, std::function<std::optional<QString>()> password)
    : link_(link), askPassword_(std::move(password)), terminal_(isatty(STDERR_FILENO) == 1) {}

void ConsoleUi::runPasswordDialog() {
    // password_ is emptied after each frame, so a second call asks again instead of repeating a
    // refused password.
    if (!password_) password_ = askPassword_();
    if (!password_) {
        // Like closing the dialog without OK: nothing is sent, the device's answer is missed.
        passwordMissing_ = true;
        return;
    }
    QByteArray frame = device::passwordFrame(*password_);
    // Wiped before the reset, which would only release the text and leave its characters in
    // memory. The frame holds the password too and is wiped after the write.
    wipe(*password_);
    password_.reset();
    // Has to come right before the password's own write, since it covers the next one.
    if (trace_) trace_->hideNextWrite();
    quint32 written = 0;
    link_.write(reinterpret_cast<const quint8*>(frame.constData()), frame.size(), &written);
    wipe(frame);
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
    // This also makes drawProgress draw the bar again below the message, even at an unchanged
    // percentage.
    barShown_ = false;
    std::fputs((message + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
}

void ConsoleUi::beginTransfer(int maximum) {
    step(trEnglish("trq61ctl", "The transfer starts."));
    maximum_ = maximum;
    // No figure equals -1, so the first draw at position 0 is not skipped as a repeat.
    shownStep_ = -1;
    drawProgress(0);
}

void ConsoleUi::setProgress(int position) { drawProgress(position); }

void ConsoleUi::drawProgress(int position) {
    if (verbosity_ == Verbosity::Quiet) return;
    // With a maximum of 0 the transfer counts as complete, which also avoids dividing by zero.
    // Fractions are cut: position 3 of 8 gives 37.
    const int percent = maximum_ > 0 ? std::clamp(position * 100 / maximum_, 0, 100) : 100;
    if (terminal_) {
        // Every block moves the position, but a terminal's redraw costs more than a block.
        if (percent == shownStep_ && barShown_) return;
        shownStep_ = percent;
        const int filled = percent * kBarWidth / 100;
        // The carriage return goes back to the start of the line, and the fixed widths make each
        // bar cover the one before it. At 37 percent, 14 of the 40 places are filled.
        std::fprintf(stderr, "\r[%-*s] %3d %%", kBarWidth, std::string(filled, '#').c_str(),
                     percent);
        barShown_ = true;
    } else {
        // 37 percent is step 3 and prints "30 %"; nothing more is printed until 40 percent.
        const int step = percent * kPlainSteps / 100;
        if (step == shownStep_) return;
        shownStep_ = step;
        const QByteArray label = progressLabel_.toUtf8();
        std::fprintf(stderr, "%s%s%d %%\n", label.constData(), label.isEmpty() ? "" : ": ",
                     step * 100 / kPlainSteps);
    }
    std::fflush(stderr);
}

void ConsoleUi::endTransfer() {
    if (terminal_ && barShown_) std::fputc('\n', stderr);
    barShown_ = false;
    std::fflush(stderr);
    step(trEnglish("trq61ctl", "The transfer has ended."));
}

}  // namespace trq::cli
