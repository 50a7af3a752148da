#include "sim/model/DeviceModel.h"

#include <algorithm>

#include "device/Bcd.h"
#include "device/StatusFrame.h"
#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"
#include "sim/model/MemoryImage.h"
#include "transfer/MemoryMap.h"

namespace trq::sim {

namespace {

using device::kFrameLength;
using transfer::kBlockSize;
using transfer::kFrameSize;

// A frame whose bytes stop coming for this long is forgotten: the next byte starts afresh.
constexpr qint64 kFrameGapMs = 500;
// A block that went out wrong is sent again after this pause, and again until acknowledged:
// the reader drops a bad frame without a word, and a short one only shows once more bytes
// follow it. Well below the reader's wait for a block.
constexpr qint64 kResendPauseMs = 150;
constexpr int kBadFrameResends = 3;

// Bytes 8..15 of the identification answer: the firmware version.
constexpr char kFirmware[] = "FW 1.10";

// Inputs and supply move on every few seconds, so the diagnostics of a demo live.
constexpr qint64 kInputChangeMs = 7000;
constexpr int kOutputChangeSteps = 4;
constexpr int kVoltageBase = 68;  // (68 + 50) / 10 = 11,8 V
constexpr int kVoltageSpread = 5;
constexpr int kSignalBase = 14;
constexpr int kSignalSpread = 8;
constexpr quint8 kSimOk = 0;
constexpr quint8 kInputBits = 0xF8;
constexpr quint8 kOutputBits = 0x06;

enum StatusByte { kIoByte = 6, kVoltageByte = 7, kSignalByte = 8, kSimByte = 9 };

bool isCommandCode(quint8 code) {
    return code == device::code::kIdentify || code == device::code::kStatusPoll ||
           code == device::code::kWrite || code == device::code::kRead;
}

// A fixed scramble of the step number, so a run with a virtual clock is repeatable.
quint64 mix(quint64 step) {
    quint64 z = step + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The signal of a sweep: up from 0 to the gauge's maximum in the first half of the period,
// down again in the second.
int sweptSignal(qint64 elapsedMs, qint64 periodMs) {
    const qint64 half = std::max<qint64>(periodMs / 2, 1);
    const qint64 phase = elapsedMs % (2 * half);
    const qint64 rise = phase < half ? phase : 2 * half - phase;
    return static_cast<int>(rise * device::kSignalMaximum / half);
}

QByteArray modelAnswer(const QByteArray& modelName) {
    QByteArray answer = modelName.left(device::kModelNameLength);
    answer.append(device::kModelNameLength - answer.size(), '\0');
    answer.append(kFirmware, sizeof kFirmware);
    return answer;
}

}  // namespace

DeviceModel::DeviceModel(QByteArray image, std::optional<QByteArray> password, Faults faults,
                         QDateTime clockAtStart, qint64 startMs)
    : image_(std::move(image)),
      faults_(std::move(faults)),
      clockAtStart_(std::move(clockAtStart)),
      startMs_(startMs),
      eventSlot_(nextEventSlot(image_)) {
    // Without a password of its own the device takes the one in its memory, or the factory
    // password when that block is empty.
    const QByteArray stored = imagePassword(image_);
    password_ = password ? *password
                : stored.isEmpty()
                    ? settings::cp1250::encode(settings::defaultPassword()).value_or("")
                    : stored;
}

bool DeviceModel::loggedIn() const { return state_ != State::LoggedOut; }

QDateTime DeviceModel::clock(qint64 nowMs) const {
    return clockAtStart_.addMSecs(nowMs - startMs_);
}

device::Frame DeviceModel::statusFrame(qint64 nowMs) const {
    device::Frame frame{};
    const auto time = clockBytes(clock(nowMs));
    std::copy(time.begin(), time.end(), frame.begin());
    const quint64 step =
        static_cast<quint64>(std::max<qint64>(nowMs - startMs_, 0)) / kInputChangeMs;
    const quint64 inputs = mix(step);
    const quint64 outputs = mix(step / kOutputChangeSteps);
    frame[kIoByte] = static_cast<quint8>((inputs & kInputBits) | (outputs & kOutputBits));
    frame[kVoltageByte] = static_cast<quint8>(kVoltageBase + (inputs >> 8) % kVoltageSpread);
    const qint64 elapsedMs = std::max<qint64>(nowMs - startMs_, 0);
    frame[kSignalByte] = device::toBcd(
        sweepPeriodMs_ > 0 ? sweptSignal(elapsedMs, sweepPeriodMs_)
                           : static_cast<int>(kSignalBase + (inputs >> 16) % kSignalSpread));
    frame[kSimByte] = kSimOk;
    return frame;
}

void DeviceModel::receive(QByteArrayView bytes, qint64 nowMs) {
    if (hungUp_ || bytes.isEmpty()) return;
    advance(nowMs);
    if (!pending_.isEmpty() && nowMs - lastByteMs_ > kFrameGapMs) pending_.clear();
    lastByteMs_ = nowMs;
    if (faults_.silent || fallenSilent_) return;
    pending_.append(bytes);
    process(nowMs);
}

void DeviceModel::advance(qint64 nowMs) {
    if (hungUp_ || fallenSilent_ || !resendDueMs_ || nowMs < *resendDueMs_) return;
    output_.append(readFrame());
    resendDueMs_ = --resendsLeft_ > 0 ? std::optional(nowMs + kResendPauseMs) : std::nullopt;
}

QByteArray DeviceModel::takeOutput() { return std::exchange(output_, QByteArray()); }

void DeviceModel::dropHostTraffic() {
    pending_.clear();
    output_.clear();
    resendDueMs_.reset();
}

void DeviceModel::replug() {
    hangupSpent_ = hangupSpent_ || hungUp_;
    hungUp_ = false;
    state_ = State::LoggedOut;
    identified_ = false;
    pending_.clear();
    output_.clear();
    resendDueMs_.reset();
}

void DeviceModel::process(qint64 nowMs) {
    for (;;) {
        if (hungUp_) return;
        if (state_ == State::Writing) {
            const bool command = pending_.size() >= kFrameLength &&
                                 isCommandCode(static_cast<quint8>(pending_[0])) &&
                                 pending_.left(kFrameLength).count(pending_[0]) == kFrameLength;
            if (command) {
                state_ = State::LoggedIn;
                continue;
            }
            if (pending_.size() < kFrameSize) return;
            takeWriteBlock();
            continue;
        }
        if (state_ == State::LoggedOut && takePasswordFrame(nowMs)) continue;
        const auto code = takeCommandFrame();
        if (!code) return;
        command(*code, nowMs);
    }
}

std::optional<quint8> DeviceModel::takeCommandFrame() {
    while (!pending_.isEmpty()) {
        const char first = pending_[0];
        qsizetype run = 1;
        while (run < pending_.size() && run < kFrameLength && pending_[run] == first) ++run;
        if (run == kFrameLength) {
            pending_.remove(0, kFrameLength);
            return static_cast<quint8>(first);
        }
        if (run == pending_.size()) return std::nullopt;  // may still become a frame
        // Before a login, fewer than 16 bytes may be a password frame still on its way.
        if (state_ == State::LoggedOut && pending_.size() < kFrameLength) return std::nullopt;
        pending_.remove(0, run);  // broken off: cannot be a frame
    }
    return std::nullopt;
}

bool DeviceModel::takePasswordFrame(qint64 nowMs) {
    // The password frame is the only one with a zero byte, within its first 16 bytes.
    const qsizetype end = pending_.left(kFrameLength).indexOf('\0');
    if (end < 0) return false;
    const QByteArray attempt = pending_.left(end);
    pending_.remove(0, end + 1);
    if (faults_.refusePassword || attempt != password_) {
        answer(device::code::kNak);
        return true;
    }
    answer(device::code::kAck);
    state_ = State::LoggedIn;
    identified_ = false;
    logEvent(event::kProgrammingLogin, nowMs);
    return true;
}

void DeviceModel::command(quint8 code, qint64 nowMs) {
    if (code == device::code::kIdentify) {
        identify(nowMs);
        return;
    }
    if (state_ == State::LoggedOut) return;  // nothing else is served before a login
    if (state_ == State::Reading) {
        if (code == device::code::kAck) {
            resendDueMs_.reset();
            ++readBlock_;
            if (faults_.endlessRead && readBlock_ == transfer::kReadBlockCount - 1) readBlock_ = 0;
            if (readBlock_ < transfer::kReadBlockCount) {
                sendReadBlock(nowMs);
            } else {
                state_ = State::LoggedIn;
            }
            return;
        }
        // Another command ends the read and is served as usual.
        resendDueMs_.reset();
        state_ = State::LoggedIn;
    }
    switch (code) {
        case device::code::kStatusPoll: {
            if (faults_.noStatus) return;
            const device::Frame frame = statusFrame(nowMs);
            output_.append(reinterpret_cast<const char*>(frame.data()), kFrameLength);
            return;
        }
        case device::code::kRead:
            state_ = State::Reading;
            readBlock_ = 0;
            transferBlocks_ = 0;
            sendReadBlock(nowMs);
            return;
        case device::code::kWrite:
            if (faults_.refuseWrite) {
                answer(device::code::kNak);
                return;
            }
            answer(device::code::kAck);
            state_ = State::Writing;
            transferBlocks_ = 0;
            return;
        default:
            return;  // an unknown code is ignored
    }
}

void DeviceModel::identify(qint64 nowMs) {
    // Asked again after a login, the device takes it as a new connection: log in anew.
    resendDueMs_.reset();
    state_ = State::LoggedOut;
    output_.append(modelAnswer(faults_.modelName));
    if (!identified_) logEvent(event::kPcConnected, nowMs);
    identified_ = true;
}

QByteArray DeviceModel::readFrame() const {
    const quint16 address = static_cast<quint16>(readBlock_ * kBlockSize);
    QByteArray frame;
    frame.append(static_cast<char>(address >> 8));
    frame.append(static_cast<char>(address & 0xFF));
    const auto data = blockAt(image_, address);
    frame.append(reinterpret_cast<const char*>(data.data()), kBlockSize);
    return frame;
}

void DeviceModel::sendReadBlock(qint64 nowMs) {
    QByteArray frame = readFrame();
    const int position = readBlock_ + 1;
    if (faults_.shortFrameEvery > 0 && position % faults_.shortFrameEvery == 0) {
        frame.chop(1);
    } else if (faults_.longFrameEvery > 0 && position % faults_.longFrameEvery == 0) {
        frame.append('\0');
    }
    if (frame.size() != kFrameSize) {
        resendDueMs_ = nowMs + kResendPauseMs;
        resendsLeft_ = kBadFrameResends;
    }
    output_.append(frame);
    countTransferBlock();
}

void DeviceModel::takeWriteBlock() {
    const QByteArray frame = pending_.left(kFrameSize);
    pending_.remove(0, kFrameSize);
    const auto* bytes = reinterpret_cast<const quint8*>(frame.constData());
    const quint16 address = static_cast<quint16>(bytes[0] << 8 | bytes[1]);
    // Only whole blocks of the configuration and the timers block can be written; anything
    // else is a frame out of step, and no echo tells the program it was taken.
    if (address % kBlockSize != 0 || address > transfer::kTimersWriteAddress) return;
    const std::span<const quint8, kBlockSize> data(bytes + transfer::kAddressBytes, kBlockSize);
    countTransferBlock();
    if (faults_.badEchoEvery > 0 && transferBlocks_ % faults_.badEchoEvery == 0) {
        QByteArray wrong(reinterpret_cast<const char*>(data.data()), kBlockSize);
        wrong[0] = static_cast<char>(~wrong[0]);
        output_.append(wrong);
    } else {
        storeWrittenBlock(image_, address, data);
        ++imageRevision_;
        if (address == transfer::kPasswordAddress) password_ = imagePassword(image_);
        const auto stored = blockAt(image_, transfer::readAddressOfWrittenBlock(address));
        output_.append(reinterpret_cast<const char*>(stored.data()), kBlockSize);
        if (address == transfer::kTimersWriteAddress) state_ = State::LoggedIn;
    }
}

void DeviceModel::countTransferBlock() {
    ++transferBlocks_;
    if (faults_.hangupAfter > 0 && !hangupSpent_ && transferBlocks_ >= faults_.hangupAfter) {
        hungUp_ = true;
    }
    fallenSilent_ =
        fallenSilent_ || (faults_.silentAfter > 0 && transferBlocks_ >= faults_.silentAfter);
}

void DeviceModel::logEvent(quint8 code, qint64 nowMs) {
    putEvent(image_, eventSlot_, clock(nowMs), code);
    eventSlot_ = (eventSlot_ + 1) % transfer::kEventSlots;
    ++imageRevision_;
}

void DeviceModel::answer(quint8 code) {
    const device::Frame frame = device::commandFrame(code);
    output_.append(reinterpret_cast<const char*>(frame.data()), kFrameLength);
}

}  // namespace trq::sim
