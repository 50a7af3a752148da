#pragma once

#include <array>

#include "app/editor/TranslatedText.h"
#include "diagnostics/SignalHistory.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace trq::device {
struct StatusView;
}

namespace trq::app::window {

class Gauge;
class Lamp;
class SignalPlot;

// The controls of the " Diagnostika " tab, built on the page given.
class DiagnosticsTab {
  public:
    explicit DiagnosticsTab(QWidget* tabSheet4);

    // Shows a decoded status frame.
    void show(const device::StatusView& status);
    // Adds a status frame's signal and voltage to the history below the panels.
    void record(const diagnostics::SignalSample& sample);
    // Empties the fields, sets the gauge to 0 and puts out every lit lamp; the history keeps
    // its samples and marks the gap. The colours of the SIM text and of the gauge stay as they
    // were.
    void clear();
    // The history belongs to the device `identity` (its serial number, else its port): another
    // device's, it starts anew.
    void historyOf(const QString& identity);
    // The user's command: the history starts anew.
    void clearHistory();
    const diagnostics::SignalHistory& history() const { return history_; }
    void putHintsOn();
    // Captions and hints in the current language.
    void retranslate();

    QLineEdit* EditSIM;
    Gauge* CGaugeSignal;
    QLineEdit* EditVoltage;
    QLineEdit* EditDatetime;
    // In the free area below the group boxes.
    SignalPlot* SignalHistoryPlot;
    QPushButton* ClearHistory;

    // Input n is at [n - 1], output k at [k - 1]. The grey lamps always show; a lit lamp lies
    // on top of its grey one.
    std::array<Lamp*, 5> INNR, INR;    // open: grey / lit green
    std::array<Lamp*, 5> INNZ, INZ;    // closed: grey / lit red
    std::array<Lamp*, 2> OUTNV, OUTV;  // off: grey / lit green
    std::array<Lamp*, 2> OUTNZ, OUTZ;  // on: grey / lit red

  private:
    void showHints();
    void nameFields();
    // Each input's and output's caption is its one object for a screen reader, in the Tab order,
    // named by what it is and its lit lamp: "Vstup 1: Zopnutý".
    void nameStates();
    void buildLte(QWidget* panel);
    void buildSupply(QWidget* panel);
    void buildDateTime(QWidget* panel);
    void buildLamps(QWidget* panel);
    QWidget* panel_ = nullptr;
    std::array<QLabel*, 5> inputCaptions_{};
    std::array<QLabel*, 2> outputCaptions_{};
    diagnostics::SignalHistory history_;
    QString historyDevice_;
    editor::TranslatedTexts texts_;
    bool hintsOn_ = false;
};

}  // namespace trq::app::window
