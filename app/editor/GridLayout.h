#pragma once

#include <QRect>
#include <QRgb>
#include <array>

#include "settings/SettingsCatalogue.h"

// Where the rows of the first tab lie: one row per telephone number, 24 pixels apart, in
// column panels side by side inside the scroll box, under the header panels of the tab.
namespace trq::app::editor::grid {

// Panel colours, RGB.
inline constexpr QRgb kNumbersColour = 0xE8BBC8;
inline constexpr QRgb kInputsColour = 0xEBF5EC;
inline constexpr QRgb kOutputsColour = 0xBCD2EB;
inline constexpr QRgb kStatusColour = 0xFEFAA9;

inline constexpr int kRowPitch = 24;
inline constexpr int kFirstEditTop = 12;
inline constexpr int kFirstBoxTop = 16;
inline constexpr int kBoxSize = 17;
inline constexpr int kColumnPitch = 48;  // from one input's or output's boxes to the next one's
inline constexpr int kClosesBoxX = 4;
inline constexpr int kOpensBoxX = 20;
inline constexpr int kOutputBoxX = 22;
inline constexpr int kStatusBoxX = 44;
inline constexpr int kColumnHeight = 3100;
// The last column panel ends at 973 + 105; the box is wider, so there is no horizontal
// scrolling.
inline constexpr int kWidth = 1078;
inline constexpr int kHeight = 3084;  // row 128 ends at 3081

inline int rowTop(int entry, int firstTop) { return firstTop + kRowPitch * (entry - 1); }
inline int closesBoxX(int input) { return kClosesBoxX + kColumnPitch * (input - 1); }
inline int opensBoxX(int input) { return kOpensBoxX + kColumnPitch * (input - 1); }
inline int outputBoxX(int output) { return kOutputBoxX + kColumnPitch * (output - 1); }

// A tall panel of the scroll box, in the scroll box's content.
struct ColumnPanel {
    const char* name;
    int x;
    int width;
    QRgb colour;

    QRect geometry() const { return {x, 0, width, kColumnHeight}; }
};

inline constexpr ColumnPanel kNumbersPanel{"Panel1", 0, 145, kNumbersColour};
// The panels of the permission boxes, left to right.
inline constexpr std::array kBoxPanels{
    ColumnPanel{"Panel2", 152, 241, kInputsColour},
    ColumnPanel{"Panel9", 395, 242, kInputsColour},
    ColumnPanel{"Panel16", 637, 111, kOutputsColour},
    ColumnPanel{"Panel17", 749, 111, kOutputsColour},
    ColumnPanel{"Panel18", 861, 111, kOutputsColour},
    ColumnPanel{"Panel19", 973, 105, kStatusColour},
};

// One column of boxes: the family and the input or output its members share (0 for the
// status SMS), on which panel, at which x inside it.
struct BoxColumn {
    settings::FamilyId family;
    int number;
    int panel;  // index into kBoxPanels
    int x;
};

// The 27 box columns, left to right.
inline constexpr std::array<BoxColumn, 27> kBoxColumns = [] {
    std::array<BoxColumn, 27> columns{};
    int at = 0;
    const settings::FamilyId inputPanels[2][2] = {
        {settings::FamilyId::CAIN, settings::FamilyId::CNIN},
        {settings::FamilyId::SAIN, settings::FamilyId::SNIN}};
    for (int panel = 0; panel < 2; ++panel) {
        for (int input = 1; input <= settings::catalogue::kInputs; ++input) {
            columns[at++] = {inputPanels[panel][0], input, panel,
                             kClosesBoxX + kColumnPitch * (input - 1)};
            columns[at++] = {inputPanels[panel][1], input, panel,
                             kOpensBoxX + kColumnPitch * (input - 1)};
        }
    }
    const settings::FamilyId outputPanels[3] = {
        settings::FamilyId::SSOUT, settings::FamilyId::RSOUT, settings::FamilyId::DSOUT};
    for (int panel = 0; panel < 3; ++panel) {
        for (int output = 1; output <= settings::catalogue::kOutputs; ++output) {
            columns[at++] = {outputPanels[panel], output, 2 + panel,
                             kOutputBoxX + kColumnPitch * (output - 1)};
        }
    }
    columns[at] = {settings::FamilyId::SSMS, 0, 5, kStatusBoxX};
    return columns;
}();

}  // namespace trq::app::editor::grid
