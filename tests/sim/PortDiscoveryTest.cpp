/*
 * Checks how the serial port to open is chosen and how a refused access to it is explained. The
 * choice has an order: an explicit path, then the environment's value, then a search of the listed
 * ports for the exact description. A fake port source supplies the list and counts how often it is
 * asked. The explanations are built from facts given as plain data, so they need no real users or
 * groups; the last test alone looks at a real node.
 */
#include <gtest/gtest.h>

#include "device/PortDiscovery.h"

namespace trq::device {
namespace {

class FakePorts final : public PortSource {
  public:
    explicit FakePorts(std::vector<PortInfo> ports) : ports_(std::move(ports)) {}
    std::vector<PortInfo> ports() const override {
        ++listings;
        return ports_;
    }
    // Mutable because ports() is const, yet the count has to rise with each call.
    mutable int listings = 0;

  private:
    std::vector<PortInfo> ports_;
};

// The entries are near misses for each other: ttyUSB0 has the right ids but another description,
// ttyUSB2 repeats the description of ttyUSB1, so order decides, and "TRQ61-7N2" would be caught by
// a search for a mere prefix.
const std::vector<PortInfo> kPorts = {
    {"ttyS0", "/dev/ttyS0", "", "", std::nullopt, std::nullopt},
    {"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI", 0x0403, 0x6001},
    {"ttyUSB1", "/dev/ttyUSB1", "TRQ61-7N", "FTDI", 0x0403, 0x6001},
    {"ttyUSB2", "/dev/ttyUSB2", "TRQ61-7N", "FTDI", 0x0403, 0x6001},
    {"ttyACM0", "/dev/ttyACM0", "TRQ61-7N2", "Other", 0x1234, 0x0001},
};

TEST(PortDiscovery, ThePortToOpen) {
    const struct Case {
        const char* name;
        const char* explicitPath;
        const char* environment;
        std::vector<PortInfo> ports;
        std::optional<QString> chosen;
        bool listed;
    } cases[] = {
        {"the first port with the exact description", "", "", kPorts, "/dev/ttyUSB1", true},
        {"no such port", "", "", {kPorts[0], kPorts[1], kPorts[4]}, std::nullopt, true},
        {"TRQ61_PORT replaces the search", "", "/tmp/trq61", kPorts, "/tmp/trq61", false},
        {"an explicit path overrides both", "/dev/pts/7", "/tmp/trq61", kPorts, "/dev/pts/7",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePorts source(c.ports);
        EXPECT_EQ(choosePortPath(QString::fromLatin1(c.explicitPath),
                                 QString::fromLatin1(c.environment), source, u"TRQ61-7N"),
                  c.chosen);
        EXPECT_EQ(source.listings > 0, c.listed) << "listing takes time: only when needed";
    }
}

TEST(PortDiscovery, AccessProblemSaysWhyAndWhatToDo) {
    const struct Case {
        const char* name;
        // After the path, group and user come three flags: the first tells whether the group may
        // read and write the node, the last whether the user is entered in the group.
        AccessFacts facts;
        std::vector<const char*> says;
    } cases[] = {
        {"not in the group",
         {"/dev/ttyUSB1", "dialout", "jan", true, false, false},
         {"/dev/ttyUSB1", "\"dialout\"", "\"jan\" is not in it", "sudo usermod -aG dialout jan",
          "log in again", "70-trq61.rules"}},
        {"added but not logged in again",
         {"/dev/ttyUSB1", "dialout", "jan", true, false, true},
         {"\"dialout\"", "\"jan\" is in that group", "log out and log in again"}},
        {"the node shuts its group out",
         {"/dev/ttyUSB1", "dialout", "jan", false, false, true},
         {"\"dialout\"", "may not read and write", "70-trq61.rules"}},
        {"owned by root",
         {"/dev/ttyUSB1", "root", "jan", true, false, false},
         {"\"root\"", "70-trq61.rules"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = accessProblemText(c.facts);
        // Each part is looked for on its own, so the wording between the parts may change freely.
        for (const char* part : c.says) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << text.toStdString() << "\n"
                                                                << part;
        }
        // The list of expected parts cannot show that something is absent, so the advice that must
        // not appear for root is checked separately.
        EXPECT_FALSE(c.facts.groupName == QLatin1String("root") && text.contains(u"usermod"))
            << "never advise joining root";
    }
}

TEST(PortDiscovery, AccessFactsOfANode) {
    // The tests may run as root: only what holds for every user is checked.
    const AccessFacts facts = accessFacts(QStringLiteral("/dev/null"));
    EXPECT_EQ(facts.path, QStringLiteral("/dev/null"));
    // The names differ between systems, so being present is all that can be asked of them.
    EXPECT_FALSE(facts.userName.isEmpty());
    EXPECT_FALSE(facts.groupName.isEmpty());
    EXPECT_TRUE(facts.groupMayReadWrite);  // crw-rw-rw-
}

}  // namespace
}  // namespace trq::device
