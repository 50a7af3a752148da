#pragma once

#include <QDateTime>
#include <QString>

namespace trq::device {

// The device a configuration was read from, as both front ends name it.
struct DeviceIdentity {
    QString model;         // as it names itself in its identification answer
    QString serialNumber;  // of its USB bridge; empty when the port was named by path
    QString port;
    QDateTime readAt;
};

}  // namespace trq::device
