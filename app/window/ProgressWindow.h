#pragma once

#include "app/window/BareDialog.h"

class QLabel;

namespace trq::app::window {

class Gauge;

// The progress window of the transfers: shown while one runs, never closed by the user.
class TForm3 final : public BareDialog {
    Q_OBJECT

  public:
    explicit TForm3(QWidget* mainWindow);

    QLabel* Label1;
    Gauge* CGauge1;
    // Below the gauge during a write: the language of the report words it sends, which the
    // device never gives back. Hidden with an empty `language`.
    QLabel* LabelReportWords;

    void showReportWordsLanguage(const QString& language);

    // A transfer of `maximum` (the gauge's full range) begins, and a screen reader hears that
    // the window is there; then each good block moves the gauge to `position`, the reader hearing
    // every tenth of the way; at the end, what a reader is told of the transfer done.
    void begin(int maximum);
    void setProgress(int position);
    QString outcome() const;

  protected:
    void changeEvent(QEvent* event) override;

  public slots:
    // Escape and the window manager's close do nothing; the transfer hides the window.
    void reject() override {}

  private:
    void retranslate();

    QString reportWordsLanguage_;
    int blocks_ = 0;
};

}  // namespace trq::app::window
