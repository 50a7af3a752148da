#pragma once

#include <span>

#include "device/Protocol.h"

namespace trq::transfer {

// What the engine asks of whoever shows it: the main window, or trq61ctl on a terminal.
class EngineUi {
  public:
    virtual ~EngineUi() = default;

    virtual void stopTimer() = 0;
    virtual void startTimer() = 0;

    // Link open, device not identified yet: the connected plug and "Čakám na TRQ61-7N...".
    virtual void showLinkOpened() = 0;
    // Good identification: "Pripájam sa k TRQ61-7N - zadajte heslo".
    virtual void showLoggingIn() = 0;
    // Modal until closed; the dialog itself sends the password frame when confirmed. False:
    // the user gave up this login, and nothing was sent.
    virtual bool runPasswordDialog() = 0;
    // "Nesprávne heslo!", modal.
    virtual void showPasswordRefused() = 0;
    // "Dáta" enabled, "Komunikujem s TRQ61-7N".
    virtual void showConnected() = 0;
    // The status frame just polled (possibly short: the rest keeps the poll's bytes).
    virtual void showDiagnostics(std::span<const quint8, device::kFrameLength> statusFrame) = 0;
    // The link was lost: disconnected plug, "Nepripojený TRQ61-7N", "Dáta" disabled.
    virtual void showDisconnected() = 0;
    // After showDisconnected and the timer's restart: "TRQ61-7N neodpovedá." (modal), then the
    // diagnostics cleared.
    virtual void reportLinkFailure() = 0;

    // A transfer starts: progress at 0 of `maximum` shown, the main window disabled.
    virtual void beginTransfer(int maximum) = 0;
    virtual void setProgress(int position) = 0;
    // Lets the user interface handle what is pending, between blocks.
    virtual void processEvents() = 0;
    // Progress hidden, main window enabled.
    virtual void endTransfer() = 0;
};

}  // namespace trq::transfer
