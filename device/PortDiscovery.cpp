#include "device/PortDiscovery.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSerialPortInfo>
#include <algorithm>

namespace trq::device {

namespace {

constexpr char kRuleInstall[] =
    "sudo cp packaging/udev/70-trq61.rules /etc/udev/rules.d/ && sudo udevadm control "
    "--reload && sudo udevadm trigger";

bool processHasGroup(gid_t group) {
    if (getegid() == group) return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(count);
    const int filled = getgroups(count, groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(filled, 0), group) !=
           groups.begin() + std::max(filled, 0);
}

}  // namespace

std::vector<PortInfo> SystemPortSource::ports() const {
    std::vector<PortInfo> list;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortInfo port{info.portName(),     info.systemLocation(), info.description(),
                      info.manufacturer(), std::nullopt,          std::nullopt};
        if (info.hasVendorIdentifier()) port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) port.productId = info.productIdentifier();
        list.push_back(std::move(port));
    }
    return list;
}

std::optional<PortInfo> findByDescription(std::span<const PortInfo> ports,
                                          QStringView description) {
    const auto it = std::find_if(ports.begin(), ports.end(), [description](const PortInfo& p) {
        return p.description == description;
    });
    if (it == ports.end()) return std::nullopt;
    return *it;
}

std::optional<QString> choosePortPath(const QString& explicitPath, const QString& environmentPath,
                                      const PortSource& source, QStringView description) {
    if (!explicitPath.isEmpty()) return explicitPath;
    if (!environmentPath.isEmpty()) return environmentPath;
    const std::vector<PortInfo> ports = source.ports();
    if (const auto port = findByDescription(ports, description)) return port->systemPath;
    return std::nullopt;
}

AccessFacts accessFacts(const QString& path) {
    AccessFacts facts;
    facts.path = path;
    if (const passwd* user = getpwuid(geteuid()))
        facts.userName = QString::fromLocal8Bit(user->pw_name);
    struct stat node {};
    if (stat(QFile::encodeName(path).constData(), &node) != 0) return facts;
    facts.groupMayReadWrite = (node.st_mode & S_IRGRP) && (node.st_mode & S_IWGRP);
    facts.processHasGroup = processHasGroup(node.st_gid);
    if (const group* owner = getgrgid(node.st_gid)) {
        facts.groupName = QString::fromLocal8Bit(owner->gr_name);
        const QByteArray user = facts.userName.toLocal8Bit();
        for (char** member = owner->gr_mem; member && *member; ++member) {
            if (user == *member) facts.userListedInGroup = true;
        }
        // The user's primary group counts as membership too, though gr_mem omits it.
        if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_gid == node.st_gid) {
            facts.userListedInGroup = true;
        }
    } else {
        facts.groupName = QString::number(node.st_gid);
    }
    return facts;
}

QString accessProblemText(const AccessFacts& facts) {
    QString text = QStringLiteral("No permission to open %1").arg(facts.path);
    if (facts.groupName.isEmpty()) return text + QStringLiteral(".");
    text += QStringLiteral(": the port belongs to the group \"%1\"").arg(facts.groupName);
    const QString rule = QStringLiteral(
                             "install the udev rule that gives the group \"dialout\" "
                             "the TRQ61-7N: %1")
                             .arg(kRuleInstall);
    if (facts.groupName == QLatin1String("root")) return text + QStringLiteral(". ") + rule;
    if (!facts.groupMayReadWrite) {
        return text + QStringLiteral(", which may not read and write it. ") + rule;
    }
    if (facts.processHasGroup) {
        return text +
               QStringLiteral(
                   ", and this program runs with that group: the system "
                   "refuses the access for another reason. Or ") +
               rule;
    }
    if (facts.userListedInGroup) {
        return text + QStringLiteral(
                          ". User \"%1\" is in that group, but this session started "
                          "before the user was added: log out and log in again.")
                          .arg(facts.userName);
    }
    return text +
           QStringLiteral(
               ", and user \"%1\" is not in it. Add the user to the group "
               "(sudo usermod -aG %2 %1), then log out and log in again; or ")
               .arg(facts.userName, facts.groupName) +
           rule;
}

}  // namespace trq::device
