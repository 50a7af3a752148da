/*
 * Derives fonts from a base font, whose other attributes carry over.
 */
#include "app/window/Look.h"

namespace trq::app::window::look {

QFont pixelFont(const QFont& base, int pixels, bool bold) {
    QFont font(base);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont windowFont(const QFont& base) {
    QFont font = pixelFont(base, kDefaultFontPixels, false);
    // Tried in order; the base's own family is the last resort.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("MS Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), base.family()});
    return font;
}

}  // namespace trq::app::window::look
