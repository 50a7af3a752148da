#pragma once

#include <functional>

#include "app/window/BareDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace trq::app::window {

// The password dialog: the connection shows it modally once the device has identified itself,
// and the dialog itself sends the password frame when OK is pressed.
class TForm2 final : public BareDialog {
    Q_OBJECT

  public:
    explicit TForm2(QWidget* mainWindow);

    // Sends the password frame of what was typed when OK is pressed; none: OK sends nothing.
    void setSender(std::function<void(const QString& password)> send) { send_ = std::move(send); }

    QLabel* Label1;
    QLineEdit* EditPass;
    QPushButton* BitBtnOK;

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void retranslate();
    void FormShow();
    void BitBtnOKClick();

    std::function<void(const QString& password)> send_;
};

}  // namespace trq::app::window
