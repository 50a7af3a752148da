/*
 * Checks how the serial port of the device is chosen, how simulated ports are found and what the
 * user is told when a port may not be opened. The choice runs over a made-up list of ports that
 * counts how often it is asked for, so that needless listings show. The advice on access is
 * checked by phrases that must or must not occur in the text for given facts, independent of the
 * machine's groups and rules.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "device/PortDiscovery.h"

namespace trq::device {
namespace {

class FakePorts final : public PortSource {
  public:
    explicit FakePorts(std::vector<PortInfo> ports) : ports_(std::move(ports)) {}
    std::vector<PortInfo> ports() const override {
        // Counts the calls, from which the test sees whether the search was made at all.
        ++listings;
        return ports_;
    }
    // Mutable, as ports() is const and still has to count.
    mutable int listings = 0;

  private:
    std::vector<PortInfo> ports_;
};

// Two ports carry the wanted description and differ only in name, path and serial number. ttyUSB0
// has the same two ID numbers but another description, and ttyACM0 has a description that merely
// begins like the wanted one, so neither may match.
const std::vector<PortInfo> kPorts = {
    {"ttyS0", "/dev/ttyS0", "", "", std::nullopt, std::nullopt, "", ""},
    {"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI", 0x0403, 0x6001, "A1", ""},
    {"ttyUSB1", "/dev/ttyUSB1", "TRQ61-7N", "FTDI", 0x0403, 0x6001, "T1", ""},
    {"ttyUSB2", "/dev/ttyUSB2", "TRQ61-7N", "FTDI", 0x0403, 0x6001, "T2", ""},
    {"ttyACM0", "/dev/ttyACM0", "TRQ61-7N2", "Other", 0x1234, 0x0001, "T3", ""},
};

TEST(PortDiscovery, ThePortToOpen) {
    const PortFilter anyOne;
    // The second member refuses to choose among several matches. With the default filter the first
    // match in the list is taken instead.
    const PortFilter onlyOne{"", true};
    const struct Case {
        const char* name;
        const char* explicitPath;
        PortFilter filter;
        const char* environment;
        std::vector<PortInfo> ports;
        // Empty both when no port matches and when several were refused; the list of serial
        // numbers below tells the two apart.
        std::optional<QString> chosen;
        // Filled only when the choice is refused. In the first row two ports match as well, but
        // one was chosen, so the list stays empty.
        std::vector<QString> several;
        bool listed;
    } cases[] = {
        {"the first port with the exact description",
         "",
         anyOne,
         "",
         kPorts,
         "/dev/ttyUSB1",
         {},
         true},
        {"several refused", "", onlyOne, "", kPorts, std::nullopt, {"T1", "T2"}, true},
        {"one is no choice to refuse",
         "",
         onlyOne,
         "",
         {kPorts[0], kPorts[3]},
         "/dev/ttyUSB2",
         {},
         true},
        {"by serial number", "", {"T2", true}, "", kPorts, "/dev/ttyUSB2", {}, true},
        {"a serial number of another description",
         "",
         {"T3", true},
         "",
         kPorts,
         std::nullopt,
         {},
         true},
        {"a serial number overrides TRQ61_PORT",
         "",
         {"T1", true},
         "/tmp/trq61",
         kPorts,
         "/dev/ttyUSB1",
         {},
         true},
        {"no such port", "", anyOne, "", {kPorts[0], kPorts[1], kPorts[4]}, std::nullopt, {}, true},
        {"TRQ61_PORT replaces the search",
         "",
         onlyOne,
         "/tmp/trq61",
         kPorts,
         "/tmp/trq61",
         {},
         false},
        {"an explicit path overrides all",
         "/dev/pts/7",
         {"T1", true},
         "/tmp/trq61",
         kPorts,
         "/dev/pts/7",
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePorts source(c.ports);
        // An explicit path comes first, then a serial number, then the environment, then the
        // search: T1 with /tmp/trq61 set gives /dev/ttyUSB1, while /dev/pts/7 beats both. A serial
        // number does not replace the description, so T3, whose port is described as TRQ61-7N2,
        // finds nothing.
        const PortChoice choice =
            choosePort(QString::fromLatin1(c.explicitPath), c.filter,
                       QString::fromLatin1(c.environment), source, u"TRQ61-7N");
        EXPECT_EQ(choice.path, c.chosen);
        std::vector<QString> several;
        for (const PortInfo& port : choice.several) several.push_back(port.serialNumber);
        EXPECT_EQ(several, c.several);
        EXPECT_EQ(source.listings > 0, c.listed) << "listing takes time: only when needed";
    }
}

TEST(PortDiscovery, SimulatedPortsAreTheLinksOfTheirFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Made before S1, yet expected after it: the result does not follow the order of creation. The
    // targets need not exist, as a symbolic link may point nowhere.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/pts/41"), folder.filePath(QStringLiteral("S2"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/pts/40"), folder.filePath(QStringLiteral("S1"))));
    // A plain file among the links, which the count of two below expects to be passed over.
    QFile plain(folder.filePath(QStringLiteral("notes")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    const std::vector<PortInfo> ports = simulatedPorts(folder.path());
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(ports[0].serialNumber, QStringLiteral("S1"));
    // The system path is what the link points to, the stable path is the link itself.
    EXPECT_EQ(ports[0].systemPath, QStringLiteral("/dev/pts/40"));
    EXPECT_EQ(ports[0].stablePath, folder.filePath(QStringLiteral("S1")));
    EXPECT_EQ(ports[0].description, QStringLiteral("TRQ61-7N"));
    EXPECT_EQ(ports[1].serialNumber, QStringLiteral("S2"));
}

TEST(PortDiscovery, AccessProblemSaysWhyAndWhatToDo) {
    const QString rule = udevRulePath();
    const struct Case {
        const char* name;
        // Filled by position with five bool values in a row, so two of them swapped would still
        // compile and only change the text.
        AccessFacts facts;
        std::vector<QString> says;
        // Advice that would not help in the case: usermod for a user who is in the group already
        // or for a port owned by root, installing the rule when it is in place.
        std::vector<QString> saysNot;
    } cases[] = {
        {"not in the group",
         {"/dev/ttyUSB1", "dialout", "jan", true, false, false, true, false},
         {"/dev/ttyUSB1", "\"dialout\"", "\"jan\" is not in it", "sudo usermod -aG dialout jan",
          "log in again", rule, "sudo install -m 644"},
         {}},
        {"added but not logged in again",
         {"/dev/ttyUSB1", "dialout", "jan", true, false, true, true, false},
         {"\"dialout\"", "\"jan\" is in that group", "log out and log in again", rule},
         {"usermod"}},
        {"the node shuts its group out",
         {"/dev/ttyUSB1", "dialout", "jan", false, false, true, true, false},
         {"\"dialout\"", "may not read and write", rule},
         {}},
        {"owned by root",
         {"/dev/ttyUSB1", "root", "jan", true, false, false, true, false},
         {"\"root\"", rule},
         {"usermod"}},
        {"the rule is in place already",
         {"/dev/ttyUSB1", "dialout", "jan", true, false, false, true, true},
         {"usermod", rule + " is installed", "plugged in again"},
         {"sudo install"}},
        {"another device's port",
         {"/dev/ttyS0", "dialout", "jan", true, false, false, false, false},
         {"/dev/ttyS0", "sudo usermod -aG dialout jan"},
         {"TRQ61-7N", "udev"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = accessProblemText(c.facts);
        for (const QString& part : c.says) {
            EXPECT_TRUE(text.contains(part)) << text.toStdString() << "\n" << part.toStdString();
        }
        for (const QString& part : c.saysNot) {
            EXPECT_FALSE(text.contains(part)) << text.toStdString() << "\n" << part.toStdString();
        }
        // Every sentence starts with a capital.
        for (const QString& sentence : text.split(QStringLiteral(". "))) {
            // front() needs a sentence that is not empty, so the text must not end in a full stop
            // followed by a blank, which would leave an empty last piece.
            EXPECT_TRUE(sentence.front().isUpper()) << text.toStdString();
        }
    }
}

TEST(PortDiscovery, AccessFactsOfANode) {
    // The tests may run as root: only what holds for every user is checked.
    const AccessFacts facts = accessFacts(QStringLiteral("/dev/null"), false);
    EXPECT_EQ(facts.path, QStringLiteral("/dev/null"));
    EXPECT_FALSE(facts.userName.isEmpty());
    EXPECT_FALSE(facts.groupName.isEmpty());
    // The device node /dev/null is normally open to everybody for reading and writing, so its
    // group may do both whoever runs the test.
    EXPECT_TRUE(facts.groupMayReadWrite);  // crw-rw-rw-
}

}  // namespace
}  // namespace trq::device
