#include "app/window/QtDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "translations/English.h"

namespace trq::app::window {

namespace {
// The toolkit's captions, in the toolkit's language as its buttons are.
const char* const kErrorCaption = TRQ_ENGLISH_NOOP("Dialogs", "Error");
const char* const kConfirmCaption = TRQ_ENGLISH_NOOP("Dialogs", "Confirm");
const char* const kWarningCaption = TRQ_ENGLISH_NOOP("Dialogs", "Warning");

QString caption(const char* source) { return QCoreApplication::translate("Dialogs", source); }
}  // namespace

void QtDialogs::showError(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, caption(kErrorCaption), text, QMessageBox::Ok);
}

void QtDialogs::showWarning(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, caption(kWarningCaption), text, QMessageBox::Ok);
}

bool QtDialogs::confirm(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, caption(kConfirmCaption), question,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

std::optional<QString> QtDialogs::chooseFile(QWidget* parent, FileDialog& dialog) {
    // A fresh dialog each time: one created while the main window is disabled stays usable.
    QFileDialog files(parent);
    const bool saving = dialog.kind == FileDialog::Kind::Save;
    files.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts the name of a file that does not exist; the type check reports it.
    files.setFileMode(QFileDialog::AnyFile);
    files.setOption(QFileDialog::DontConfirmOverwrite, !dialog.confirmOverwrite);
    files.setNameFilters(dialog.filters);
    if (!dialog.lastFilter.isEmpty()) files.selectNameFilter(dialog.lastFilter);
    files.setDefaultSuffix(dialog.defaultSuffix);
    if (!dialog.lastName.isEmpty()) files.selectFile(dialog.lastName);
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) return std::nullopt;
    dialog.lastName = files.selectedFiles().constFirst();
    dialog.lastFilter = files.selectedNameFilter();
    return dialog.lastName;
}

int QtDialogs::runModal(QDialog& dialog) { return dialog.exec(); }

}  // namespace trq::app::window
