#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/window/Dialogs.h"
#include "app/window/PasswordDialog.h"

namespace trq::bench {

// The boxes of a window that a benchmark drives: the password dialog is answered with
// `password`; every other box is kept as a failure (a question is answered No).
class LoginDialogs final : public app::window::Dialogs {
  public:
    explicit LoginDialogs(QString password) : password_(std::move(password)) {}

    QStringList failures;

    void showError(QWidget*, const QString& text) override { failures.append(text); }
    void showWarning(QWidget*, const QString& text) override { failures.append(text); }
    bool confirm(QWidget*, const QString& question) override {
        failures.append(question);
        return false;
    }
    std::optional<QString> chooseFile(QWidget*, app::window::FileDialog&) override {
        return std::nullopt;
    }
    int runModal(QDialog& dialog) override {
        auto& form2 = dynamic_cast<app::window::TForm2&>(dialog);
        form2.EditPass->setText(password_);
        form2.BitBtnOK->click();
        return dialog.result();
    }

  private:
    QString password_;
};

}  // namespace trq::bench
