/*
 * Runs the command-line program once for each row of a table and holds its exit code and its JSON
 * against what the row expects. A row gives the arguments, the state of the device and the end to
 * expect; the test turns file names into paths in the fixture's folder, starts a simulator if the
 * row wants one, runs the program and judges the output. Two things outlive a row: the set of
 * names read from the reference, in which collected keys are looked up, and the key list of the
 * first row with each title, which later rows with that title must equal. The fixture sets up the
 * port folder, the environment and the input files beforehand.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <map>
#include <set>

#include "EndToEnd.h"

// Every command that takes --json, on each way it can end: one object on stdout, whose command,
// outcome and exit code say how it ended, and every key of which trq61ctl's reference documents.
namespace trq::e2e {
namespace {

// TRQ61_TEST_DATA has to expand to a string literal, because it is joined with the file name at
// compile time.
const QString kConfiguration = QStringLiteral(TRQ61_TEST_DATA "/technician.cfg");
// Found relative to the test data, three folders up. If either moves, the open check in
// documentedKeys fails.
const QString kReference = QStringLiteral(TRQ61_TEST_DATA "/../../../docs/trq61ctl.md");

// The names the reference's section on JSON output spells in backquotes or double quotes.
std::set<QString> documentedKeys() {
    QFile file(kReference);
    // Not an ASSERT, which can only be used in functions returning void. If the file can't be
    // opened the text is empty, the set stays empty and the test also reports the keys as
    // undocumented.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString reference = QString::fromUtf8(file.readAll());
    const qsizetype start = reference.indexOf(QStringLiteral("## JSON output"));
    // The section ends at the next line starting with #, whatever the heading's level, so names
    // below a deeper heading inside the section are not collected.
    const qsizetype end = reference.indexOf(QStringLiteral("\n#"), start + 1);
    EXPECT_GE(start, 0);
    std::set<QString> keys;
    // A name is letters and digits only, starting with a letter, right between the quotes:
    // `exitCode` gives exitCode, while `--json` and `write --all` give nothing.
    static const QRegularExpression quoted(QStringLiteral("[`\"]([A-Za-z][A-Za-z0-9]*)[`\"]"));
    for (const auto& match : quoted.globalMatch(reference.mid(start, end - start))) {
        keys.insert(match.captured(1));
    }
    return keys;
}

// The keys of an object and of the objects within it; the values of get are settings' names.
void collectKeys(const QJsonObject& object, std::set<QString>& keys) {
    // Depth first. The set keeps a name once, however many nested objects carry it, so where a key
    // was found is lost.
    for (auto key = object.begin(); key != object.end(); ++key) {
        keys.insert(key.key());
        // The key "values" itself is recorded before its content is passed over: for get PN1 the
        // reference must document "values" but need not list PN1.
        if (key.key() == QLatin1String("values")) continue;
        if (key.value().isObject()) collectKeys(key.value().toObject(), keys);
        // toArray gives an empty array for a value of another type, so texts and numbers end the
        // descent here without a check of their own.
        for (const QJsonValue item : key.value().toArray()) {
            if (item.isObject()) collectKeys(item.toObject(), keys);
        }
    }
}

// Gives each test an empty port folder and three input files: one complete, one whose type is
// refused as bad input, and one with a single number for the --only rows.
class EndToEndJson : public EndToEndTest {
  protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        // No device plugged in, unless a case starts one.
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ports")));
        // Set in the test's own process, whose environment child processes inherit by default. The
        // folder is created first, so the variable names one that exists.
        qputenv("TRQ61_SIM_PORTS", QFile::encodeName(path("ports")));
        // A value left in the caller's shell would make the rows depend on the machine they run
        // on.
        qunsetenv("TRQ61_PORT");
        QFile::copy(kConfiguration, path("good.cfg"));
        // The type ends in 7M where part.cfg has 7N; the rows that use this file expect badInput.
        put("bad.cfg", "[GENERAL]\r\nType=TRQ61-7M\r\n");
        put("part.cfg", "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN8=0905111222\r\n");
    }
    // The variable belongs to the process, not to the fixture, and would otherwise last into tests
    // that run later.
    void TearDown() override { qunsetenv("TRQ61_SIM_PORTS"); }
};

TEST_F(EndToEndJson, EveryCommandTellsEveryOutcomeInOneDocumentedObject) {
    // None passes a port path that does not exist, or leaves the search to an empty folder.
    // Simulated hands the device to runOnline. Named gives the simulator the serial number S1 and
    // passes no port.
    enum class Device { None, Simulated, Named };  // Named: plugged in, found by the search
    const struct Case {
        // Its first word is the command that is run; the whole text is what the object must say.
        // The flags in it have to be repeated in arguments: "write --only --all" runs write with
        // both flags from there.
        const char* title;  // the object's command
        QStringList arguments;
        QStringList simulator;
        Device device;
        // Not fixed by the outcome alone: usage is 1 for the other commands but 9 for diff, where
        // 1 already means that the files differ.
        int exitCode;
        const char* outcome;
    } cases[] = {
        {"status", {}, {}, Device::Simulated, 0, "ok"},
        {"status", {}, {}, Device::None, 3, "noAnswer"},
        {"status", {}, {QStringLiteral("--silent")}, Device::Simulated, 3, "noAnswer"},
        {"status",
         {},
         {QStringLiteral("--refuse-password")},
         Device::Simulated,
         4,
         "passwordRefused"},
        {"status",
         {},
         {QStringLiteral("--model"), QStringLiteral("TRQ62")},
         Device::Simulated,
         7,
         "otherDevice"},
        {"status",
         {QStringLiteral("--serial"), QStringLiteral("S1")},
         {},
         Device::Simulated,
         1,
         "usage"},
        {"status", {QStringLiteral("--wait"), QStringLiteral("x")}, {}, Device::None, 1, "usage"},
        {"read", {QStringLiteral("-o"), QStringLiteral("out.cfg")}, {}, Device::Simulated, 0, "ok"},
        {"read", {}, {}, Device::Simulated, 1, "usage"},
        {"read",
         {QStringLiteral("-o"), QStringLiteral("out.cfg")},
         {},
         Device::None,
         3,
         "noAnswer"},
        {"write", {QStringLiteral("good.cfg")}, {}, Device::Simulated, 0, "ok"},
        {"write", {QStringLiteral("bad.cfg")}, {}, Device::Simulated, 2, "badInput"},
        {"write",
         {QStringLiteral("good.cfg")},
         {QStringLiteral("--refuse-write")},
         Device::Simulated,
         5,
         "writeRefused"},
        {"write",
         {QStringLiteral("good.cfg"), QStringLiteral("--dry-run")},
         {},
         Device::Simulated,
         1,
         "usage"},
        {"write --only",
         {QStringLiteral("--only"), QStringLiteral("part.cfg")},
         {},
         Device::Simulated,
         0,
         "ok"},
        {"write --only",
         {QStringLiteral("--only"), QStringLiteral("bad.cfg")},
         {},
         Device::Simulated,
         2,
         "badInput"},
        {"write --all",
         {QStringLiteral("--all"), QStringLiteral("good.cfg")},
         {},
         Device::Named,
         0,
         "ok"},
        {"write --all",
         {QStringLiteral("--all"), QStringLiteral("bad.cfg")},
         {},
         Device::None,
         2,
         "badInput"},
        {"write --all",
         {QStringLiteral("--all"), QStringLiteral("good.cfg")},
         {},
         Device::None,
         3,
         "noAnswer"},
        {"write --only --all",
         {QStringLiteral("--only"), QStringLiteral("--all"), QStringLiteral("bad.cfg")},
         {},
         Device::None,
         2,
         "badInput"},
        {"get", {QStringLiteral("PN1")}, {}, Device::Simulated, 0, "ok"},
        {"get", {QStringLiteral("pn07")}, {}, Device::Simulated, 1, "usage"},
        {"get", {QStringLiteral("PN1")}, {}, Device::None, 3, "noAnswer"},
        {"get --all", {QStringLiteral("--all"), QStringLiteral("PN1")}, {}, Device::Named, 0, "ok"},
        {"set", {QStringLiteral("PN7=0905")}, {}, Device::Simulated, 0, "ok"},
        {"set", {QStringLiteral("Time_O_1=70000")}, {}, Device::Simulated, 1, "usage"},
        {"set",
         {QStringLiteral("PN7=0905")},
         {QStringLiteral("--refuse-password")},
         Device::Simulated,
         4,
         "passwordRefused"},
        {"set --all",
         {QStringLiteral("--all"), QStringLiteral("PN7=0905")},
         {},
         Device::None,
         3,
         "noAnswer"},
        // Ended by a usage error before the device: the same keys as every other end.
        {"write",
         {QStringLiteral("good.cfg"), QStringLiteral("--wait"), QStringLiteral("abc")},
         {},
         Device::None,
         1,
         "usage"},
        {"write --only",
         {QStringLiteral("--only"), QStringLiteral("part.cfg"), QStringLiteral("--wait"),
          QStringLiteral("abc")},
         {},
         Device::None,
         1,
         "usage"},
        {"get",
         {QStringLiteral("PN1"), QStringLiteral("--wait"), QStringLiteral("abc")},
         {},
         Device::None,
         1,
         "usage"},
        {"set",
         {QStringLiteral("PN7=0905"), QStringLiteral("--wait"), QStringLiteral("abc")},
         {},
         Device::None,
         1,
         "usage"},
        {"read",
         {QStringLiteral("-o"), QStringLiteral("out.cfg"), QStringLiteral("--serial"),
          QStringLiteral("S")},
         {},
         Device::None,
         1,
         "usage"},
        {"write",
         {QStringLiteral("good.cfg"), QStringLiteral("--serial"), QStringLiteral("S")},
         {},
         Device::None,
         1,
         "usage"},
        {"set",
         {QStringLiteral("PN7=0905"), QStringLiteral("--serial"), QStringLiteral("S")},
         {},
         Device::None,
         1,
         "usage"},
        {"write", {QStringLiteral("good.cfg")}, {}, Device::None, 3, "noAnswer"},
        {"write",
         {QStringLiteral("good.cfg"), QStringLiteral("--bogus")},
         {},
         Device::None,
         1,
         "usage"},
        {"ports", {}, {}, Device::Named, 0, "ok"},
        {"ports", {}, {}, Device::None, 3, "noAnswer"},
        {"ports", {QStringLiteral("surplus")}, {}, Device::None, 1, "usage"},
        {"diff",
         {QStringLiteral("good.cfg"), QStringLiteral("good.cfg")},
         {},
         Device::None,
         0,
         "ok"},
        {"diff",
         {QStringLiteral("good.cfg"), QStringLiteral("part.cfg")},
         {},
         Device::None,
         1,
         "differ"},
        {"diff",
         {QStringLiteral("good.cfg"), QStringLiteral("bad.cfg")},
         {},
         Device::None,
         2,
         "badInput"},
        {"diff", {QStringLiteral("good.cfg")}, {}, Device::None, 9, "usage"},
        {"report",
         {QStringLiteral("good.cfg"), QStringLiteral("out.pdf")},
         {},
         Device::None,
         0,
         "ok"},
        {"report",
         {QStringLiteral("bad.cfg"), QStringLiteral("out.html")},
         {},
         Device::None,
         2,
         "badInput"},
        {"report",
         {QStringLiteral("good.cfg"), QStringLiteral("out.txt")},
         {},
         Device::None,
         1,
         "usage"},
        {"report",
         {QStringLiteral("device"), QStringLiteral("out.pdf")},
         {},
         Device::None,
         3,
         "noAnswer"},
        {"report",
         {QStringLiteral("device"), QStringLiteral("out.pdf")},
         {},
         Device::Simulated,
         0,
         "ok"},
    };
    const std::set<QString> documented = documentedKeys();
    // The keys of each command's object, as its first end gives them: every end gives the same.
    std::map<QString, QStringList> keysOfCommand;
    for (const Case& c : cases) {
        // "write --only --all" gives "write"; a title of one word gives itself.
        const QString command = QString::fromLatin1(c.title).section(u' ', 0, 0);
        SCOPED_TRACE(QStringLiteral("%1 %2 → %3")
                         .arg(command, c.arguments.join(u' '), QString::fromLatin1(c.outcome))
                         .toStdString());
        // Removes the image of the row before, so that a write in one row can't change what the
        // next one finds. Where there is none, the failed removal does no harm.
        QFile::remove(path("device.img"));
        QStringList arguments{command, QStringLiteral("--json")};
        for (const QString& argument : c.arguments) {
            // Tells files by their suffix: good.cfg becomes a path in the test's folder, while
            // PN7=0905, S1 and the word device go through as they are. A new kind of file needs
            // its suffix added here.
            static const QRegularExpression file(QStringLiteral("\\.(cfg|pdf|html|txt)$"));
            arguments << (argument.contains(file) ? path(argument.toUtf8().constData()) : argument);
        }
        // The diff rows compare two files and ports only lists, so neither gets the password file.
        // The other commands get it in every row, even report with a file as its source.
        const bool online = command != QLatin1String("diff") && command != QLatin1String("ports");
        if (online) arguments << QStringLiteral("--password-file") << path("password");
        ProgramRun run;
        if (c.device == Device::None) {
            // The --all rows must find nothing by searching, so they get no --port and rely on the
            // empty folder. Other rows point at a path that nothing creates; those ending in usage
            // then show that bad arguments are reported before the missing device.
            const bool searches = QString::fromLatin1(c.title).endsWith(QLatin1String("--all"));
            if (online && !searches) arguments << QStringLiteral("--port") << path("absent");
            run = runTrq61ctl(arguments);
        } else {
            QStringList simulator = simOptions("device.img", c.simulator);
            // The serial number is for the simulator, not for the program, which has to find the
            // device without being told.
            if (c.device == Device::Named) simulator << QStringLiteral("--serial") << "S1";
            SimulatedDevice device(simulator);
            ASSERT_FALSE(device.port().isEmpty());
            // The device lives only inside this block, while run is declared outside it so that
            // the result can be judged after the device has stopped.
            run = c.device == Device::Named ? runTrq61ctl(arguments) : runOnline(device, arguments);
            device.stop();
        }
        EXPECT_EQ(run.exitCode, c.exitCode) << run.error.toStdString();
        // Trimmed first, because the final newline would otherwise add an empty second part. Empty
        // output still counts as one part and fails at the parse below.
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        // An ASSERT here or at the parse ends the whole test, so the rows after it are not run;
        // the EXPECTs let the table go on.
        ASSERT_EQ(lines.size(), 1) << run.out.toStdString();
        QJsonParseError problem{};
        const QJsonDocument document = QJsonDocument::fromJson(lines.front(), &problem);
        ASSERT_EQ(problem.error, QJsonParseError::NoError) << run.out.toStdString();
        // For a document that is an array this is an empty object, and the checks of its keys
        // fail.
        const QJsonObject told = document.object();
        EXPECT_EQ(told[QStringLiteral("command")], QString::fromLatin1(c.title));
        EXPECT_EQ(told[QStringLiteral("exitCode")], c.exitCode);
        EXPECT_EQ(told[QStringLiteral("outcome")], QString::fromLatin1(c.outcome));
        // Holds for failed runs too: get pn07 ends in usage and must still have "values".
        if (command == QLatin1String("get") && !c.arguments.contains(QStringLiteral("--all"))) {
            EXPECT_TRUE(told.contains(QStringLiteral("values")));
        }
        // emplace inserts only if the title is new, so the first row with a title compares with
        // itself and later ones with that row. The key is the whole title, so write and write
        // --all may differ. keys() is sorted, which makes the order of output irrelevant.
        const auto first = keysOfCommand.emplace(c.title, told.keys()).first;
        EXPECT_EQ(told.keys(), first->second) << run.out.toStdString();
        // A transfer that reached no device moved no block.
        if (c.device == Device::None && told.contains(QStringLiteral("blocks"))) {
            EXPECT_EQ(told[QStringLiteral("blocks")], 0) << run.out.toStdString();
        }
        // Includes nested objects, unlike the comparison above, which sees the top level only.
        std::set<QString> keys;
        collectKeys(told, keys);
        for (const QString& key : keys) {
            EXPECT_TRUE(documented.count(key)) << "undocumented key " << key.toStdString();
        }
    }
}

}  // namespace
}  // namespace trq::e2e
