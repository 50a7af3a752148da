#include "transfer/DeviceTexts.h"

#include "transfer/MemoryMap.h"

namespace trq::transfer {

void DeviceTexts::keep(settings::SettingId id, const QByteArray& bytes, const QString& shown) {
    // A text whose shown form gives back its bytes needs nothing kept.
    if (deviceBytes(shown) == bytes) {
        kept_.erase(id);
    } else {
        kept_[id] = {bytes, shown};
    }
}

std::optional<QByteArray> DeviceTexts::bytesFor(settings::SettingId id, const QString& text) const {
    const auto found = kept_.find(id);
    if (found == kept_.end() || found->second.shown != text) return std::nullopt;
    return found->second.bytes;
}

}  // namespace trq::transfer
