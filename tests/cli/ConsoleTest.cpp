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
}

}  // namespace
}  // namespace trq::cli
