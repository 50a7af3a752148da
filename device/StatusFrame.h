#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>

#include "device/Protocol.h"

namespace trq::device {

inline constexpr int kStatusInputs = 5;
inline constexpr int kStatusOutputs = 2;
inline constexpr int kSignalMaximum = 25;

enum class Colour { Red, Yellow, Green };

// What the diagnostics tab shows of one status frame.
struct StatusView {
    QString dateTime;                               // "DD.MM.CCYY   HH:MM:SS"
    std::array<bool, kStatusInputs> inputClosed{};  // input n at [n - 1]
    std::array<bool, kStatusOutputs> outputOn{};    // output k at [k - 1]
    QString voltage;                                // "USB" or volts with a decimal comma
    std::optional<int> voltageTenths;               // the same in tenths of a volt; none for USB
    int signal = 0;                                 // 0 to kSignalMaximum
    Colour signalColour = Colour::Red;
    // As the device names it ("OK", "NO SIM", "NO LTE SIM", "PIN") in every language; nullopt
    // for an unknown one, which leaves the text as it was.
    std::optional<QString> simState;
    std::optional<QString> simText;  // the state in the current language
    Colour simColour = Colour::Red;
};

StatusView decodeStatusFrame(std::span<const quint8, kFrameLength> frame);

}  // namespace trq::device
