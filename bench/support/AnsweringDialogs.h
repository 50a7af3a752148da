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
// `password`, every file dialog chooses `path` (none when it is empty), any other dialog is
// rejected, and every box is kept as a failure (a question is answered No).
class AnsweringDialogs final : public app::window::Dialogs {
  public:
    explicit AnsweringDialogs(QString password, QString path = {})
        : password_(std::move(password)), path_(std::move(path)) {}

    QStringList failures;

    void showError(QWidget*, const QString& text) override { failures.append(text); }
    void showWarning(QWidget*, const QString& text) override { failures.append(text); }
    bool confirm(QWidget*, const QString& question) override {
        failures.append(question);
        return false;
    }
    std::optional<QString> chooseFile(QWidget*, app::window::FileDialog& dialog) override {
        if (path_.isEmpty()) return std::nullopt;
        dialog.lastName = path_;
        return path_;
    }
    int runModal(QDialog& dialog) override {
        auto* form2 = dynamic_cast<app::window::TForm2*>(&dialog);
        if (form2 == nullptr) return QDialog::Rejected;
        form2->EditPass->setText(password_);
        form2->BitBtnOK->click();
        return dialog.result();
    }

  private:
    QString password_;
    QString path_;
};

}  // namespace trq::bench
