#pragma once

#include "app/window/BareDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace trq::device {
class UsbSerial;
}

namespace trq::app::window {

// The password dialog: the connection shows it modally once the device has identified itself,
// and the dialog itself sends the password frame when OK is pressed.
class TForm2 final : public BareDialog {
    Q_OBJECT

  public:
    explicit TForm2(QWidget* mainWindow);

    // The link the password frame goes out on; none: OK sends nothing.
    void setLink(device::UsbSerial* link) { link_ = link; }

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

    device::UsbSerial* link_ = nullptr;
};

}  // namespace trq::app::window
