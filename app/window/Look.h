#pragma once

#include <QColor>
#include <QFont>

// Colours and fonts of the programmer's windows, laid out for 96 dots per inch.
namespace trq::app::window::look {

// The window definitions give colours as Windows colour values, 0x00BBGGRR.
constexpr QRgb fromWindowsColour(quint32 bgr) {
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline constexpr QRgb kSilver = qRgb(0xC0, 0xC0, 0xC0);
inline constexpr QRgb kNavy = qRgb(0x00, 0x00, 0x80);
inline constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
inline constexpr QRgb kGreen = qRgb(0x00, 0x80, 0x00);
inline constexpr QRgb kGrey = qRgb(0x80, 0x80, 0x80);
inline constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb kBlack = qRgb(0x00, 0x00, 0x00);
// Windows' default active-caption gradient colour, the signal gauge's colour at start.
inline constexpr QRgb kActiveCaptionGradient = qRgb(0xB9, 0xD1, 0xEA);
inline constexpr QRgb kPasswordDialog = fromWindowsColour(8454016);
inline constexpr QRgb kDiagnosticsGroup = fromWindowsColour(10154477);
inline constexpr QRgb kProgressWindow = qRgb(255, 119, 119);

// The old default font, "MS Sans Serif", is not on Linux: the system family at that size.
inline constexpr int kDefaultFontPixels = 11;
inline constexpr int kTitleFontPixels = 13;

// `base` at `pixels` pixels, bold or regular.
QFont pixelFont(const QFont& base, int pixels, bool bold);

// The window's font: Tahoma, the TrueType font of Windows drawn to the widths of the old
// default "MS Sans Serif" and carrying every Slovak and Czech letter, where it is installed
// (every Windows); else "MS Sans Serif", else a sans serif of about its width, so that the
// captions fit the pixel layout.
QFont windowFont(const QFont& base);

}  // namespace trq::app::window::look
