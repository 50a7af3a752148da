#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "ScriptedDialogs.h"
#include "app/editor/ColumnHeader.h"
#include "app/window/DiagnosticsTab.h"
#include "app/window/MainWindow.h"
#include "app/window/PasswordDialog.h"
#include "app/window/ProgressWindow.h"

namespace trq::app::window {
namespace {

// A dark desktop theme: light text on dark windows.
QPalette darkPalette() {
    QPalette dark;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(0x35, 0x35, 0x35)},
                                       {QPalette::WindowText, Qt::white},
                                       {QPalette::Base, QColor(0x2A, 0x2A, 0x2A)},
                                       {QPalette::Text, Qt::white},
                                       {QPalette::Button, QColor(0x35, 0x35, 0x35)},
                                       {QPalette::ButtonText, Qt::white}}) {
        dark.setColor(role, colour);
    }
    return dark;
}

double luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The contrast ratio of two colours, 1 to 21; 4.5 reads well.
double contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// What lies behind `widget`: the background of the nearest widget that fills its own.
QColor backgroundBehind(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow()) return w->palette().color(QPalette::Window);
    }
    return {};
}

class DarkPalette : public ::testing::Test {
  protected:
    DarkPalette() : saved_(QApplication::palette()) { QApplication::setPalette(darkPalette()); }
    ~DarkPalette() override { QApplication::setPalette(saved_); }

  private:
    QPalette saved_;
};

// Every caption of the window, of the password dialog and of the progress window reads on what
// lies behind it, though the desktop's palette is dark and the panels keep their colours.
TEST_F(DarkPalette, EveryCaptionReadsOnItsBackground) {
    ScriptedDialogs dialogs;
    TForm1 form(dialogs);
    // Each page is made when it is first shown.
    for (int page = 0; page < form.PageControl1->count(); ++page)
        form.PageControl1->setCurrentIndex(page);
    int captions = 0;
    for (const QWidget* window :
         {static_cast<QWidget*>(&form), static_cast<QWidget*>(&form.passwordDialog()),
          static_cast<QWidget*>(form.Form3)}) {
        std::vector<std::pair<const QWidget*, QString>> texts;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) texts.emplace_back(label, label->text());
        }
        for (const QGroupBox* box : window->findChildren<QGroupBox*>())
            texts.emplace_back(box, box->title());
        for (const editor::ColumnHeader* header : window->findChildren<editor::ColumnHeader*>()) {
            for (const QString& caption : header->captions()) texts.emplace_back(header, caption);
        }
        for (const auto& [widget, text] : texts) {
            ++captions;
            const QColor ink = widget->palette().color(QPalette::Active, QPalette::WindowText);
            EXPECT_GE(contrast(ink, backgroundBehind(widget)), 4.5)
                << text.toStdString() << " in "
                << widget->parentWidget()->objectName().toStdString();
        }
    }
    EXPECT_GT(captions, 100);
}

// The SIM state in its green (or red) and the other fields of the diagnostics read on their
// ground, which stays white as the panels keep their colours.
TEST_F(DarkPalette, TheDiagnosticsFieldsReadOnTheirGround) {
    ScriptedDialogs dialogs;
    TForm1 form(dialogs);
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    std::array<quint8, device::kFrameLength> frame{0x25, 0x03, 0x14, 0x09, 0x05,
                                                   0x07, 0,    70,   0x20, 0};
    form.Show_Diag(frame);
    const DiagnosticsTab& tab = form.diagnostics();
    ASSERT_EQ(tab.EditSIM->text(), "OK");
    for (const QLineEdit* field : {tab.EditSIM, tab.EditVoltage, tab.EditDatetime}) {
        const QPalette& colours = field->palette();
        EXPECT_GE(contrast(colours.color(QPalette::Active, QPalette::Text),
                           colours.color(QPalette::Active, QPalette::Base)),
                  4.5)
            << field->objectName().toStdString();
    }
}

}  // namespace
}  // namespace trq::app::window
