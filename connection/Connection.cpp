#include "connection/Connection.h"

#include <algorithm>

#include "device/Clock.h"
#include "device/UsbSerial.h"
#include "transfer/EngineUi.h"
#include "transfer/StateFlags.h"

namespace trq::connection {

using namespace device;
using transfer::EngineUi;
using transfer::kClosed;
using transfer::kConnected;
using transfer::kIdentifying;
using transfer::kLoggingIn;
using transfer::StateFlags;

namespace {

constexpr quint8 kWordLength8 = 8;
constexpr quint8 kStopBits1 = 0;
constexpr quint8 kParityNone = 0;

// The device's bounds on its answers: the identification comes within 0.5 s, the answer to the
// password within 1 s, the status frame within 2 s. WaitResp counts them in its looks.
constexpr quint32 kIdentificationBytes = 8;
constexpr quint32 kIdentificationTries = 500 / kWaitRespPauseMs;
constexpr quint32 kPasswordAnswerTries = 1000 / kWaitRespPauseMs;
constexpr quint32 kStatusTries = 2000 / kWaitRespPauseMs;

// A device may still be sending what it owed a program that has gone (a block of its read)
// when the bridge is opened anew, so an answer that is not the model name is asked for once
// more before it counts as another device's.
constexpr int kIdentificationRequests = 2;
// Before asking again, the line must stay quiet this long: longer than a frame on the wire and
// the bridge's latency timer together. Waited for at most as long as an answer is.
constexpr int kQuietLineMs = 100;
constexpr int kQuietLookMs = kWaitRespPauseMs;
constexpr int kMostQuietWaitMs = kIdentificationTries * kQuietLookMs;

}  // namespace

Connection::Connection(UsbSerial& link, Clock& clock, StateFlags& flags,
                       settings::Settings& settings, transfer::EventLogSink& eventLog, EngineUi& ui)
    : link_(link),
      clock_(clock),
      flags_(flags),
      ui_(ui),
      transferContext_{link,     clock,        flags, settings,
                       eventLog, deviceTexts_, ui,    [this] { ConnFail(); }} {}

void Connection::TimerUSBcommTimer() {
    Frame frame{};
    switch (flags_.connectionState) {
        case kClosed:
            lastStep_ = openLink();
            break;
        case kIdentifying:
            lastStep_ = identify(frame);
            break;
        case kConnected:
            lastStep_ =
                flags_.writeRequest || flags_.readRequest ? runTransfer() : pollStatus(frame);
            break;
        default:
            // Logging in runs inside the identifying tick with the timer stopped.
            lastStep_ = Step::Idle;
            break;
    }
}

Connection::Step Connection::openLink() {
    if (link_.openEx(QByteArray(kUsbDescription)) != status::kOk) {
        // Unplugged: the login given up was that device's; the next one plugged in is asked.
        loginGivenUp_ = false;
        return Step::OpenFailed;
    }
    if (loginGivenUp_) {
        link_.close();
        return Step::LoginGivenUp;
    }
    link_.setBaudRate(kBaudRate);
    link_.setDataCharacteristics(kWordLength8, kStopBits1, kParityNone);
    link_.setTimeouts(kLinkTimeoutMs, kLinkTimeoutMs);
    link_.purge(purge::kBoth);
    flags_.connectionState = kIdentifying;
    ui_.showLinkOpened();
    return Step::Opened;
}

Connection::Step Connection::identify(Frame& frame) {
    Identification answer = Identification::None;
    for (int request = 0; request < kIdentificationRequests; ++request) {
        if (request > 0) letLineGoQuiet();
        // Whatever came since the bridge was opened is no answer to this request.
        link_.purge(purge::kBoth);
        answer = requestIdentification(frame);
        if (answer != Identification::OtherName) break;
    }
    switch (answer) {
        case Identification::LinkFailed:
            ConnFail();
            return Step::LinkFailed;
        case Identification::None:
            return Step::NoIdentification;
        case Identification::OtherName:
            return Step::OtherModel;
        case Identification::ModelName:
            break;
    }
    flags_.connectionState = kLoggingIn;
    ui_.stopTimer();
    ui_.showLoggingIn();
    return logIn(frame);
}

Connection::Identification Connection::requestIdentification(Frame& frame) {
    frame = commandFrame(code::kIdentify);
    quint32 written = 0;
    if (link_.write(frame.data(), kFrameLength, &written) != status::kOk) {
        return Identification::LinkFailed;
    }
    lastIdentification_.clear();
    const quint32 waiting = WaitResp(link_, clock_, kIdentificationBytes, kIdentificationTries);
    if (waiting < kIdentificationBytes) return Identification::None;
    quint32 received = 0;
    if (readIntoFrame(link_, frame, waiting, &received) != status::kOk) {
        return Identification::LinkFailed;
    }
    lastIdentification_ = QByteArray(reinterpret_cast<const char*>(frame.data()), kModelNameLength);
    return std::equal(frame.begin(), frame.begin() + kModelNameLength, kModelName)
               ? Identification::ModelName
               : Identification::OtherName;
}

void Connection::letLineGoQuiet() {
    quint32 lastCount = 0;
    int quietMs = 0;
    for (int waitedMs = 0; waitedMs < kMostQuietWaitMs && quietMs < kQuietLineMs;
         waitedMs += kQuietLookMs) {
        clock_.sleepMs(kQuietLookMs);
        quint32 count = 0;
        quint32 transmitQueue = 0;
        quint32 events = 0;
        if (link_.getStatus(&count, &transmitQueue, &events) != status::kOk) return;
        quietMs = count == lastCount ? quietMs + kQuietLookMs : 0;
        lastCount = count;
    }
}

Connection::Step Connection::logIn(Frame& frame) {
    if (!ui_.runPasswordDialog()) {
        flags_.connectionState = kClosed;
        link_.close();
        loginGivenUp_ = true;
        ui_.showDisconnected();
        ui_.startTimer();
        return Step::LoginGivenUp;
    }
    const quint32 waiting = WaitResp(link_, clock_, kFrameLength, kPasswordAnswerTries);
    quint32 received = 0;
    // A missing answer, a failed read, a partial answer and one that is neither ACK nor NAK
    // all mean the device did not answer the login: none of them is a refused password, and
    // starting over from the opening clears whatever got out of step.
    if (waiting == 0 || readIntoFrame(link_, frame, waiting, &received) != status::kOk ||
        received != kFrameLength) {
        ConnFail();
        return Step::LinkFailed;
    }
    switch (WhatResp(frame)) {
        case code::kNak:
            ui_.showPasswordRefused();
            flags_.connectionState = kIdentifying;
            ui_.startTimer();
            return Step::PasswordRefused;
        case code::kAck:
            flags_.connectionState = kConnected;
            ui_.showConnected();
            ui_.startTimer();
            return Step::LoggedIn;
        default:
            ConnFail();
            return Step::LinkFailed;
    }
}

Connection::Step Connection::pollStatus(Frame& frame) {
    frame = commandFrame(code::kStatusPoll);
    quint32 written = 0;
    if (link_.write(frame.data(), kFrameLength, &written) != status::kOk) {
        ConnFail();
        return Step::LinkFailed;
    }
    const quint32 waiting = WaitResp(link_, clock_, kFrameLength, kStatusTries);
    quint32 received = 0;
    if (waiting == 0 || readIntoFrame(link_, frame, waiting, &received) != status::kOk) {
        ConnFail();
        return Step::LinkFailed;
    }
    ui_.showDiagnostics(frame);
    return Step::StatusShown;
}

Connection::Step Connection::runTransfer() {
    lastTransfer_ = flags_.writeRequest ? transfer::Write_Data(transferContext_)
                                        : transfer::Read_Data(transferContext_);
    return lastTransfer_ == transfer::TransferOutcome::LinkFailed ? Step::LinkFailed
                                                                  : Step::Transferred;
}

void Connection::ConnFail() {
    flags_.connectionState = kClosed;
    link_.close();
    ui_.showDisconnected();
    ui_.startTimer();
    ui_.reportLinkFailure();
}

}  // namespace trq::connection
