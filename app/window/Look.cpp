#include "app/window/Look.h"

namespace trq::app::window::look {

QFont pixelFont(const QFont& base, int pixels, bool bold) {
    QFont font(base);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace trq::app::window::look
