/*
 * Checks the gauge as a value, as a picture and as an accessible control: progress is held between
 * 0 and the maximum, and a percentage is derived from it for the painted bar and for screen
 * readers. Most cases use a range of 8192 in steps of 16, the pattern of a device read, where
 * repainting or announcing each step would be wasteful. The maximum is set before the progress,
 * because progress is clamped to the range in force at that moment.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>

#include "app/window/Gauge.h"

namespace trq::app::window {
namespace {

TEST(Gauge, ProgressStaysInItsRangeAndGivesWholePercent) {
    // Percentages are cut and not rounded: 8191 of 8192 is 99, so 100 appears only at the very
    // end. A maximum of 0 leaves progress and percentage at 0 instead of dividing by zero.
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
        EXPECT_EQ(gauge.progress(), c.progress) << c.maximum << " " << c.set;
        EXPECT_EQ(gauge.percentDone(), c.percent) << c.maximum << " " << c.set;
    }
}

TEST(Gauge, LoweringTheMaximumBringsTheProgressIn) {
    Gauge gauge;
    gauge.setMaximum(100);
    gauge.setProgress(80);
    gauge.setMaximum(25);
    EXPECT_EQ(gauge.progress(), 25);
}

TEST(Gauge, FillsItsShareOfTheBar) {
    Gauge gauge;
    gauge.resize(281, 25);
    gauge.setMaximum(8192);
    gauge.setForeColor(QColor(0, 0, 128));
    gauge.setProgress(2048);
    const QImage picture = gauge.grab().toImage();
    // A quarter of the 279 pixels inside the border is about 70, so x = 10 is filled while 80 and
    // 270 are not. The row y = 3 is near the top edge, away from the percentage drawn in the
    // middle.
    EXPECT_EQ(picture.pixelColor(10, 3), QColor(0, 0, 128));
    EXPECT_EQ(picture.pixelColor(80, 3), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(270, 3), QColor(Qt::white));
}

// A read moves the gauge 513 times across 279 pixels: it is painted again only when what it
// shows changes.
TEST(Gauge, PaintsAgainOnlyWhenItsPictureChanges) {
    struct PaintCount final : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            // Returning false passes the event on, so the gauge still paints as usual while its
            // paints are counted.
            return false;
        }
    } count;
    Gauge gauge;
    gauge.resize(281, 25);
    gauge.setMaximum(8192);
    gauge.show();
    // Handles the paints caused by showing the gauge before the filter is installed, so they are
    // not counted.
    QCoreApplication::processEvents();
    gauge.installEventFilter(&count);
    // Each step starts from the state the last one left. On 279 pixels, 16 of 8192 is 0.54 of a
    // pixel and 32 is 1.09, so the second step adds the first pixel. From 4096 to 4100 both the
    // pixel and the 50 percent stay. In the last step 4100 is clamped to the new maximum of 4096,
    // and the two setters together cause a single paint.
    const struct {
        int maximum, progress, paints;
    } steps[] = {
        {8192, 16, 0},                     // less than a pixel and a percent
        {8192, 32, 1},                     // a pixel more of the bar
        {8192, 4096, 1},                   // half
        {8192, 4100, 0}, {4096, 4100, 1},  // a new range: full
    };
    for (const auto& step : steps) {
        count.paints = 0;
        gauge.setMaximum(step.maximum);
        gauge.setProgress(step.progress);
        QCoreApplication::processEvents();
        EXPECT_EQ(count.paints, step.paints) << step.maximum << " " << step.progress;
    }
}

// A screen reader reads the gauge as a progress bar of the percentage drawn on it.
TEST(Gauge, IsAProgressBarOfItsPercent) {
    Gauge gauge;
    gauge.setAccessibleName(QStringLiteral("Priebeh prenosu"));
    gauge.setMaximum(8192);
    // The accessible value is the percentage on a scale of 0 to 100, not the raw progress, so 2048
    // of 8192 is read as 25.
    const struct { int progress, percent; } cases[] = {{0, 0}, {2048, 25}, {8191, 99}, {8192, 100}};
    for (const auto& c : cases) {
        gauge.setProgress(c.progress);
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&gauge);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
        EXPECT_EQ(bar->text(QAccessible::Name), u"Priebeh prenosu");
        EXPECT_EQ(bar->text(QAccessible::Value), QStringLiteral("%1%").arg(c.percent));
        QAccessibleValueInterface* value = bar->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.percent) << c.progress;
        EXPECT_EQ(value->minimumValue().toInt(), 0);
        EXPECT_EQ(value->maximumValue().toInt(), 100);
    }
}

// A read moves the gauge 513 times; a listener hears of it at every tenth of the way only.
TEST(Gauge, TellsOfItsProgressEveryTenth) {
    Gauge gauge;
    gauge.setMaximum(8192);
    QList<int> told;
    for (int address = 0; address <= 8192; address += 16) {
        // A true result means that a new tenth has been reached. Address 816 is 9.96 percent and
        // stays silent; 832 is 10.15 percent and gives the first 10. The start at 0 is not told.
        if (gauge.setProgress(address)) told.append(gauge.percentDone());
    }
    EXPECT_EQ(told, QList<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    // The last tenth has been told already, so setting the same progress again is no news.
    EXPECT_FALSE(gauge.setProgress(8192));
}

}  // namespace
}  // namespace trq::app::window
