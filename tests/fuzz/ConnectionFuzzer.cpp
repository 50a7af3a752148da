// The connection state machine, tick by tick in virtual time, against a device that answers
// anything. The input is the script of that device, taken as the engine asks:
//   before every tick   one byte: bit 0 raises the read request, bit 1 the write request
//                       (as the menu does, only while connected);
//   at every opening    one byte: 255 means the driver cannot open the device;
//   at every write      one byte: bit 7 means the driver reports a failure, bits 0-6 a delay
//                       in 10 ms steps; then a length byte and that many bytes of answer,
//                       which arrive after the delay;
//   at every password dialog  one byte: bit 0 means the user closes it without OK.
// A spent script is a silent device that opens. After every tick the machine rests in a state
// of its own (closed, identifying or connected, never logging in) with the timer running, the
// link open exactly when the state is not closed, the indicators and the menu telling that
// state, no transfer left open and its request cleared; and the tick took no longer than its
// waits allow for the frames it sent.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "connection/Connection.h"
#include "connection/Session.h"
#include "device/Clock.h"
#include "device/Protocol.h"
#include "device/UsbSerial.h"
#include "settings/SettingsStore.h"
#include "tests/fuzz/ByteStream.h"
#include "tests/fuzz/Require.h"
#include "transfer/EngineUi.h"
#include "transfer/EventLog.h"
#include "transfer/StateFlags.h"
#include "transfer/Transfers.h"

namespace {

using namespace trq;
using fuzz::ByteStream;
using fuzz::require;
namespace status = device::status;

constexpr int kMostTicks = 48;
constexpr int kSilentTicks = 3;
constexpr std::uint8_t kOpenFails = 0xFF;
constexpr std::uint8_t kWriteFails = 0x80;
constexpr int kDelayStepMs = 10;
// A tick without a transfer waits at most for the status (2.01 s) or for the identification
// and the password's answer (0.51 s + 1.01 s); a transfer waits at most one frame's time for
// each frame it sends, and for one more, plus the pauses.
constexpr qint64 kMostTickWithoutFramesMs = 2010 + 10;
constexpr qint64 kMostWaitPerFrameMs =
    transfer::kFrameWaitMs + transfer::kReadCommandPauseMs + transfer::kEchoPauseMs;
// More driver calls than any tick can make honestly: a loop that does not end.
constexpr int kMostOperationsPerTick = 1'000'000;

// The device's side of the link, played from the script.
class ScriptedLink final : public device::UsbSerial {
  public:
    ScriptedLink(ByteStream& script, device::VirtualClock& clock)
        : script_(script), clock_(clock) {}

    bool isOpen() const { return open_; }
    int writes() const { return writes_; }
    void startTick() { writes_ = operations_ = 0; }

    int openEx(const QByteArray&) override {
        require(!open_, "the link is not opened twice");
        count(false);
        if (script_.byte() == kOpenFails) return status::kDeviceNotFound;
        open_ = true;
        return status::kOk;
    }
    int setBaudRate(quint32) override { return count(); }
    int setDataCharacteristics(quint8, quint8, quint8) override { return count(); }
    int setTimeouts(quint32, quint32) override { return count(); }
    int purge(quint32 mask) override {
        if (mask & device::purge::kReceive) queue_.clear();
        return count();
    }
    int write(const quint8*, quint32 size, quint32* written) override {
        count();
        ++writes_;
        const std::uint8_t header = script_.byte();
        if (header & kWriteFails) return status::kIoError;
        *written = size;
        const qint64 arrival = clock_.nowMs() + (header & ~kWriteFails) * kDelayStepMs;
        coming_.push_back({arrival, script_.piece(script_.byte())});
        return status::kOk;
    }
    int read(quint8* data, quint32 size, quint32* received) override {
        count();
        arrive();
        require(size <= static_cast<quint32>(queue_.size()),
                "a read asks for no more than is waiting");
        std::copy_n(queue_.constData(), size, data);
        queue_.remove(0, size);
        *received = size;
        return status::kOk;
    }
    int getStatus(quint32* receiveQueue, quint32* transmitQueue, quint32* events) override {
        count();
        arrive();
        *receiveQueue = static_cast<quint32>(queue_.size());
        *transmitQueue = 0;
        *events = 0;
        return status::kOk;
    }
    int close() override {
        require(open_, "only an open link is closed");
        count(false);
        open_ = false;
        queue_.clear();
        coming_.clear();
        return status::kOk;
    }
    void waitForInput(quint32 wanted, int timeoutMs) override {
        count(false);
        const qint64 deadline = clock_.nowMs() + timeoutMs;
        arrive();
        while (static_cast<quint32>(queue_.size()) < wanted && !coming_.empty() &&
               coming_.front().atMs <= deadline) {
            clock_.sleepMs(
                static_cast<int>(std::max<qint64>(coming_.front().atMs - clock_.nowMs(), 0)));
            arrive();
        }
        if (static_cast<quint32>(queue_.size()) < wanted) {
            clock_.sleepMs(static_cast<int>(std::max<qint64>(deadline - clock_.nowMs(), 0)));
        }
    }

  private:
    struct Answer {
        qint64 atMs;
        QByteArray bytes;
    };

    // Every operation but opening and closing needs the open link; the result is success.
    int count(bool needsOpen = true) {
        require(++operations_ <= kMostOperationsPerTick, "a tick makes a bounded number of calls");
        require(open_ || !needsOpen, "no driver call on a closed link");
        return status::kOk;
    }
    void arrive() {
        while (!coming_.empty() && coming_.front().atMs <= clock_.nowMs()) {
            queue_ += coming_.front().bytes;
            coming_.pop_front();
        }
    }

    ByteStream& script_;
    device::VirtualClock& clock_;
    QByteArray queue_;
    std::deque<Answer> coming_;
    bool open_ = false;
    int writes_ = 0;
    int operations_ = 0;
};

// What the window would show, as far as the state needs it.
class ShownState final : public transfer::EngineUi {
  public:
    enum class Plug { Disconnected, Waiting, LoggingIn, Connected };

    ShownState(ByteStream& script, device::UsbSerial& link) : script_(script), link_(link) {}

    bool timerRunning = true;
    Plug plug = Plug::Disconnected;
    bool dataMenu = false;
    bool inTransfer = false;
    bool inDialog = false;

    void stopTimer() override { timerRunning = false; }
    void startTimer() override { timerRunning = true; }
    void showLinkOpened() override { plug = Plug::Waiting; }
    void showLoggingIn() override {
        require(!timerRunning, "the login runs with the timer stopped");
        plug = Plug::LoggingIn;
    }
    bool runPasswordDialog() override {
        require(!timerRunning, "the password dialog opens with the timer stopped");
        const quint8 choice = script_.byte();
        if (choice & 2) return false;
        if (!(choice & 1)) connection::sendPassword(link_, QStringLiteral("4321"));
        return true;
    }
    void showPasswordRefused() override {}
    void showConnected() override {
        plug = Plug::Connected;
        dataMenu = true;
    }
    void showDiagnostics(std::span<const quint8, device::kFrameLength>) override {}
    void showDisconnected() override {
        plug = Plug::Disconnected;
        dataMenu = false;
    }
    void reportLinkFailure() override {}
    void beginTransfer(int) override {
        require(!timerRunning, "a transfer runs with the timer stopped");
        inTransfer = true;
    }
    void setProgress(int) override {}
    void processEvents() override {}
    void endTransfer() override { inTransfer = false; }

  private:
    ByteStream& script_;
    device::UsbSerial& link_;
};

void checkRestingState(const transfer::StateFlags& flags, const ScriptedLink& link,
                       const ShownState& shown) {
    const quint8 state = flags.connectionState;
    require(state == transfer::kClosed || state == transfer::kIdentifying ||
                state == transfer::kConnected,
            "a tick ends closed, identifying or connected");
    require(shown.timerRunning, "a tick ends with the timer running");
    require(link.isOpen() == (state != transfer::kClosed), "the link is open unless closed");
    require(!shown.inTransfer, "no transfer is left open");
    require(shown.dataMenu == (state == transfer::kConnected), "the Data menu only when connected");
    using Plug = ShownState::Plug;
    const bool plugFits = state == transfer::kClosed ? shown.plug == Plug::Disconnected
                          : state == transfer::kConnected
                              ? shown.plug == Plug::Connected
                              : shown.plug == Plug::Waiting || shown.plug == Plug::LoggingIn;
    require(plugFits, "the indicator tells the state");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteStream script(data, size);
    device::VirtualClock clock;
    transfer::StateFlags flags;
    // Each input starts from the settings at program start, as a new program does. Copying
    // them is most of the time an input takes, and only a read changes them: an input that
    // read puts them back before it ends, so that what it allocated is freed within it (else
    // libFuzzer runs it again to look for a leak).
    static const settings::SettingsStore kAtStart;
    static settings::SettingsStore settings;
    bool readSinceStart = false;
    transfer::EventLogLines log;
    ScriptedLink link(script, clock);
    ShownState shown(script, link);
    connection::Connection connection(link, clock, flags, settings, log, shown);

    int silentTicks = 0;
    for (int tick = 0; tick < kMostTicks && silentTicks < kSilentTicks; ++tick) {
        if (script.spent()) ++silentTicks;
        const std::uint8_t requests = script.byte();
        if (flags.connectionState == transfer::kConnected) {
            if (requests & 1) flags.readRequest = 1;
            if (requests & 2) flags.writeRequest = 1;
        }
        const bool transferDue = flags.connectionState == transfer::kConnected &&
                                 (flags.readRequest || flags.writeRequest);
        const bool writeDue = transferDue && flags.writeRequest;
        readSinceStart = readSinceStart || (transferDue && !writeDue);
        link.startTick();
        const qint64 startMs = clock.nowMs();
        connection.TimerUSBcommTimer();

        checkRestingState(flags, link, shown);
        require(clock.nowMs() - startMs <=
                    kMostTickWithoutFramesMs + link.writes() * kMostWaitPerFrameMs,
                "a tick returns within the waits of its frames");
        if (writeDue)
            require(!flags.writeRequest, "a write clears its request");
        else if (transferDue)
            require(!flags.readRequest, "a read clears its request");
    }
    if (readSinceStart) settings = kAtStart;
    return 0;
}
