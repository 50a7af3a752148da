/*
 * Turns one raw status frame into the values, texts and colours to be shown. Inputs and outputs
 * are bits of one shared byte, the supply and SIM state are plain binary bytes, and the signal
 * level is BCD. No state is kept between frames: a call fills a fresh view, and the texts and
 * colours follow from the values decoded just before them.
 */
#include "device/StatusFrame.h"

#include <QCoreApplication>
#include <algorithm>

#include "device/Bcd.h"

namespace trq::device {

namespace {

constexpr int kInputsByte = 6;
constexpr int kVoltageByte = 7;
constexpr int kSignalByte = 8;
constexpr int kSimByte = 9;
constexpr int kDateTimeBlanks = 3;
constexpr int kFirstInputBit = 7;   // input n at bit 8 - n
constexpr int kFirstOutputBit = 2;  // output k at bit 3 - k

// The supply is measured only above this; at or below it the device runs from the USB port.
constexpr quint8 kUsbSupplyMaximum = 10;
constexpr int kVoltageOffsetTenths = 50;
constexpr int kRedSignalMaximum = 5;
constexpr int kYellowSignalMaximum = 12;

// Indexed by the SIM byte, so the order is part of the frame format.
constexpr std::array<const char*, 4> kSimStates{
    QT_TRANSLATE_NOOP("StatusFrame", "OK"), QT_TRANSLATE_NOOP("StatusFrame", "NO SIM"),
    QT_TRANSLATE_NOOP("StatusFrame", "NO LTE SIM"), QT_TRANSLATE_NOOP("StatusFrame", "PIN")};
constexpr quint8 kSimOk = 0;

std::optional<int> voltageTenths(quint8 value) {
    if (value <= kUsbSupplyMaximum) return std::nullopt;
    // A byte of 70 gives 120 tenths, shown as "12,0"; the lowest measured byte, 11, gives 61,
    // shown as "6,1".
    return value + kVoltageOffsetTenths;
}

QString voltageText(std::optional<int> tenths) {
    if (!tenths) return QStringLiteral("USB");
    return QString::number(*tenths / 10) + u',' + QString::number(*tenths % 10);
}

Colour signalColour(int signal) {
    // Both limits are inclusive: 5 is red, 6 and 12 are yellow, 13 is green.
    if (signal <= kRedSignalMaximum) return Colour::Red;
    if (signal <= kYellowSignalMaximum) return Colour::Yellow;
    return Colour::Green;
}

bool bit(quint8 byte, int position) { return (byte >> position & 1) != 0; }

}  // namespace

StatusView decodeStatusFrame(std::span<const quint8, kFrameLength> frame) {
    StatusView view;
    view.dateTime = dateTimeText(frame.first<kClockBytes>(), kDateTimeBlanks);
    for (int input = 0; input < kStatusInputs; ++input) {
        // Inputs 1 to 5 come from bits 7 to 3, which leaves bits 2 and 1 for the two outputs.
        view.inputClosed[input] = bit(frame[kInputsByte], kFirstInputBit - input);
    }
    for (int output = 0; output < kStatusOutputs; ++output) {
        view.outputOn[output] = bit(frame[kInputsByte], kFirstOutputBit - output);
    }
    view.voltageTenths = voltageTenths(frame[kVoltageByte]);
    view.voltage = voltageText(view.voltageTenths);
    // The gauge's range limits the value, not the device.
    view.signal = std::clamp(fromBcd(frame[kSignalByte]), 0, kSignalMaximum);
    view.signalColour = signalColour(view.signal);
    const quint8 sim = frame[kSimByte];
    view.simColour = sim == kSimOk ? Colour::Green : Colour::Red;
    // A byte beyond the table leaves both texts unset, while the colour is already red.
    if (sim < kSimStates.size()) {
        view.simState = QString::fromLatin1(kSimStates[sim]);
        view.simText = QCoreApplication::translate("StatusFrame", kSimStates[sim]);
    }
    return view;
}

}  // namespace trq::device
