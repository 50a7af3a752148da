// Any 16 bytes as the answer to a status poll (a shorter answer is padded with the poll's
// bytes, as the connection leaves them). What the diagnostics tab is given stays within what it
// can show: a date and time of the fixed form, one state per lamp row, a voltage that is "USB"
// or a number with one decimal, a signal within the gauge and coloured by its band, and a SIM
// text from the list, or none.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "device/Protocol.h"
#include "device/StatusFrame.h"
#include "tests/fuzz/DateTimeForm.h"
#include "tests/fuzz/Require.h"

namespace {

using namespace trq;
using device::Colour;
using fuzz::require;

constexpr int kDateTimeBlanks = 3;

bool isVoltage(const QString& text) {
    if (text == u"USB") return true;
    const qsizetype comma = text.indexOf(u',');
    if (comma < 1 || comma != text.size() - 2) return false;
    bool whole = false;
    const int volts = text.first(comma).toInt(&whole);
    return whole && text.back().isDigit() && volts >= 6 && volts <= 30;
}

Colour bandOf(int signal) {
    return signal <= 5 ? Colour::Red : signal <= 12 ? Colour::Yellow : Colour::Green;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    device::Frame frame = device::commandFrame(device::code::kStatusPoll);
    std::copy_n(data, std::min<std::size_t>(size, device::kFrameLength), frame.begin());
    const device::StatusView view = device::decodeStatusFrame(frame);

    require(view.dateTime.size() == fuzz::dateTimeLength(kDateTimeBlanks) &&
                fuzz::hasDateTimeForm(view.dateTime, kDateTimeBlanks),
            "the date and time have their fixed form", view.dateTime);
    require((view.dateTime.sliced(6, 2) == u"19") == (frame[0] == 0x70),
            "the century is 19 only for the year 70");
    require(isVoltage(view.voltage), "the voltage is USB or volts with one decimal", view.voltage);
    require(view.signal >= 0 && view.signal <= device::kSignalMaximum,
            "the signal lies within the gauge");
    require(view.signalColour == bandOf(view.signal), "the signal is coloured by its band");
    static const QStringList kSimTexts{"OK", "NO SIM", "NO LTE SIM", "PIN"};
    require(!view.simText || kSimTexts.contains(*view.simText), "a SIM text is one of the list");
    require(view.simText.has_value() == (frame[9] < kSimTexts.size()),
            "an unknown SIM state leaves the text as it was");
    require((view.simColour == Colour::Green) == (view.simText.value_or(QString()) == u"OK"),
            "only an OK SIM is green");
    for (int input = 0; input < device::kStatusInputs; ++input) {
        require(view.inputClosed[input] == ((frame[6] >> (7 - input) & 1) != 0),
                "an input lamp follows its bit");
    }
    return 0;
}
