/*
 * Lists the serial ports of the system and explains in words why one of them cannot be opened.
 * ports() fills one PortInfo for each port Qt reports and adds the matching udev link.
 * portAccessProblem() first asks the system whether the node may be read and written; only after a
 * refusal does accessFacts() gather the node's group, its mode and the user's memberships, which
 * refusalText() and ruleText() turn into sentences. The AccessFacts struct is all that passes
 * between gathering and wording, so accessProblemText() can word facts without touching the
 * system.
 */
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>

#include "device/PortDiscovery.h"
#include "translations/English.h"

namespace trq::device {

namespace {

// The source path is relative, so the command has to be run from the folder that holds packaging/.
// Reloading makes udev read the new rule, and the trigger replays the events of devices that are
// already plugged in.
constexpr char kRuleInstall[] =
    "sudo install -m 644 packaging/udev/70-trq61.rules /etc/udev/rules.d/ && sudo udevadm "
    "control --reload && sudo udevadm trigger";
// A rule copied by hand goes here, and overrides the package's.
constexpr char kLocalRulePath[] = "/etc/udev/rules.d/70-trq61.rules";

// Asks for the groups this process really runs with, which were fixed when the session began.
// accessFacts() also looks in the group database, and a difference between the two answers is what
// tells refusalText() that a new login is due.
bool processHasGroup(gid_t group) {
    if (getegid() == group) return true;
    // With size 0, getgroups() writes nothing and returns how many groups there are. The effective
    // group was tested above because POSIX leaves open whether this list includes it.
    const int count = getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(count);
    // The second call can fail with -1; clamped to 0 it gives an empty range, so a failure counts
    // as not having the group.
    const int filled = getgroups(count, groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(filled, 0), group) !=
           groups.begin() + std::max(filled, 0);
}

}  // namespace

namespace {

constexpr char kStablePathFolder[] = "/dev/serial/by-id";

// The link of /dev/serial/by-id that leads to the device node, if udev made one.
QString stablePathOf(const QString& systemPath) {
    // Both sides are resolved to their final target before they are compared, because the path
    // passed in may itself be a link.
    const QString node = QFileInfo(systemPath).canonicalFilePath();
    const QDir folder(QString::fromLatin1(kStablePathFolder));
    // QDir::System is needed because the links lead to character devices, which QDir::Files alone
    // leaves out. Sorting by name makes the same link win each time if several lead to one node.
    for (const QFileInfo& link : folder.entryInfoList(QDir::System | QDir::Files, QDir::Name)) {
        if (link.isSymLink() && link.canonicalFilePath() == node) return link.filePath();
    }
    return {};
}

}  // namespace

std::vector<PortInfo> SystemPortSource::ports() const {
    // A simulated folder replaces the real ports altogether; the two are not mixed.
    if (!simulatedFolder_.isEmpty()) return simulatedPorts(simulatedFolder_);
    std::vector<PortInfo> list;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortInfo port{info.portName(),     info.systemLocation(),
                      info.description(),  info.manufacturer(),
                      std::nullopt,        std::nullopt,
                      info.serialNumber(), stablePathOf(info.systemLocation())};
        // A port that is not on USB may have neither number. It then keeps nullopt, so that a
        // missing number is not taken for the number 0.
        if (info.hasVendorIdentifier()) port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) port.productId = info.productIdentifier();
        list.push_back(std::move(port));
    }
    return list;
}

QString udevRulePath() { return QStringLiteral(TRQ61_UDEV_RULE_PATH); }

// Fills the facts in stages, so that a failure part of the way still leaves a usable result. What
// was not reached keeps its default, and refusalText() picks its message by what is there.
AccessFacts accessFacts(const QString& path, bool isTrq61) {
    AccessFacts facts;
    facts.path = path;
    facts.isTrq61 = isTrq61;
    facts.ruleInstalled =
        QFile::exists(udevRulePath()) || QFile::exists(QString::fromLatin1(kLocalRulePath));
    // getpwuid() returns a buffer that later calls may overwrite, so the name is copied out at
    // once.
    if (const passwd* user = getpwuid(geteuid()))
        facts.userName = QString::fromLocal8Bit(user->pw_name);
    struct stat node {};
    // If the node cannot be examined, for example because it was just unplugged, groupName stays
    // empty and the message names the path alone.
    if (stat(QFile::encodeName(path).constData(), &node) != 0) return facts;
    // Both bits are required: mode 0660 passes, 0640 does not.
    facts.groupMayReadWrite = (node.st_mode & S_IRGRP) && (node.st_mode & S_IWGRP);
    facts.processHasGroup = processHasGroup(node.st_gid);
    if (const group* owner = getgrgid(node.st_gid)) {
        facts.groupName = QString::fromLocal8Bit(owner->gr_name);
        // gr_mem holds names as raw bytes, so the user's name goes back to the local encoding
        // once, ahead of the loop. The list ends with a null pointer.
        const QByteArray user = facts.userName.toLocal8Bit();
        for (char** member = owner->gr_mem; member && *member; ++member) {
            if (user == *member) facts.userListedInGroup = true;
        }
        // The user's primary group counts as membership too, though gr_mem omits it.
        if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_gid == node.st_gid) {
            facts.userListedInGroup = true;
        }
    } else {
        // A group id without an entry in the database is shown as its number, so that groupName
        // does not end up empty as it does after a failed stat().
        facts.groupName = QString::number(node.st_gid);
    }
    return facts;
}

namespace {

// Why the node cannot be opened: what the group that owns it means for this user, and what to
// do about it.
QString refusalText(const AccessFacts& facts) {
    // The order of the tests matters: each message takes for granted that the cases above it have
    // been ruled out.
    if (facts.groupName.isEmpty()) {
        return translations::trEnglish("Ports", "No permission to open %1.").arg(facts.path);
    }
    // Tested before the mode and the memberships, so that the last message cannot advise the user
    // to join root.
    if (facts.groupName == QLatin1String("root")) {
        return translations::trEnglish("Ports",
                                       "No permission to open %1: the port belongs to the group "
                                       "\"%2\".")
            .arg(facts.path, facts.groupName);
    }
    if (!facts.groupMayReadWrite) {
        return translations::trEnglish("Ports",
                                       "No permission to open %1: the port belongs to the group "
                                       "\"%2\", which may not read and write it.")
            .arg(facts.path, facts.groupName);
    }
    // The group may read and write and the process has it, so the mode bits of the group do not
    // explain the refusal.
    if (facts.processHasGroup) {
        return translations::trEnglish(
                   "Ports",
                   "No permission to open %1: the port belongs to the group \"%2\", and this "
                   "program runs with that group: the system refuses the access for another "
                   "reason.")
            .arg(facts.path, facts.groupName);
    }
    // The database lists the user but the process lacks the group, which is how it looks after
    // usermod without a new login.
    if (facts.userListedInGroup) {
        return translations::trEnglish(
                   "Ports",
                   "No permission to open %1: the port belongs to the group \"%2\". User \"%3\" "
                   "is in that group, but this session started before the user was added: log "
                   "out and log in again.")
            .arg(facts.path, facts.groupName, facts.userName);
    }
    // One arg() call fills all places in a single pass, so a "%2" that happened to stand in the
    // path would not be replaced. %2 and %3 each appear twice, in the sentence and in the command.
    return translations::trEnglish(
               "Ports",
               "No permission to open %1: the port belongs to the group \"%2\", and user \"%3\" "
               "is not in it. Add the user to the group (sudo usermod -aG %2 %3), then log out "
               "and log in again.")
        .arg(facts.path, facts.groupName, facts.userName);
}

// The udev rule serves the TRQ61-7N alone, and the user at the desktop alone.
QString ruleText(const AccessFacts& facts) {
    if (facts.ruleInstalled) {
        return translations::trEnglish(
                   "Ports",
                   "The udev rule %1 is installed: it gives the TRQ61-7N to the user logged in "
                   "at the desktop (not over ssh) once the device is plugged in again.")
            .arg(udevRulePath());
    }
    return translations::trEnglish(
               "Ports",
               "Without a new login: install the udev rule %1, which gives the TRQ61-7N to the "
               "user logged in at the desktop, with the trq61-programmer package or by hand: %2")
        .arg(udevRulePath(), QString::fromLatin1(kRuleInstall));
}

}  // namespace

// Returns nullopt when the permissions suffice. access() looks at permissions only, so a port that
// another program holds open still passes here.
std::optional<QString> portAccessProblem(const PortInfo& port, bool isTrq61) {
    if (::access(QFile::encodeName(port.systemPath).constData(), R_OK | W_OK) == 0) {
        return std::nullopt;
    }
    return accessProblemText(accessFacts(port.systemPath, isTrq61));
}

QString noPortAdvice() { return {}; }

QString accessProblemText(const AccessFacts& facts) {
    QString text = refusalText(facts);
    if (facts.isTrq61) text += u' ' + ruleText(facts);
    return text;
}

}  // namespace trq::device
