#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "transfer/EngineUi.h"

namespace trq::device {
class Clock;
}

namespace trq::cli {

// -q: errors only (no progress); -v: also each step of the connection and the transfer.
enum class Verbosity { Quiet, Normal, Verbose };

// The engine on a terminal: the password from a file or a prompt, progress on stderr, and
// what happened kept for the exit code.
class ConsoleUi final : public transfer::EngineUi {
  public:
    // `password` is asked for each time the device wants it; nullopt aborts the login. It is
    // wiped once `send` has sent its frame. Transfers are timed by `clock`; on a terminal
    // (`terminal`) progress is a bar, else plain lines.
    ConsoleUi(std::function<void(const QString&)> send,
              std::function<std::optional<QString>()> password, device::Clock& clock,
              bool terminal);

    bool linkFailed() const { return linkFailed_; }
    bool passwordRefused() const { return passwordRefused_; }
    bool passwordMissing() const { return passwordMissing_; }
    const device::Frame& statusFrame() const { return statusFrame_; }

    void setVerbosity(Verbosity verbosity) { verbosity_ = verbosity; }
    // A line on stderr with -v only.
    void step(const QString& message);

    // Names the device on the plain progress lines, where several may interleave.
    void setProgressLabel(const QString& label) { progressLabel_ = label; }

    // A line on stderr, also in the middle of a transfer's progress bar.
    void tell(const QString& message);
    // The closing line of a transfer that succeeded, from the figures of the last transfer
    // ("%1 blocks in %2 s"): on stderr, not with -q.
    void tellTransferDone(const QString& line);

    void stopTimer() override {}
    void startTimer() override {}
    void showLinkOpened() override;
    void showLoggingIn() override;
    bool runPasswordDialog() override;
    void showPasswordRefused() override { passwordRefused_ = true; }
    void showConnected() override;
    void showDiagnostics(std::span<const quint8, device::kFrameLength> statusFrame) override;
    void showDisconnected() override;
    void reportLinkFailure() override { linkFailed_ = true; }
    void beginTransfer(int maximum) override;
    void setProgress(int position) override;
    void processEvents() override {}
    void endTransfer() override;

  private:
    void drawProgress(int position, bool final = false);

    std::function<void(const QString&)> send_;
    std::function<std::optional<QString>()> askPassword_;
    device::Clock& clock_;
    std::optional<QString> password_;
    bool linkFailed_ = false;
    bool passwordRefused_ = false;
    bool passwordMissing_ = false;
    device::Frame statusFrame_{};
    bool terminal_;
    Verbosity verbosity_ = Verbosity::Normal;
    QString progressLabel_;
    int maximum_ = 0;
    int shownStep_ = -1;
    bool barShown_ = false;
    qint64 transferStartMs_ = 0;
    qint64 lastDrawMs_ = 0;
    int position_ = 0;
    int blocks_ = 0;  // of the transfer: one progress step each
    qint64 transferMs_ = 0;
};

}  // namespace trq::cli
