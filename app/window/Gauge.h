#pragma once

#include <QColor>
#include <QWidget>

namespace trq::app::window {

// Whole percent of 0 to `maximum`, rounded down, as a gauge writes it.
int wholePercent(int value, int maximum);
// "64%", as a gauge writes a percentage.
QString percentText(int percent);

// A horizontal bar gauge with its percentage of the range written on it.
class Gauge final : public QWidget {
    Q_OBJECT

  public:
    explicit Gauge(QWidget* parent = nullptr);

    int maximum() const { return maximum_; }
    // The range is 0 to `maximum`; the progress is brought into it.
    void setMaximum(int maximum);

    // A screen reader is told of the progress in steps of this many percent.
    static constexpr int kToldPercentStep = 10;

    int progress() const { return progress_; }
    // Whether the progress passed into another step, which a screen reader was told of.
    bool setProgress(int progress);

    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& colour);

    // Whole percent of the range, rounded down.
    int percentDone() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The bar's room inside its frame, and how much of it the progress fills.
    QRect inside() const;
    int filledWidth() const;

    int maximum_ = 100;
    int progress_ = 0;
    QColor foreColor_;
};

}  // namespace trq::app::window
