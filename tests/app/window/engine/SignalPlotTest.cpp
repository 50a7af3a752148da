#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QScrollArea>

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

// What the gauge writes for a level.
QString percentOf(int level) { return QStringLiteral("%1%").arg(level * 100 / 25); }

// The colour of one column of the plot area at the height of each band: bottom, middle, top.
std::array<QRgb, 3> bandsDown(const QImage& image, int x) {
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
    // In the gauge's unit, with the word of the newest level's band.
    const int now = history.samples().back().signal;
    const char* band = now <= 5 ? "slabý" : now <= 12 ? "stredný" : "dobrý";
    EXPECT_EQ(accessibleName(plotOf(desk.form)),
              QStringLiteral("História signálu: teraz %1 (%2), minimum %3, maximum %4")
                  .arg(percentOf(now), QString::fromUtf8(band), percentOf(shown->minimum),
                       percentOf(shown->maximum)));
    EXPECT_EQ(desk.form.diagnostics().CGaugeSignal->percentDone(), now * 100 / 25);

    const QImage image = picture(plotOf(desk.form));
    EXPECT_GT(pixelsOf(image, kSignalLine), 200) << "the signal's line";
    // The axis spans 2 minutes, the 90 s the samples cover grown to a round span: its first
    // eighth lies before the first status frame, and the bands show there with nothing over
    // them; the samples fill the rest.
    const std::array<QRgb, 3> bands{kRedBand & 0xFFFFFF, kYellowBand & 0xFFFFFF,
                                    kGreenBand & 0xFFFFFF};
    EXPECT_EQ(bandsDown(image, 40 + (image.width() - 140) / 8 - 4), bands);
    const int areaWidth = image.width() - 140;
    EXPECT_GT(
        pixelsOf(image.copy(40 + areaWidth / 8 + 4, 0, areaWidth / 4, image.height()), kSignalLine),
        20);
}

// The span the axis shows: what the samples cover, in round steps, growing to ten minutes.
TEST_F(SweptSignal, TheTimeAxisGrowsWithTheSamplesToTenMinutes) {
    const struct {
        int polls;
        const char* oldest;
    } cases[] = {{1, "−30 s"},    {10, "−30 s"},    {20, "−1 min"},  {45, "−2 min"},
                 {100, "−5 min"}, {200, "−10 min"}, {400, "−10 min"}};
    int polled = 0;
    for (const auto& c : cases) {
        poll(c.polls - polled);
        polled = c.polls;
        const QString name = plotOf(desk.form).timeAxis().value(0);
        EXPECT_EQ(name, QString::fromUtf8(c.oldest)) << c.polls;
        EXPECT_EQ(plotOf(desk.form).timeAxis().value(plotOf(desk.form).timeAxis().size() - 1),
                  QStringLiteral("teraz"));
    }
}

// A cable that slips keeps the readings: the gap is marked, and only the user's command or
// another device starts the history anew.
TEST_F(SweptSignal, ALostLinkKeepsTheHistoryAndMarksTheGap) {
    poll(10);
    const diagnostics::SignalHistory& history = desk.form.diagnostics().history();
    ASSERT_EQ(history.samples().size(), 10u);
    const QImage before = picture(plotOf(desk.form));
    desk.link.unplug();
    desk.tick();
    EXPECT_EQ(desk.form.diagnostics().CGaugeSignal->progress(), 0);
    EXPECT_EQ(history.samples().size(), 10u);
    EXPECT_EQ(picture(plotOf(desk.form)), before);

    desk.tick();
    desk.link.plugIn();
    desk.connect();
    poll(5);
    ASSERT_EQ(history.samples().size(), 15u);
    EXPECT_TRUE(history.samples()[10].afterGap);
    EXPECT_EQ(std::count_if(history.samples().begin(), history.samples().end(),
                            [](const diagnostics::SignalSample& s) { return s.afterGap; }),
              1);
    // The gap is hatched in grey.
    EXPECT_GT(pixelsOf(picture(plotOf(desk.form)), qRgb(0x90, 0x90, 0x90)), 50);

    desk.form.diagnostics().historyOf(QStringLiteral("another device"));
    EXPECT_TRUE(history.samples().empty());
    poll(3);
    desk.form.diagnostics().historyOf(QStringLiteral("another device"));
    EXPECT_EQ(history.samples().size(), 3u);
    desk.form.diagnostics().ClearHistory->click();
    EXPECT_TRUE(history.samples().empty());
    EXPECT_EQ(accessibleName(plotOf(desk.form)),
              QStringLiteral("História signálu: zatiaľ žiadne údaje"));
    EXPECT_EQ(pixelsOf(picture(plotOf(desk.form)), kSignalLine), 0);
}

TEST_F(SweptSignal, ThePlotFillsTheFreeAreaBelowThePanelsAtAnySize) {
    poll(5);
    SignalPlot& plot = plotOf(desk.form);
    QWidget* panel = plot.parentWidget();
    for (const QSize size : {panel->size(), QSize(700, 500), QSize(660, 420)}) {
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
    } cases[] = {{translations::Language::English, "Signal history: now %1 ("},
                 {translations::Language::Czech, "Historie signálu: nyní %1 ("},
                 {translations::Language::Slovak, "História signálu: teraz %1 ("}};
    for (const auto& c : cases) {
        desk.form.chooseLanguage(c.language);
        QCoreApplication::processEvents();
        EXPECT_TRUE(accessibleName(plotOf(desk.form))
                        .startsWith(QString::fromUtf8(c.start).arg(percentOf(now))))
            << accessibleName(plotOf(desk.form)).toStdString();
    }
}

// The words of the newest level's band in a summary.
QString bandIn(const QString& name) { return name.section(u'(', 1).section(u')', 0, 0); }

// A reader resting on the plot hears it again when the level changes band, not at every poll;
// away from it the name follows every sample, and coming back to it reads the latest.
TEST_F(SweptSignal, AFocusedPlotIsToldAgainOnlyWithANewBand) {
    desk.form.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(desk.form.isActiveWindow());
    SignalPlot& plot = plotOf(desk.form);
    poll(1);
    plot.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(plot.hasFocus());
    QStringList heard{accessibleName(plot)};
    int bands = 0;
    for (int tick = 0; tick < 30; ++tick) {  // a whole sweep: every band, twice
        poll(1);
        const QString name = accessibleName(plot);
        if (name == heard.back()) continue;
        EXPECT_NE(bandIn(name), bandIn(heard.back())) << name.toStdString();
        heard.append(name);
        ++bands;
    }
    EXPECT_GE(bands, 2);
    plot.clearFocus();
    int followed = 0;
    for (int tick = 0; tick < 5; ++tick) {
        const QString before = accessibleName(plot);
        poll(1);
        followed += accessibleName(plot) != before;
    }
    EXPECT_GE(followed, 3);
    plot.setFocus(Qt::TabFocusReason);
    poll(1);  // a move within the band, kept back
    plot.clearFocus();
    plot.setFocus(Qt::TabFocusReason);
    const int now = desk.form.diagnostics().history().samples().back().signal;
    EXPECT_TRUE(accessibleName(plot).startsWith(
        QStringLiteral("História signálu: teraz %1 (").arg(percentOf(now))))
        << accessibleName(plot).toStdString();
}

}  // namespace
}  // namespace trq::app::window::engine_test

namespace trq::app::window::engine_test {
namespace {

// The newest samples, "teraz", the marks' labels and the legend are in view on the smallest
// supported screen, without scrolling: the plot ends where the window's client is cut off.
TEST(SignalPlotOnASmallScreen, TheNewestDataIsInView) {
    WindowOnDevice desk;
    desk.device.sweepSignal(kSweepPeriodMs);
    desk.form.resize(1024, 600);
    desk.form.PageControl1->setCurrentWidget(desk.form.TabSheet4);
    desk.connect();
    for (int tick = 0; tick < 5; ++tick) desk.tick();
    QCoreApplication::processEvents();
    SignalPlot& plot = plotOf(desk.form);
    auto* client = desk.form.findChild<QScrollArea*>(QStringLiteral("ClientArea"));
    ASSERT_NE(client, nullptr);
    const QRect viewport = client->viewport()->rect();
    const QRect shown(plot.mapTo(client->viewport(), QPoint(0, 0)), plot.size());
    EXPECT_TRUE(viewport.contains(shown)) << shown.right() << "," << shown.bottom() << " in "
                                          << viewport.width() << "x" << viewport.height();
    EXPECT_GT(plot.width(), 600);
    EXPECT_GT(plot.height(), 120);
    EXPECT_GT(pixelsOf(picture(plot), kSignalLine), 20);
}

// A minimum of 0 puts its line at the foot of the plot, where the supply's lower bound is
// written: the label keeps a ground of its own.
TEST(SignalPlotLabels, NoLineStrikesThroughTheSupplysLabel) {
    QWidget panel;
    panel.resize(900, 600);
    diagnostics::SignalHistory history;
    for (int i = 0; i < 30; ++i) history.add({i * 2000LL, i % 2 == 0 ? 0 : 20, 60 + i % 3});
    SignalPlot plot(history, 100, &panel);
    const QImage image = picture(plot);
    // The lower bound's label, right-aligned at the foot of the plot area.
    const int areaRight = plot.width() - 100 - 1, areaBottom = plot.height() - 22 - 1;
    const QImage foot = image.copy(areaRight - 28, areaBottom - 12, 22, 10);
    int purple = 0;
    for (int y = 0; y < foot.height(); ++y) {
        for (int x = 0; x < foot.width(); ++x) {
            const QColor c = foot.pixelColor(x, y);
            purple += c.red() > c.green() + 40 && c.blue() > c.green() + 40;
        }
    }
    EXPECT_GT(purple, 10) << "the label";
    EXPECT_EQ(pixelsOf(foot, qRgb(0x40, 0x40, 0x40)), 0) << "a mark's line";
}

}  // namespace
}  // namespace trq::app::window::engine_test
