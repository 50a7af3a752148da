#include "app/window/PasswordDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "app/editor/FixedBackground.h"
#include "app/editor/PasswordAccessibility.h"
#include "app/editor/TextFieldInput.h"
#include "app/window/Look.h"
#include "device/Protocol.h"

namespace trq::app::window {

namespace {
constexpr QSize kClientSize(232, 80);
}

TForm2::TForm2(QWidget* mainWindow) : BareDialog(mainWindow, kClientSize) {
    setObjectName(QStringLiteral("Form2"));
    setFont(look::pixelFont(font(), look::kTitleFontPixels, true));
    editor::setFixedBackground(*this, QColor(look::kPasswordDialog));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(16, 10);

    EditPass = new QLineEdit(this);
    EditPass->setObjectName(QStringLiteral("EditPass"));
    EditPass->setGeometry(16, 38, 121, 24);
    // Typed as the access password is: what code page 1250 cannot hold is refused.
    new editor::TextFieldInput(EditPass, editor::AnyCharacter, device::kPasswordLength);
    editor::makePasswordField(*EditPass);
    EditPass->setFont(look::pixelFont(font(), look::kTitleFontPixels, false));
    // A screen reader reads the field as labelled by the caption above it.
    Label1->setBuddy(EditPass);

    BitBtnOK = new QPushButton(QStringLiteral("OK"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setGeometry(148, 36, 69, 28);
    BitBtnOK->setDefault(true);
    connect(BitBtnOK, &QPushButton::clicked, this, [this] {
        BitBtnOKClick();
        accept();
    });
    retranslate();
}

void TForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    BareDialog::changeEvent(event);
}

void TForm2::retranslate() {
    const QString prompt = QCoreApplication::translate("PasswordDialog", "Zadajte heslo");
    Label1->setText(prompt);
    // Measuring the caption loads the dialog's font, which nothing else needs at the window's
    // start: a hidden dialog sizes it when shown.
    if (isVisible()) Label1->adjustSize();
    // The window has no title bar; a screen reader still names it.
    setAccessibleName(QCoreApplication::translate("PasswordDialog", "Prihlásenie k TRQ61-7N"));
    EditPass->setAccessibleName(prompt);
}

void TForm2::showEvent(QShowEvent* event) {
    // Sized and drawn before the dialog first paints; made at start, they cost the main window's
    // start some 6 M instructions (the caption's font and the style's icon).
    Label1->adjustSize();
    if (BitBtnOK->icon().isNull())
        BitBtnOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BareDialog::showEvent(event);
    FormShow();
}

void TForm2::FormShow() {
    EditPass->clear();
    EditPass->setFocus();
}

void TForm2::BitBtnOKClick() {
    if (send_) send_(EditPass->text());
}

}  // namespace trq::app::window
