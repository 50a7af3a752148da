/*
 * Checks a gauge's arithmetic through its getters, then its painting by grabbing the widget into
 * an image and sampling pixels.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "app/window/Gauge.h"

namespace trq::app::window {
namespace {

TEST(Gauge, ProgressStaysInItsRangeAndGivesWholePercent) {
    // 8191 of 8192 is 99.98 percent and must give 99, so 100 appears only at the maximum. A
    // maximum of 0 must give 0 percent, with no division by it.
    const struct {
        int maximum, set, progress, percent;
    } cases[] = {
        {25, -3, 0, 0},         {25, 0, 0, 0},          {25, 5, 5, 20},
        {25, 12, 12, 48},       {25, 25, 25, 100},      {25, 30, 25, 100},
        {8192, 4096, 4096, 50}, {8192, 8191, 8191, 99}, {0, 7, 0, 0},
    };
    for (const auto& c : cases) {
        Gauge gauge;
        gauge.setMaximum(c.maximum);
        gauge.setProgress(c.set);
        // The streamed inputs tell which row failed, as all rows share this line.
        EXPECT_EQ(gauge.progress(), c.progress) << c.maximum << " " << c.set;
        EXPECT_EQ(gauge.percentDone(), c.percent) << c.maximum << " " << c.set;
    }
}

TEST(Gauge, LoweringTheMaximumBringsTheProgressIn) {
    Gauge gauge;
    gauge.setMaximum(100);
    gauge.setProgress(80);
    // No setProgress follows, so the new maximum alone must bring 80 down to 25.
    gauge.setMaximum(25);
    EXPECT_EQ(gauge.progress(), 25);
}

TEST(Gauge, FillsItsShareOfTheBar) {
    Gauge gauge;
    gauge.resize(281, 25);
    gauge.setMaximum(8192);
    gauge.setForeColor(QColor(0, 0, 128));
    gauge.setProgress(2048);
    // 2048 of 8192 is a quarter, about 70 of the 281 pixels: x = 10 lies inside the fill, 80 just
    // past it.
    const QImage picture = gauge.grab().toImage();
    EXPECT_EQ(picture.pixelColor(10, 3), QColor(0, 0, 128));
    EXPECT_EQ(picture.pixelColor(80, 3), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(270, 3), QColor(Qt::white));
}

}  // namespace
}  // namespace trq::app::window
