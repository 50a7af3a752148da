#pragma once

#include <QWidget>

class QScrollArea;

namespace trq::diagnostics {
class SignalHistory;
}

namespace trq::app::window {

// The signal level and supply voltage of a SignalHistory over the time its samples cover (at
// most its span), on the gauge's colour bands and in the gauge's percent, with the newest level
// written beside it and the minimum, maximum and mean of what it shows marked; a lost link shows
// as a gap. It fills its parent below `top`, but no further than the window shows the parent
// unscrolled, so the newest samples are in view on a small screen too; it draws in colours of
// its own, as the panel it lies on does, whatever the palette.
class SignalPlot final : public QWidget {
    Q_OBJECT

  public:
    SignalPlot(const diagnostics::SignalHistory& history, int top, QWidget* parent);

    // Draws the history again and names it anew for a screen reader (while it has the focus,
    // only when the newest level's band changed): call after it changed.
    void refresh();
    // The labels of the time axis, oldest first, "teraz" last.
    QStringList timeAxis() const;

    // The span the time axis shows and the step of its labels.
    struct TimeScale {
        qint64 spanMs;
        qint64 stepMs;
    };

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void fillParent();
    // The part of the parent that the window's scroll area shows while scrolled to its start.
    QRect shownPartOfParent() const;
    TimeScale timeScale() const;
    // Names it by the summary last refreshed.
    void tell();

    const diagnostics::SignalHistory& history_;
    int top_;
    QScrollArea* clientArea_ = nullptr;
    // The summary last refreshed, its newest level's band, and the band a reader last heard.
    QString name_;
    QString description_;
    QString band_;
    QString toldBand_;
};

}  // namespace trq::app::window
