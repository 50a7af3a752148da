#include "app/window/SignalPlot.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <algorithm>
#include <climits>

#include "app/window/Gauge.h"
#include "app/window/Look.h"
#include "device/StatusFrame.h"
#include "diagnostics/SignalHistory.h"

namespace trq::app::window {

namespace {

constexpr int kMargin = 24;  // as the group boxes above keep from the panel's edges
constexpr int kTitleHeight = 22;
constexpr int kLeftAxis = 40;
constexpr int kRightAxis = 100;
constexpr int kBottomAxis = 22;
constexpr int kInset = 8;
constexpr qint64 kMsPerSecond = 1000;
// The voltage axis spans at least this, so the noise of a steady supply stays flat.
constexpr int kLeastVoltageSpanTenths = 20;
constexpr int kMsPerMinute = 60'000;

// The gauge's bands, pale enough for the lines to read on them, and what each says of a level.
struct Band {
    int from, to;
    QRgb colour;
    const char* word;
};
constexpr Band kBands[] = {
    {0, 5, qRgb(0xFF, 0xC8, 0xC8), QT_TRANSLATE_NOOP("Diagnostics", "slabý")},
    {6, 12, qRgb(0xFF, 0xF5, 0xB0), QT_TRANSLATE_NOOP("Diagnostics", "stredný")},
    {13, device::kSignalMaximum, qRgb(0xC8, 0xEB, 0xC8),
     QT_TRANSLATE_NOOP("Diagnostics", "dobrý")}};
constexpr QRgb kGapShade = qRgb(0x90, 0x90, 0x90);

using TimeScale = SignalPlot::TimeScale;

// The time axis: the span the samples cover, in steps that read well, growing to the history's.
constexpr TimeScale kTimeScales[] = {
    {30'000, 10'000}, {60'000, 15'000}, {120'000, 30'000}, {300'000, 60'000}};
constexpr int kStepsOfTheWholeSpan = 5;

TimeScale timeScaleFor(qint64 coveredMs, qint64 historySpanMs) {
    for (const TimeScale& scale : kTimeScales) {
        if (scale.spanMs >= historySpanMs) break;
        if (coveredMs <= scale.spanMs) return scale;
    }
    return {std::max<qint64>(historySpanMs, 1),
            std::max<qint64>(historySpanMs / kStepsOfTheWholeSpan, 1)};
}

// The gauge's number for a level: its percent of the range.
QString levelText(double level) {
    return percentText(wholePercent(static_cast<int>(level), device::kSignalMaximum));
}
constexpr QRgb kSignalLine = look::kNavy;
constexpr QRgb kVoltageLine = qRgb(0x80, 0x00, 0x80);
constexpr QRgb kMarkLine = qRgb(0x40, 0x40, 0x40);

// The plot's two lines, drawn alike in the plot and its legend.
QPen signalPen() { return QPen(QColor(kSignalLine), 2); }
QPen voltagePen() { return QPen(QColor(kVoltageLine), 1, Qt::DotLine); }

// One decimal, with the comma the diagnostics show the voltage with.
QString decimal(double value) { return QString::number(value, 'f', 1).replace(u'.', u','); }

// Takes tenths of a volt: 126 gives "12,6".
QString voltsText(int tenths) { return decimal(tenths / 10.0); }

QString meanText(double level) {
    return decimal(level * 100 / device::kSignalMaximum) + QLatin1Char('%');
}

QString bandWord(int level) {
    for (const Band& band : kBands) {
        if (level <= band.to) return QCoreApplication::translate("Diagnostics", band.word);
    }
    return QCoreApplication::translate("Diagnostics", kBands[std::size(kBands) - 1].word);
}

QString timeLabel(qint64 beforeMs) {
    if (beforeMs == 0) return QCoreApplication::translate("Diagnostics", "teraz");
    if (beforeMs < kMsPerMinute)
        return QCoreApplication::translate("Diagnostics", "−%1 s").arg(beforeMs / kMsPerSecond);
    return QCoreApplication::translate("Diagnostics", "−%1 min")
        .arg(QString::number(double(beforeMs) / kMsPerMinute).replace(u'.', u','));
}

// Text on a white ground of its own, so that no line strikes through it.
void drawLabel(QPainter& painter, const QRectF& box, int flags, const QString& text) {
    const QRectF ink = painter.boundingRect(box, flags, text).adjusted(-2, 0, 2, 0);
    painter.fillRect(ink, QColor(look::kWhite));
    painter.drawText(box, flags, text);
}

}  // namespace

SignalPlot::SignalPlot(const diagnostics::SignalHistory& history, int top, QWidget* parent)
    : QWidget(parent), history_(history), top_(top) {
    setObjectName(QStringLiteral("SignalHistoryPlot"));
    setFont(look::pixelFont(font(), look::kDefaultFontPixels, false));
    // Its summary is read from the keyboard as the gauge's value is.
    setFocusPolicy(Qt::TabFocus);
    parent->installEventFilter(this);
    // The outermost area that scrolls the window's client.
    for (QWidget* w = parent->parentWidget(); w != nullptr; w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        if (area != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(parent))
            clientArea_ = area;
    }
    if (clientArea_ != nullptr) clientArea_->viewport()->installEventFilter(this);
    fillParent();
    refresh();
}

QRect SignalPlot::shownPartOfParent() const {
    QWidget* panel = parentWidget();
    if (clientArea_ == nullptr) return panel->rect();
    const QPoint offset = panel->mapTo(clientArea_->widget(), QPoint(0, 0));
    return panel->rect() & QRect(-offset, clientArea_->viewport()->size());
}

void SignalPlot::fillParent() {
    const QRect shown = shownPartOfParent();
    const int right = std::min(parentWidget()->width(), shown.right() + 1) - kMargin;
    const int bottom = std::min(parentWidget()->height(), shown.bottom() + 1) - kMargin;
    setGeometry(kMargin, top_, std::max(right - kMargin, 0), std::max(bottom - top_, 0));
}

bool SignalPlot::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == parentWidget() ||
         (clientArea_ != nullptr && watched == clientArea_->viewport())) &&
        event->type() == QEvent::Resize)
        fillParent();
    return QWidget::eventFilter(watched, event);
}

// The accessible texts are stored already translated, so a new language needs them built again;
// the painted texts are translated at each paint.
void SignalPlot::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

void SignalPlot::refresh() {
    const std::optional<diagnostics::SignalSummary> shown = history_.shown();
    if (!shown) {
        name_ = QCoreApplication::translate("Diagnostics", "História signálu: zatiaľ žiadne údaje");
        description_.clear();
        band_.clear();
    } else {
        const int now = history_.samples().back().signal;
        band_ = bandWord(now);
        name_ =
            QCoreApplication::translate("Diagnostics",
                                        "História signálu: teraz %1 (%2), minimum %3, maximum %4")
                .arg(levelText(now), band_, levelText(shown->minimum), levelText(shown->maximum));
        description_ = QCoreApplication::translate("Diagnostics", "Priemer %1 za posledných %2 min")
                           .arg(meanText(shown->mean))
                           .arg(history_.spanMs() / kMsPerMinute);
    }
    // A screen reader resting on it would read it out at every poll the level moves; it hears
    // a new band, and the whole summary again as it comes back to it.
    if (!hasFocus() || band_ != toldBand_) tell();
    update();
}

void SignalPlot::tell() {
    toldBand_ = band_;
    // The toolkit tells a name set anew even when it is the same.
    if (accessibleName() != name_) setAccessibleName(name_);
    if (accessibleDescription() != description_) setAccessibleDescription(description_);
}

void SignalPlot::focusInEvent(QFocusEvent* event) {
    tell();
    QWidget::focusInEvent(event);
}

SignalPlot::TimeScale SignalPlot::timeScale() const {
    const auto& samples = history_.samples();
    const qint64 covered = samples.empty() ? 0 : samples.back().atMs - samples.front().atMs;
    return timeScaleFor(covered, history_.spanMs());
}

QStringList SignalPlot::timeAxis() const {
    const TimeScale scale = timeScale();
    QStringList labels;
    for (qint64 before = scale.spanMs / scale.stepMs * scale.stepMs; before >= 0;
         before -= scale.stepMs)
        labels.append(timeLabel(before));
    return labels;
}

void SignalPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), QColor(look::kWhite));
    painter.setPen(QColor(look::kBlack));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // Shows where Tab has come to, as a button's dotted frame does.
        painter.save();
        painter.setPen(QPen(QColor(look::kBlack), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
        painter.restore();
    }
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
    const auto levelLabel = [&](int level) {
        painter.drawText(
            QRectF(0, signalY(level + 0.5) - kTitleHeight / 2.0, kLeftAxis - 4, kTitleHeight),
            Qt::AlignRight | Qt::AlignVCenter, levelText(level));
    };
    for (const Band& band : kBands) {
        const QRectF stripe(area.left(), signalY(band.to + 1), area.width(),
                            signalY(band.from) - signalY(band.to + 1));
        painter.fillRect(stripe, QColor(band.colour));
        levelLabel(band.from);
    }
    levelLabel(device::kSignalMaximum);
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    // Time runs to the right, the newest sample at the right edge, over the time the samples
    // cover: a first minute fills the plot as the tenth does.
    const auto& samples = history_.samples();
    const qint64 span = timeScale().spanMs;
    const QStringList labels = timeAxis();
    const int ticks = static_cast<int>(labels.size()) - 1;
    for (int tick = 0; tick <= ticks; ++tick) {
        const int x = area.left() + static_cast<int>(qint64(tick) * (area.width() - 1) / ticks);
        // Centred under its tick, the first one too.
        const int labelWidth = 2 * kLeftAxis;
        const int labelX = std::clamp(x - labelWidth / 2, 0, std::max(width() - labelWidth, 0));
        painter.drawLine(x, area.bottom(), x, area.bottom() + 3);
        painter.drawText(QRect(labelX, area.bottom() + 3, labelWidth, kBottomAxis - 3),
                         Qt::AlignHCenter | Qt::AlignTop, labels[tick]);
    }

    const std::optional<diagnostics::SignalSummary> shown = history_.shown();
    if (!shown) {
        painter.drawText(area, Qt::AlignCenter,
                         QCoreApplication::translate("Diagnostics", "Zatiaľ žiadne údaje"));
        return;
    }
    const qint64 newest = samples.back().atMs;
    const auto timeX = [&](qint64 atMs) {
        return area.left() + (area.width() - 1) * (1.0 - double(newest - atMs) / span);
    };

    // While the link was lost: hatched, and the lines break there.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (!samples[i].afterGap) continue;
        const double from = timeX(samples[i - 1].atMs), to = timeX(samples[i].atMs);
        painter.fillRect(QRectF(from, area.top(), std::max(to - from, 2.0), area.height()),
                         QBrush(QColor(kGapShade), Qt::BDiagPattern));
    }

    // The minimum, the maximum and the mean of what is shown, across the whole span.
    const struct {
        double level;
        QString label;
        Qt::PenStyle style;
    } marks[] = {
        {double(shown->maximum),
         QCoreApplication::translate("Diagnostics", "max %1").arg(levelText(shown->maximum)),
         Qt::DashLine},
        {shown->mean,
         QCoreApplication::translate("Diagnostics", "priemer %1").arg(meanText(shown->mean)),
         Qt::DashDotLine},
        {double(shown->minimum),
         QCoreApplication::translate("Diagnostics", "min %1").arg(levelText(shown->minimum)),
         Qt::DashLine},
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

    // A line through the samples, broken where the link was lost or `value` gives none.
    const auto pathOf = [&](const auto& value) {
        QPainterPath path;
        bool drawing = false;
        for (const diagnostics::SignalSample& sample : samples) {
            const std::optional<double> y = value(sample);
            if (!y) {
                drawing = false;
                continue;
            }
            const QPointF point(timeX(sample.atMs), *y);
            drawing && !sample.afterGap ? path.lineTo(point) : path.moveTo(point);
            drawing = true;
        }
        return path;
    };

    // The voltage on a scale of its own, labelled at the top and bottom of the plot, in the
    // legend's colour.
    int lowest = INT_MAX, highest = INT_MIN;
    for (const diagnostics::SignalSample& sample : samples) {
        if (!sample.voltageTenths) continue;
        lowest = std::min(lowest, *sample.voltageTenths);
        highest = std::max(highest, *sample.voltageTenths);
    }
    std::optional<std::pair<int, int>> voltageBounds;
    if (lowest <= highest) {
        const int middle = (lowest + highest) / 2;
        const int half = std::max(kLeastVoltageSpanTenths, highest - lowest + 2) / 2;
        const int bottom = middle - half, top = middle + half;
        const auto voltageY = [&](int tenths) {
            return area.bottom() - double(tenths - bottom) * (area.height() - 1) / (top - bottom);
        };
        // The USB port's supply is not measured: the line breaks there.
        const QPainterPath voltage =
            pathOf([&](const diagnostics::SignalSample& sample) -> std::optional<double> {
                if (!sample.voltageTenths) return std::nullopt;
                return voltageY(*sample.voltageTenths);
            });
        painter.setPen(voltagePen());
        painter.drawPath(voltage);
        voltageBounds = {top, bottom};
    }

    const QPainterPath signal =
        pathOf([&](const diagnostics::SignalSample& sample) -> std::optional<double> {
            return signalY(sample.signal + 0.5);
        });
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(signalPen());
    painter.drawPath(signal);
    // A first frame alone, or the first after a gap, is a point, not yet a line.
    painter.setBrush(QColor(kSignalLine));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const bool alone =
            (i == 0 || samples[i].afterGap) && (i + 1 == samples.size() || samples[i + 1].afterGap);
        if (alone)
            painter.drawEllipse(QPointF(timeX(samples[i].atMs), signalY(samples[i].signal + 0.5)),
                                2.5, 2.5);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Over the lines, each on a ground of its own.
    if (voltageBounds) {
        painter.setPen(QColor(kVoltageLine));
        drawLabel(
            painter,
            QRect(area.right() - kRightAxis * 2, area.top() + 2, kRightAxis * 2 - 4, kTitleHeight),
            Qt::AlignRight | Qt::AlignTop,
            QCoreApplication::translate("Diagnostics", "%1 V")
                .arg(voltsText(voltageBounds->first)));
        drawLabel(painter,
                  QRect(area.right() - kRightAxis * 2, area.bottom() - kTitleHeight - 2,
                        kRightAxis * 2 - 4, kTitleHeight),
                  Qt::AlignRight | Qt::AlignBottom,
                  QCoreApplication::translate("Diagnostics", "%1 V")
                      .arg(voltsText(voltageBounds->second)));
    }

    // The newest level, as the gauge writes it, with what its band says, beside the newest
    // sample: above the line, or below it near the top.
    const int now = samples.back().signal;
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    const QString current = QStringLiteral("%1 %2").arg(levelText(now), bandWord(now));
    const QSizeF currentSize = painter.fontMetrics().size(Qt::TextSingleLine, current);
    const double nowY = signalY(now + 0.5);
    const double currentY =
        nowY - currentSize.height() - 4 >= area.top() ? nowY - currentSize.height() - 4 : nowY + 4;
    painter.setPen(QColor(kSignalLine));
    drawLabel(painter,
              QRectF(QPointF(area.right() - currentSize.width() - 6, currentY), currentSize),
              Qt::AlignRight | Qt::AlignTop, current);
    painter.setFont(font());

    // The legend, right of the title.
    const QString legend[] = {QCoreApplication::translate("Diagnostics", "Signál"),
                              QCoreApplication::translate("Diagnostics", "Napätie (V)")};
    const QPen pens[] = {signalPen(), voltagePen()};
    int x = width() - kInset;
    for (int i = 1; i >= 0; --i) {
        const int textWidth = painter.fontMetrics().horizontalAdvance(legend[i]);
        x -= textWidth;
        painter.setPen(QColor(look::kBlack));
        painter.drawText(QRect(x, 0, textWidth, kTitleHeight), Qt::AlignVCenter, legend[i]);
        x -= 24;
        painter.setPen(pens[i]);
        painter.drawLine(x, kTitleHeight / 2, x + 18, kTitleHeight / 2);
        x -= 12;
    }
}

}  // namespace trq::app::window
