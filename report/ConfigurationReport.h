#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "device/DeviceIdentity.h"

namespace trq::settings {
class Settings;
}

// The record of a configuration that an installer leaves the customer.
namespace trq::report {

using device::DeviceIdentity;

struct ReportFacts {
    // Where the settings come from: a device, or else the file named here (none: the window's).
    std::optional<DeviceIdentity> device;
    QString sourceFile;
    QDateTime madeAt;
    // The document's language, as an ISO 639-1 code; its words are the installed translation's.
    QString languageCode;
    // The access password stays out of a document meant to be handed over, unless asked for.
    bool includePassword = false;
};

// The settings as one XHTML 1.0 Strict document in the current language: each telephone number
// that is set with its permissions in words, the SMS texts, DTMF codes and telephone numbers as
// the device stores them (control characters escaped), the timers and the status-SMS schedule.
QString reportXhtml(settings::Settings& settings, const ReportFacts& facts);

}  // namespace trq::report
