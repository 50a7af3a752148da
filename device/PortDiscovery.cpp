/*
 * Picks the device node to open, going from a path named outright to a search of the listed ports,
 * and words the message when the search yields none. The search narrows the source's list by
 * description and then by serial number. A folder of symbolic links can supply such a list too.
 */
#include "device/PortDiscovery.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "translations/English.h"

namespace trq::device {

std::vector<PortInfo> simulatedPorts(const QString& folder) {
    std::vector<PortInfo> list;
    // System is needed because the links lead to device nodes, which Files alone would leave out.
    for (const QFileInfo& link : QDir(folder).entryInfoList(
             QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!link.isSymLink()) continue;
        const QString node = link.symLinkTarget();
        // A link "A1" to /dev/pts/5 gives the name "5", the path "/dev/pts/5" and the serial
        // number "A1".
        list.push_back({QFileInfo(node).fileName(), node, QStringLiteral("TRQ61-7N"),
                        QStringLiteral("trq61-sim"), std::nullopt, std::nullopt, link.fileName(),
                        link.filePath()});
    }
    return list;
}

std::vector<PortInfo> findByDescription(std::span<const PortInfo> ports, QStringView description) {
    std::vector<PortInfo> found;
    std::copy_if(ports.begin(), ports.end(), std::back_inserter(found),
                 [description](const PortInfo& p) { return p.description == description; });
    return found;
}

PortChoice choosePort(const QString& explicitPath, const PortFilter& filter,
                      const QString& environmentPath, const PortSource& source,
                      QStringView description) {
    // A path given outright is returned unchecked, with no serial number, and the source is not
    // asked for its list.
    if (!explicitPath.isEmpty()) return {explicitPath, {}, {}};
    if (filter.serialNumber.isEmpty() && !environmentPath.isEmpty()) {
        return {environmentPath, {}, {}};
    }
    const std::vector<PortInfo> ports = source.ports();
    std::vector<PortInfo> found = findByDescription(ports, description);
    if (!filter.serialNumber.isEmpty()) {
        // Works on the description's matches, so a port with the right number but another
        // description is not chosen.
        std::erase_if(found,
                      [&](const PortInfo& p) { return p.serialNumber != filter.serialNumber; });
    }
    if (found.empty()) return {};
    // Two matches with refuseSeveral give no path and both ports in `several`; without it the
    // first in the source's order wins. A result with neither path nor `several` means nothing
    // matched.
    if (found.size() > 1 && filter.refuseSeveral) return {std::nullopt, {}, std::move(found)};
    return {found.front().systemPath, found.front().serialNumber, {}};
}

QString noPortText(const PortFilter& filter, std::size_t severalFound, QStringView description) {
    // Tested first, so a refusal never mentions the serial number, even when one was asked for.
    if (severalFound > 0) {
        return translations::trEnglish("Ports",
                                       "%1 serial ports with the USB description \"%2\" are "
                                       "connected.")
            .arg(severalFound)
            .arg(description);
    }
    if (filter.serialNumber.isEmpty()) {
        return translations::trEnglish(
                   "Ports", "No serial port with the USB description \"%1\" is connected.")
            .arg(description);
    }
    // Passing both strings to one arg call replaces them in a single pass, so a "%2" inside the
    // description stays as it is.
    return translations::trEnglish("Ports",
                                   "No serial port with the USB description \"%1\" and the "
                                   "serial number \"%2\" is connected.")
        .arg(description, filter.serialNumber);
}

}  // namespace trq::device
