// The COM ports of Windows, as SetupAPI lists them: the FTDI virtual COM port carries the USB
// description that the bridge reports on its bus, and its USB parent the serial number.
#include <windows.h>
// clang-format off
#include <cfgmgr32.h>
#include <devpropdef.h>
#include <setupapi.h>
// clang-format on

#include <QRegularExpression>

#include "device/PortDiscovery.h"
#include "translations/English.h"

namespace trq::device {

namespace {

// The description the device reports on its bus ("TRQ61-7N"), not the driver's own name
// for the port ("USB Serial Port").
constexpr DEVPROPKEY kBusReportedDescription = {
    {0x540b947e, 0x8b40, 0x45bc, {0xa8, 0xa2, 0x6a, 0x0b, 0x89, 0x4c, 0xbd, 0xa2}}, 4};
// GUID_DEVCLASS_PORTS: COM and LPT ports.
constexpr GUID kPortsClass = {
    0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};
constexpr DWORD kLongestText = 512;

QString textProperty(HDEVINFO set, SP_DEVINFO_DATA& device, const DEVPROPKEY& key) {
    wchar_t text[kLongestText] = {};
    DEVPROPTYPE type = 0;
    if (!SetupDiGetDevicePropertyW(set, &device, &key, &type, reinterpret_cast<PBYTE>(text),
                                   sizeof text - sizeof(wchar_t), nullptr, 0) ||
        type != DEVPROP_TYPE_STRING) {
        return {};
    }
    return QString::fromWCharArray(text);
}

QString registryText(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property) {
    wchar_t text[kLongestText] = {};
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type,
                                           reinterpret_cast<PBYTE>(text),
                                           sizeof text - sizeof(wchar_t), nullptr) ||
        type != REG_SZ) {
        return {};
    }
    return QString::fromWCharArray(text);
}

// "COM3", from the port's own registry key.
QString portNameOf(HDEVINFO set, SP_DEVINFO_DATA& device) {
    const HKEY key = SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) return {};
    wchar_t name[kLongestText] = {};
    DWORD size = sizeof name - sizeof(wchar_t);
    DWORD type = 0;
    const bool read = RegQueryValueExW(key, L"PortName", nullptr, &type,
                                       reinterpret_cast<LPBYTE>(name), &size) == ERROR_SUCCESS &&
                      type == REG_SZ;
    RegCloseKey(key);
    return read ? QString::fromWCharArray(name) : QString();
}

QString instanceIdOf(DEVINST instance) {
    wchar_t id[MAX_DEVICE_ID_LEN + 1] = {};
    if (CM_Get_Device_IDW(instance, id, MAX_DEVICE_ID_LEN, 0) != CR_SUCCESS) return {};
    return QString::fromWCharArray(id);
}

// USB\VID_0403&PID_6001\A50285BI: the USB device above the port holds the vendor, the
// product and, as the last part, the serial number.
void addUsbFacts(DEVINST port, PortInfo& info) {
    DEVINST parent = 0;
    if (CM_Get_Parent(&parent, port, 0) != CR_SUCCESS) return;
    const QString id = instanceIdOf(parent);
    static const QRegularExpression usb(
        QStringLiteral("^USB\\\\VID_([0-9A-F]{4})&PID_([0-9A-F]{4})\\\\(.+)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = usb.match(id);
    if (!match.hasMatch()) return;
    info.vendorId = match.captured(1).toUShort(nullptr, 16);
    info.productId = match.captured(2).toUShort(nullptr, 16);
    // Windows makes up an instance path with '&' for a device that reports no serial number.
    if (const QString serial = match.captured(3); !serial.contains(u'&')) {
        info.serialNumber = serial;
    }
}

}  // namespace

std::vector<PortInfo> SystemPortSource::ports() const {
    if (!simulatedFolder_.isEmpty()) return simulatedPorts(simulatedFolder_);
    std::vector<PortInfo> list;
    const HDEVINFO set = SetupDiGetClassDevsW(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE) return list;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(set, index, &device); ++index) {
        PortInfo info;
        info.name = portNameOf(set, device);
        if (!info.name.startsWith(QLatin1String("COM"))) continue;
        info.systemPath = info.name;
        info.description = textProperty(set, device, kBusReportedDescription);
        if (info.description.isEmpty())
            info.description = registryText(set, device, SPDRP_DEVICEDESC);
        info.manufacturer = registryText(set, device, SPDRP_MFG);
        addUsbFacts(device.DevInst, info);
        list.push_back(std::move(info));
    }
    SetupDiDestroyDeviceInfoList(set);
    return list;
}

// Windows tells who holds a COM port only when it is opened.
std::optional<QString> portAccessProblem(const PortInfo&, bool) { return std::nullopt; }

QString noPortAdvice() {
    return translations::trEnglish("Ports",
                                   "Windows lists no such port here (under Wine it lists none): "
                                   "name the port with --port COM1, or in TRQ61_PORT.");
}

}  // namespace trq::device
