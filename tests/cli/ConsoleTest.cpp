#include <gtest/gtest.h>

#include "cli/Console.h"

namespace trq::cli {
namespace {

// A USB product string is the device's to choose; a terminal must not take it as commands.
TEST(ListedPort, ShowsTheUsbTextsOfAPortWithoutControlCharacters) {
    device::PortInfo port;
    port.systemPath = QStringLiteral("/dev/ttyUSB0");
    port.description = QStringLiteral("Bridge\x1b]0;owned\x07\r\n\\");
    port.vendorId = 0x0403;
    port.productId = 0x6001;
    port.serialNumber = QStringLiteral("A1\x1b[2J");
    EXPECT_EQ(listedPort(port, false),
              QStringLiteral("/dev/ttyUSB0  Bridge\\x1b]0;owned\\x07\\x0d\\x0a\\x5c  0403:6001"
                             "  serial A1\\x1b[2J"));

    port.description = QStringLiteral("TRQ61-7N");
    port.serialNumber.clear();
    port.stablePath = QStringLiteral("/dev/serial/by-id/usb-TRQ61-7N-if00-port0");
    EXPECT_EQ(listedPort(port, true),
              QStringLiteral("/dev/ttyUSB0  TRQ61-7N  0403:6001  <- TRQ61-7N\n"
                             "  /dev/serial/by-id/usb-TRQ61-7N-if00-port0"));

    // A simulated link's stable path is a file name, which may hold anything but "/" and NUL.
    port.stablePath = QStringLiteral("/tmp/ports/S1\x1b]2;owned\x07");
    EXPECT_EQ(listedPort(port, true),
              QStringLiteral("/dev/ttyUSB0  TRQ61-7N  0403:6001  <- TRQ61-7N\n"
                             "  /tmp/ports/S1\\x1b]2;owned\\x07"));
}

// Standard output keeps a value whole for a pipe or a file, and spells out on a terminal what
// would steer it; the program's entry says which it is.
TEST(PrintOut, SpellsOutOnlyOnATerminal) {
    const QString value = QStringLiteral("SMS_O1_2=Vypni\x1b[2J");
    for (const bool terminal : {false, true}) {
        setOutputIsTerminal(terminal);
        ::testing::internal::CaptureStdout();
        printOut(value);
        const QString shown = QString::fromStdString(::testing::internal::GetCapturedStdout());
        EXPECT_EQ(shown, (terminal ? QStringLiteral("SMS_O1_2=Vypni\\x1b[2J") : value) + u'\n')
            << terminal;
    }
    setOutputIsTerminal(false);
}

// Texts keep their letters and signs; whatever does not show is spelt out.
TEST(EscapedText, LeavesNothingThatCanSteerATerminal) {
    const struct {
        const char16_t* text;
        const char16_t* shown;
    } cases[] = {
        {u"Zopnutý vstup 1: otvorené dvere garáže", u"Zopnutý vstup 1: otvorené dvere garáže"},
        {u"\x1b]2;PWNED-TEXT\x07", u"\\x1b]2;PWNED-TEXT\\x07"},
        {u"a\r\nb\tc", u"a\\x0d\nb\\x09c"},
        {u"\x7f\x9b[31m\u0081", u"\\x7f\\x9b[31m\\x81"},
        {u"soft\u00adhyphen \u202eevil", u"soft\\xadhyphen \\u202eevil"},
        {u"C:\\cesta € \u00a0", u"C:\\cesta € \u00a0"},
        {u"\U0001F600 \U000E0001", u"\U0001F600 \\U000e0001"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(escapedText(text), QString::fromUtf16(c.shown)) << text.toStdString();
    }
}

}  // namespace
}  // namespace trq::cli
