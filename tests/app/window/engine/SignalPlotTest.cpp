#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QImage>

#include "WindowOnDevice.h"
#include "app/window/SignalPlot.h"

namespace trq::app::window::engine_test {
namespace {

constexpr qint64 kSweepPeriodMs = 60'000;
constexpr QRgb kSignalLine = qRgb(0x00, 0x00, 0x80);
// The gauge's bands as the plot tints them.
constexpr QRgb kRedBand = qRgb(0xFF, 0xC8, 0xC8);
constexpr QRgb kYellowBand = qRgb(0xFF, 0xF5, 0xB0);
constexpr QRgb kGreenBand = qRgb(0xC8, 0xEB, 0xC8);

SignalPlot& plotOf(TForm1& form) { return *form.diagnostics().SignalHistoryPlot; }

QString accessibleName(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

QImage picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return count;
}

// The colour of the plot area's middle column at the height of each band: bottom, middle, top.
std::array<QRgb, 3> bandsDown(const QImage& image) {
    const int x = image.width() / 3;
    const int top = 22, bottom = image.height() - 22;
    const auto at = [&](double level) {
        return image.pixel(x, static_cast<int>(bottom - level * (bottom - top) / 26.0)) & 0xFFFFFF;
    };
    return {at(2.5), at(9.5), at(20.5)};
}

// Polls the simulated device whose signal sweeps from 0 to 25 and back every minute.
class SweptSignal : public ::testing::Test {
  protected:
    SweptSignal() {
        desk.device.sweepSignal(kSweepPeriodMs);
        desk.form.PageControl1->setCurrentWidget(desk.form.TabSheet4);
        desk.connect();
    }
    void poll(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) desk.tick();
    }

    WindowOnDevice desk;
};

TEST_F(SweptSignal, EveryStatusFrameIsDrawnWithItsMinimumMaximumAndMean) {
    poll(45);  // 90 s: the whole sweep, and half of it again
    const diagnostics::SignalHistory& history = desk.form.diagnostics().history();
    ASSERT_GE(history.samples().size(), 45u);
    const auto shown = history.shown();
    ASSERT_TRUE(shown);
    EXPECT_LE(shown->minimum, 1);
    EXPECT_GE(shown->maximum, 24);
    EXPECT_EQ(history.samples().back().signal, desk.form.diagnostics().CGaugeSignal->progress());
    EXPECT_EQ(accessibleName(plotOf(desk.form)),
              QStringLiteral("História signálu: teraz %1, minimum %2, maximum %3 z 25")
                  .arg(history.samples().back().signal)
                  .arg(shown->minimum)
                  .arg(shown->maximum));

    const QImage image = picture(plotOf(desk.form));
    EXPECT_GT(pixelsOf(image, kSignalLine), 200) << "the signal's line";
    // The plot's left third lies before the first status frame on its span of 10 minutes: the
    // bands show there with nothing drawn over them.
    EXPECT_EQ(bandsDown(image), (std::array<QRgb, 3>{kRedBand & 0xFFFFFF, kYellowBand & 0xFFFFFF,
                                                     kGreenBand & 0xFFFFFF}));
}

TEST_F(SweptSignal, TheLinkFailureClearsTheHistoryAsItClearsTheGauge) {
    poll(10);
    ASSERT_FALSE(desk.form.diagnostics().history().samples().empty());
    desk.link.unplug();
    desk.tick();
    EXPECT_EQ(desk.form.diagnostics().CGaugeSignal->progress(), 0);
    EXPECT_TRUE(desk.form.diagnostics().history().samples().empty());
    EXPECT_EQ(accessibleName(plotOf(desk.form)),
              QStringLiteral("História signálu: zatiaľ žiadne údaje"));
    EXPECT_EQ(pixelsOf(picture(plotOf(desk.form)), kSignalLine), 0);
}

TEST_F(SweptSignal, ThePlotFillsTheFreeAreaBelowThePanelsAtAnySize) {
    poll(5);
    SignalPlot& plot = plotOf(desk.form);
    QWidget* panel = plot.parentWidget();
    for (const QSize size : {panel->size(), QSize(700, 500), QSize(1400, 900), QSize(660, 420)}) {
        panel->resize(size);
        EXPECT_EQ(plot.geometry(), QRect(24, 296, size.width() - 48, size.height() - 320))
            << size.width();
        for (const QGroupBox* box : panel->findChildren<QGroupBox*>())
            EXPECT_FALSE(plot.geometry().intersects(box->geometry())) << box->title().toStdString();
        const QImage image = picture(plot);
        EXPECT_EQ(image.size(), plot.size());
        EXPECT_GT(pixelsOf(image, kSignalLine), 0) << size.width();
    }
}

TEST_F(SweptSignal, ADarkPaletteLeavesThePlotAsItIs) {
    poll(20);
    const QImage light = picture(plotOf(desk.form));
    const QPalette saved = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    const QImage underDark = picture(plotOf(desk.form));
    QApplication::setPalette(saved);
    EXPECT_EQ(light, underDark);
}

TEST_F(SweptSignal, TheNameFollowsTheLanguage) {
    poll(3);
    const int now = desk.form.diagnostics().history().samples().back().signal;
    const struct {
        translations::Language language;
        const char* start;
    } cases[] = {{translations::Language::English, "Signal history: now %1, minimum "},
                 {translations::Language::Czech, "Historie signálu: nyní %1, minimum "},
                 {translations::Language::Slovak, "História signálu: teraz %1, minimum "}};
    for (const auto& c : cases) {
        desk.form.chooseLanguage(c.language);
        QCoreApplication::processEvents();
        EXPECT_TRUE(
            accessibleName(plotOf(desk.form)).startsWith(QString::fromUtf8(c.start).arg(now)))
            << accessibleName(plotOf(desk.form)).toStdString();
    }
}

}  // namespace
}  // namespace trq::app::window::engine_test
