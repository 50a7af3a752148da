#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

#include "settings/Settings.h"

namespace trq::transfer {

// The SMS texts whose bytes in the device a read could not show as they are. The settings hold
// every line break as CR LF, so a text that the device holds with a lone CR or LF shows longer
// than it is (127 bytes can show as 254 characters) and, written back as it shows, would be cut
// to its first 127 bytes. A write of such a text, left as the read showed it, sends the
// device's own bytes instead.
class DeviceTexts {
  public:
    // What a read found: the text's bytes in the device and the text the settings took.
    void keep(settings::SettingId id, const QByteArray& bytes, const QString& shown);
    // The device's bytes for `text`, when it is still what the read of `id` showed.
    std::optional<QByteArray> bytesFor(settings::SettingId id, const QString& text) const;

  private:
    struct Kept {
        QByteArray bytes;
        QString shown;
    };
    std::map<settings::SettingId, Kept> kept_;
};

}  // namespace trq::transfer
