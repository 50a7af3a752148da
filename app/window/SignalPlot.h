#pragma once

#include <QWidget>

namespace trq::diagnostics {
class SignalHistory;
}

namespace trq::app::window {

// The signal level and supply voltage of a SignalHistory over its span, on the gauge's colour
// bands, with the minimum, maximum and mean of what it shows marked. It fills its parent below
// `top`, and draws in colours of its own, as the panel it lies on does, whatever the palette.
class SignalPlot final : public QWidget {
    Q_OBJECT

  public:
    SignalPlot(const diagnostics::SignalHistory& history, int top, QWidget* parent);

    // Draws the history again and names it anew for a screen reader: call after it changed.
    void refresh();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void fillParent();

    const diagnostics::SignalHistory& history_;
    int top_;
};

}  // namespace trq::app::window
