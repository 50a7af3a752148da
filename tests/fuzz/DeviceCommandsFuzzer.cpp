// Any bytes as what the simulated device receives: pieces of any length, each after a pause of
// any length, with the faults the first byte chooses (never silence nor a hang-up). Every call
// returns, the device sends no more than a frame or two for each byte it got, its memory
// keeps its size, and after a pause on the line it always finds the next identification
// request and answers it: whatever came before, the device is back in step.
#include <QDateTime>
#include <cstddef>
#include <cstdint>

#include "device/Protocol.h"
#include "sim/model/DeviceModel.h"
#include "sim/model/MemoryImage.h"
#include "tests/fuzz/ByteStream.h"
#include "tests/fuzz/Require.h"
#include "transfer/MemoryMap.h"

namespace {

using namespace trq;
using fuzz::require;

constexpr int kPauseStepMs = 4;  // a pause byte of 126 or more lets an unfinished frame lapse
constexpr qint64 kBackInStepPauseMs = 1000;
// A one-byte password frame is answered with a 16-byte frame, a command frame with at most an
// 18-byte block, and a wrong read block goes out again a few times.
constexpr qsizetype kMostOutputPerByte = 4 * transfer::kFrameSize;

sim::Faults faultsOf(std::uint8_t choice) {
    sim::Faults faults;
    faults.shortFrameEvery = choice & 3;
    faults.longFrameEvery = choice >> 2 & 3;
    faults.badEchoEvery = choice >> 4 & 3;
    faults.refusePassword = (choice & 0x40) != 0;
    faults.refuseWrite = (choice & 0x80) != 0;
    return faults;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QDateTime kStart(QDate(2025, 3, 14), QTime(9, 5, 7));
    static const QByteArray kImage = sim::sampleImage(kStart);
    fuzz::ByteStream input(data, size);
    sim::DeviceModel device(kImage, QByteArray("4321"), faultsOf(input.byte()), kStart, 0);

    qint64 nowMs = 0;
    qsizetype received = 0;
    qsizetype sent = 0;
    while (!input.spent()) {
        nowMs += input.byte() * kPauseStepMs;
        const QByteArray piece = input.piece(input.byte());
        device.advance(nowMs);
        device.receive(piece, nowMs);
        received += piece.size();
        sent += device.takeOutput().size();
        require(sent <= kMostOutputPerByte * (received + 1),
                "the device sends a bounded answer for what it got");
        require(device.image().size() == transfer::kImageSize, "the memory keeps its size");
    }

    nowMs += kBackInStepPauseMs;
    const device::Frame identify = device::commandFrame(device::code::kIdentify);
    device.receive(QByteArrayView(identify.data(), identify.size()), nowMs);
    const QByteArray answer = device.takeOutput();
    require(answer.size() >= device::kFrameLength &&
                answer.right(device::kFrameLength).startsWith(device::kModelName),
            "after a pause the device answers an identification request", answer.toHex());
    return 0;
}
