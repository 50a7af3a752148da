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
    int signal = 0;                                 // 0 to kSignalMaximum
    Colour signalColour = Colour::Red;
    std::optional<QString> simText;  // nullopt: an unknown SIM state leaves the text as it was
    Colour simColour = Colour::Red;
};

StatusView decodeStatusFrame(std::span<const quint8, kFrameLength> frame);

}  // namespace trq::device
