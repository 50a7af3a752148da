#include <QDir>
#include <QFile>

#include "EndToEnd.h"

// Several TRQ61-7N at once, told apart by their USB serial numbers: simulators in a folder of
// simulated ports, which trq61ctl's port discovery lists in place of the machine's.
namespace trq::e2e {
namespace {

// The folder of simulated ports, as users of the simulator set it.
constexpr char kSimulatedPorts[] = "TRQ61_SIM_PORTS";
const QString kConfiguration = QStringLiteral(TRQ61_TEST_DATA "/technician.cfg");

class EndToEndManyDevices : public EndToEndTest {
  protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ports")));
        qputenv(kSimulatedPorts, QFile::encodeName(path("ports")));
        qunsetenv("TRQ61_PORT");
    }
    void TearDown() override { qunsetenv(kSimulatedPorts); }

    // A simulator playing the bridge with this serial number, on the image "SERIAL.img".
    QStringList deviceOptions(const char* serial) const {
        const QByteArray image = QByteArray(serial) + ".img";
        return simOptions(image.constData(),
                          {QStringLiteral("--serial"), QString::fromLatin1(serial)});
    }

    ProgramRun run(QStringList command) const {
        return runTrq61ctl(command << QStringLiteral("--password-file") << path("password"));
    }
};

TEST_F(EndToEndManyDevices, PortsListsEachWithItsSerialNumberAndStablePath) {
    SimulatedDevice first(deviceOptions("A1"));
    SimulatedDevice second(deviceOptions("B2"));
    ASSERT_FALSE(first.port().isEmpty());
    ASSERT_FALSE(second.port().isEmpty());
    const ProgramRun ports = runTrq61ctl({QStringLiteral("ports")});
    EXPECT_EQ(ports.exitCode, 0) << ports.error.toStdString();
    const QString out = QString::fromUtf8(ports.out);
    EXPECT_TRUE(out.contains(first.port() +
                             QStringLiteral("  TRQ61-7N  serial A1  <- TRQ61-7N\n  ") +
                             path("ports/A1") + u'\n'))
        << ports.out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("serial B2"))) << ports.out.toStdString();
}

TEST_F(EndToEndManyDevices, TwoDevicesAndNoneNamedIsRefusedWithTheirList) {
    SimulatedDevice first(deviceOptions("A1"));
    SimulatedDevice second(deviceOptions("B2"));
    ASSERT_FALSE(second.port().isEmpty());
    const QStringList commands[] = {
        {QStringLiteral("status")},
        {QStringLiteral("read"), QStringLiteral("-o"), path("read.cfg")},
        {QStringLiteral("write"), kConfiguration},
        // Waiting for one of them to go away would not say which is meant.
        {QStringLiteral("status"), QStringLiteral("--wait"), QStringLiteral("60")},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        const ProgramRun refused = run(command);
        EXPECT_EQ(refused.exitCode, 1) << refused.error.toStdString();
        const QString error = QString::fromUtf8(refused.error);
        for (const QString& part :
             {QStringLiteral("--serial"), QStringLiteral("A1  ") + first.port(),
              QStringLiteral("B2  ") + second.port(), path("ports/B2")}) {
            EXPECT_TRUE(error.contains(part)) << refused.error.toStdString() << part.toStdString();
        }
        EXPECT_FALSE(QFile::exists(path("read.cfg")));
    }
    ASSERT_TRUE(first.stop());
    ASSERT_TRUE(second.stop());
    EXPECT_EQ(contentOf("A1.img"), contentOf("B2.img")) << "neither was written";
}

TEST_F(EndToEndManyDevices, SerialPicksTheDevice) {
    SimulatedDevice first(deviceOptions("A1"));
    SimulatedDevice second(deviceOptions("B2"));
    ASSERT_FALSE(second.port().isEmpty());
    const ProgramRun status =
        run({QStringLiteral("status"), QStringLiteral("--serial"), QStringLiteral("B2")});
    EXPECT_EQ(status.exitCode, 0) << status.error.toStdString();
    EXPECT_TRUE(status.out.contains("Sign\xc3\xa1l: ")) << status.out.toStdString();

    const QByteArray before = contentOf("B2.img");
    const ProgramRun write = run({QStringLiteral("write"), kConfiguration,
                                  QStringLiteral("--serial"), QStringLiteral("A1")});
    EXPECT_EQ(write.exitCode, 0) << write.error.toStdString();
    ASSERT_TRUE(first.stop());
    ASSERT_TRUE(second.stop());
    EXPECT_NE(contentOf("A1.img"), before) << "A1 was written";
    EXPECT_EQ(contentOf("B2.img"), before) << "B2 was not";

    const ProgramRun absent =
        run({QStringLiteral("status"), QStringLiteral("--serial"), QStringLiteral("C3")});
    EXPECT_EQ(absent.exitCode, 3);
    EXPECT_TRUE(absent.error.contains("\"C3\"")) << absent.error.toStdString();
    const ProgramRun both = run({QStringLiteral("status"), QStringLiteral("--serial"),
                                 QStringLiteral("C3"), QStringLiteral("--port"), path("ports/A1")});
    EXPECT_EQ(both.exitCode, 1);
}

}  // namespace
}  // namespace trq::e2e
