#include "app/window/SignalPlot.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <climits>

#include "app/window/Look.h"
#include "device/StatusFrame.h"
#include "diagnostics/SignalHistory.h"

namespace trq::app::window {

namespace {

constexpr int kMargin = 24;  // as the group boxes above keep from the panel's edges
constexpr int kTitleHeight = 22;
constexpr int kLeftAxis = 40;
constexpr int kRightAxis = 84;
constexpr int kBottomAxis = 22;
constexpr int kInset = 8;
constexpr int kTimeTicks = 5;
// The voltage axis spans at least this, so the noise of a steady supply stays flat.
constexpr int kLeastVoltageSpanTenths = 20;
constexpr int kMsPerMinute = 60'000;

// The gauge's bands, pale enough for the lines to read on them.
struct Band {
    int from, to;
    QRgb colour;
};
constexpr Band kBands[] = {{0, 5, qRgb(0xFF, 0xC8, 0xC8)},
                           {6, 12, qRgb(0xFF, 0xF5, 0xB0)},
                           {13, device::kSignalMaximum, qRgb(0xC8, 0xEB, 0xC8)}};
constexpr QRgb kSignalLine = look::kNavy;
constexpr QRgb kVoltageLine = qRgb(0x80, 0x00, 0x80);
constexpr QRgb kMarkLine = qRgb(0x40, 0x40, 0x40);

// One decimal, with the comma the diagnostics show the voltage with.
QString decimal(double value) { return QString::number(value, 'f', 1).replace(u'.', u','); }

QString voltsText(int tenths) { return decimal(tenths / 10.0); }

}  // namespace

SignalPlot::SignalPlot(const diagnostics::SignalHistory& history, int top, QWidget* parent)
    : QWidget(parent), history_(history), top_(top) {
    setObjectName(QStringLiteral("SignalHistoryPlot"));
    setFont(look::pixelFont(font(), look::kDefaultFontPixels, false));
    parent->installEventFilter(this);
    fillParent();
    refresh();
}

void SignalPlot::fillParent() {
    const QWidget* panel = parentWidget();
    setGeometry(kMargin, top_, std::max(panel->width() - 2 * kMargin, 0),
                std::max(panel->height() - top_ - kMargin, 0));
}

bool SignalPlot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) fillParent();
    return QWidget::eventFilter(watched, event);
}

void SignalPlot::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

void SignalPlot::refresh() {
    const std::optional<diagnostics::SignalSummary> shown = history_.shown();
    if (!shown) {
        setAccessibleName(
            QCoreApplication::translate("Diagnostics", "História signálu: zatiaľ žiadne údaje"));
        setAccessibleDescription(QString());
    } else {
        setAccessibleName(
            QCoreApplication::translate("Diagnostics",
                                        "História signálu: teraz %1, minimum %2, maximum %3 z %4")
                .arg(history_.samples().back().signal)
                .arg(shown->minimum)
                .arg(shown->maximum)
                .arg(device::kSignalMaximum));
        setAccessibleDescription(
            QCoreApplication::translate("Diagnostics", "Priemer %1 za posledných %2 min")
                .arg(decimal(shown->mean))
                .arg(history_.spanMs() / kMsPerMinute));
    }
    update();
}

void SignalPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), QColor(look::kWhite));
    painter.setPen(QColor(look::kBlack));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(QRect(kInset, 0, width() - 2 * kInset, kTitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("Diagnostics",
                                                 "História signálu a napájania, posledných %1 min")
                         .arg(history_.spanMs() / kMsPerMinute));

    const QRect area(kLeftAxis, kTitleHeight, width() - kLeftAxis - kRightAxis,
                     height() - kTitleHeight - kBottomAxis);
    if (area.width() <= 0 || area.height() <= 0) return;
    const auto signalY = [&](double level) {
        return area.bottom() + 1 - level * area.height() / (device::kSignalMaximum + 1);
    };
    for (const Band& band : kBands) {
        const QRectF stripe(area.left(), signalY(band.to + 1), area.width(),
                            signalY(band.from) - signalY(band.to + 1));
        painter.fillRect(stripe, QColor(band.colour));
        painter.drawText(
            QRectF(0, signalY(band.from + 0.5) - kTitleHeight / 2.0, kLeftAxis - 4, kTitleHeight),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(band.from));
    }
    painter.drawText(QRectF(0, signalY(device::kSignalMaximum + 0.5) - kTitleHeight / 2.0,
                            kLeftAxis - 4, kTitleHeight),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(device::kSignalMaximum));
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    // Time runs to the right, the newest sample at the right edge.
    const qint64 span = std::max<qint64>(history_.spanMs(), 1);
    for (int tick = 0; tick <= kTimeTicks; ++tick) {
        const int x = area.left() + tick * (area.width() - 1) / kTimeTicks;
        const qint64 beforeMs = span * (kTimeTicks - tick) / kTimeTicks;
        const QString label =
            tick == kTimeTicks
                ? QCoreApplication::translate("Diagnostics", "teraz")
                : QCoreApplication::translate("Diagnostics", "−%1 min")
                      .arg(QString::number(double(beforeMs) / kMsPerMinute).replace(u'.', u','));
        painter.drawLine(x, area.bottom(), x, area.bottom() + 3);
        const int labelWidth = kRightAxis * 2;
        const int labelX = std::clamp(x - labelWidth / 2, 0, std::max(width() - labelWidth, 0));
        painter.drawText(QRect(labelX, area.bottom() + 3, labelWidth, kBottomAxis - 3),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }

    const std::optional<diagnostics::SignalSummary> shown = history_.shown();
    if (!shown) {
        painter.drawText(area, Qt::AlignCenter,
                         QCoreApplication::translate("Diagnostics", "Zatiaľ žiadne údaje"));
        return;
    }
    const auto& samples = history_.samples();
    const qint64 newest = samples.back().atMs;
    const auto timeX = [&](qint64 atMs) {
        return area.left() + (area.width() - 1) * (1.0 - double(newest - atMs) / span);
    };

    // The minimum, the maximum and the mean of what is shown, across the whole span.
    const struct {
        double level;
        QString label;
        Qt::PenStyle style;
    } marks[] = {
        {double(shown->maximum),
         QCoreApplication::translate("Diagnostics", "max %1").arg(shown->maximum), Qt::DashLine},
        {shown->mean,
         QCoreApplication::translate("Diagnostics", "priemer %1").arg(decimal(shown->mean)),
         Qt::DashDotLine},
        {double(shown->minimum),
         QCoreApplication::translate("Diagnostics", "min %1").arg(shown->minimum), Qt::DashLine},
    };
    // The labels keep a line apart, top down, however close their levels are.
    const double labelHeight = painter.fontMetrics().height();
    double labelBelow = area.top() - labelHeight;
    for (const auto& mark : marks) {
        const double y = signalY(mark.level + 0.5);
        painter.setPen(QPen(QColor(kMarkLine), 1, mark.style));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        const double labelY = std::max(y, labelBelow + labelHeight);
        labelBelow = labelY;
        painter.setPen(QColor(look::kBlack));
        painter.drawText(
            QRectF(area.right() + 4, labelY - labelHeight / 2, kRightAxis - 4, labelHeight),
            Qt::AlignLeft | Qt::AlignVCenter, mark.label);
    }

    // The voltage on a scale of its own, labelled at the top and bottom of the plot, in the
    // legend's colour.
    int lowest = INT_MAX, highest = INT_MIN;
    for (const diagnostics::SignalSample& sample : samples) {
        if (!sample.voltageTenths) continue;
        lowest = std::min(lowest, *sample.voltageTenths);
        highest = std::max(highest, *sample.voltageTenths);
    }
    if (lowest <= highest) {
        const int middle = (lowest + highest) / 2;
        const int half = std::max(kLeastVoltageSpanTenths, highest - lowest + 2) / 2;
        const int bottom = middle - half, top = middle + half;
        const auto voltageY = [&](int tenths) {
            return area.bottom() - double(tenths - bottom) * (area.height() - 1) / (top - bottom);
        };
        painter.setPen(QColor(kVoltageLine));
        painter.drawText(
            QRect(area.right() - kRightAxis * 2, area.top() + 2, kRightAxis * 2 - 4, kTitleHeight),
            Qt::AlignRight | Qt::AlignTop,
            QCoreApplication::translate("Diagnostics", "%1 V").arg(voltsText(top)));
        painter.drawText(QRect(area.right() - kRightAxis * 2, area.bottom() - kTitleHeight - 2,
                               kRightAxis * 2 - 4, kTitleHeight),
                         Qt::AlignRight | Qt::AlignBottom,
                         QCoreApplication::translate("Diagnostics", "%1 V").arg(voltsText(bottom)));
        QPainterPath voltage;
        bool drawing = false;
        for (const diagnostics::SignalSample& sample : samples) {
            // The USB port's supply is not measured: the line breaks there.
            if (!sample.voltageTenths) {
                drawing = false;
                continue;
            }
            const QPointF point(timeX(sample.atMs), voltageY(*sample.voltageTenths));
            drawing ? voltage.lineTo(point) : voltage.moveTo(point);
            drawing = true;
        }
        painter.setPen(QPen(QColor(kVoltageLine), 1, Qt::DotLine));
        painter.drawPath(voltage);
    }

    QPainterPath signal;
    signal.moveTo(timeX(samples.front().atMs), signalY(samples.front().signal + 0.5));
    for (const diagnostics::SignalSample& sample : samples)
        signal.lineTo(timeX(sample.atMs), signalY(sample.signal + 0.5));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(kSignalLine), 2));
    painter.drawPath(signal);
    // A first frame alone is a point, not yet a line.
    if (samples.size() == 1) {
        painter.setBrush(QColor(kSignalLine));
        painter.drawEllipse(signal.currentPosition(), 2.5, 2.5);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The legend, right of the title.
    const QString legend[] = {QCoreApplication::translate("Diagnostics", "Signál"),
                              QCoreApplication::translate("Diagnostics", "Napätie (V)")};
    const QRgb colours[] = {kSignalLine, kVoltageLine};
    int x = width() - kInset;
    for (int i = 1; i >= 0; --i) {
        const int textWidth = painter.fontMetrics().horizontalAdvance(legend[i]);
        x -= textWidth;
        painter.setPen(QColor(look::kBlack));
        painter.drawText(QRect(x, 0, textWidth, kTitleHeight), Qt::AlignVCenter, legend[i]);
        x -= 24;
        painter.setPen(QPen(QColor(colours[i]), 2, i == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(x, kTitleHeight / 2, x + 18, kTitleHeight / 2);
        x -= 12;
    }
}

}  // namespace trq::app::window
