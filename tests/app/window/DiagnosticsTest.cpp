/*
 * Feeds hand-written status frames to the main window and checks what its diagnostics page makes
 * of them: texts, the signal gauge, colours and lamps. The tests share a fixture that hands a
 * frame to the form and reads the result from the tab's own widgets. Bytes 0 to 5 of a frame carry
 * the date and time from year down to second, byte 6 the inputs and outputs as bits, 7 the
 * voltage, 8 the signal and 9 the SIM state. Date, time and signal hold two decimal digits to a
 * byte, and bytes that a frame leaves out are zero.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "ScriptedDialogs.h"
#include "app/window/DiagnosticsTab.h"
#include "app/window/Gauge.h"
#include "app/window/Lamp.h"
#include "app/window/MainWindow.h"

namespace trq::app::window {
namespace {

using Frame = std::array<quint8, 16>;

// A frame of 14.03.2025 09:05:07, every input open, both outputs off, 12,0 V, signal 13, SIM OK.
Frame quietFrame() { return {0x25, 0x03, 0x14, 0x09, 0x05, 0x07, 0x00, 70, 0x13, 0}; }

class DiagnosticsTest : public ::testing::Test {
  protected:
    DiagnosticsTab& tab() { return form.diagnostics(); }
    QColor simColour() { return tab().EditSIM->palette().color(QPalette::Text); }
    void show(const Frame& frame) { form.Show_Diag(frame); }

    // Declared before the form, which is built with it, so that the form is destroyed first and
    // does not outlive its dialogs.
    ScriptedDialogs dialogs;
    TForm1 form{dialogs};
};

TEST_F(DiagnosticsTest, PanelAndGroupBoxes) {
    // A page is made when it is first shown, so it has to be current before its boxes and labels
    // can be looked up.
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    QStringList titles;
    for (const QGroupBox* box : form.TabSheet4->findChildren<QGroupBox*>()) {
        titles.append(box->title());
        EXPECT_EQ(box->palette().color(QPalette::Window), QColor(0xED, 0xF1, 0x9A));
        EXPECT_EQ(box->parentWidget()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    }
    // The comparison depends on order: findChildren follows the order of the child lists, so
    // adding the boxes in another order fails here, as does a lost space in a title.
    EXPECT_EQ(titles, QStringList({QStringLiteral(" LTE "), QStringLiteral(" Napájanie "),
                                   QStringLiteral("Systémový dátum a čas"),
                                   QStringLiteral(" Vstupy / výstupy ")}));
    QStringList captions;
    for (const QLabel* label : form.TabSheet4->findChildren<QLabel*>())
        captions.append(label->text());
    for (const char* caption : {"SIM", "Signál", "V", "Rozopnutý", "Zopnutý", "Vypnutý", "Zapnutý",
                                "Vstup 1", "Vstup 5", "Výstup 1", "Výstup 2"}) {
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
    }
    for (QLineEdit* field : {tab().EditSIM, tab().EditVoltage, tab().EditDatetime}) {
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_EQ(field->text(), QString());
    }
    EXPECT_EQ(tab().CGaugeSignal->maximum(), 25);
    EXPECT_EQ(tab().CGaugeSignal->progress(), 0);
    EXPECT_EQ(tab().CGaugeSignal->foreColor(), QColor(0xB9, 0xD1, 0xEA));
}

TEST_F(DiagnosticsTest, LampsAreNamedAndOnlyTheGreyOnesShowAtStart) {
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    const struct {
        const char* grey;
        const char* lit;
        QColor colour;
    } places[] = {
        {"INNR", "INR", QColor(0, 128, 0)},
        {"INNZ", "INZ", QColor(255, 0, 0)},
        {"OUTNV", "OUTV", QColor(0, 128, 0)},
        {"OUTNZ", "OUTZ", QColor(255, 0, 0)},
    };
    for (const auto& place : places) {
        // Inputs have five lamps of a kind and outputs two. The object name is prefix and number,
        // so INNR3 is the grey lamp that belongs to INR3.
        const int count = QByteArray(place.grey).startsWith("IN") ? 5 : 2;
        for (int n = 1; n <= count; ++n) {
            const auto* grey = form.findChild<Lamp*>(QStringLiteral("%1%2").arg(place.grey).arg(n));
            const auto* lit = form.findChild<Lamp*>(QStringLiteral("%1%2").arg(place.lit).arg(n));
            ASSERT_TRUE(grey && lit) << place.lit << n;
            EXPECT_EQ(grey->geometry(), lit->geometry());
            EXPECT_EQ(grey->size(), QSize(9, 9));
            EXPECT_EQ(grey->colour(), QColor(128, 128, 128));
            EXPECT_EQ(lit->colour(), place.colour);
            // isHidden tells whether the lamp itself was hidden; isVisible would be false for all
            // of them, as the form is not shown in this test.
            EXPECT_FALSE(grey->isHidden());
            EXPECT_TRUE(lit->isHidden());
            // Drawn above its grey lamp.
            const QObjectList& siblings = lit->parent()->children();
            // Qt paints later children over earlier ones, so a lit lamp covers its grey one as
            // soon as it is shown and the grey one need not be hidden.
            EXPECT_GT(siblings.indexOf(lit), siblings.indexOf(grey));
        }
    }
}

// The voltage is the byte plus 50 in tenths of a volt: 70 gives 12,0, 11 gives 6,1 and 255 gives
// 30,5, while 10 and 0 show USB. The signal 0x13 reads as 13, and 0x30 is cut to the gauge's
// maximum of 25; 5 is red, 6 and 12 yellow, 13 and 25 green. Year 0x70 gives 1970, but 0x69 and
// 0x71 give 2069 and 2071. A nibble above 9 runs on past the digit characters, so month 0x1A shows
// as "1:" and day 0x0F as "0?".
TEST_F(DiagnosticsTest, StatusFramesAreShown) {
    const struct {
        const char* what;
        Frame frame;
        QString dateTime, voltage;
        int signal;
        QColor signalColour;
        QString sim;
        QColor simColour;
    } cases[] = {
        {"example", quietFrame(), "14.03.2025   09:05:07", "12,0", 13, QColor(0, 128, 0), "OK",
         QColor(0, 128, 0)},
        {"1970",
         {0x70, 0x01, 0x01, 0x00, 0x00, 0x00, 0, 11, 0x05, 1},
         "01.01.1970   00:00:00",
         "6,1",
         5,
         QColor(255, 0, 0),
         "NO SIM",
         QColor(255, 0, 0)},
        {"2069",
         {0x69, 0x12, 0x31, 0x23, 0x59, 0x59, 0, 10, 0x06, 2},
         "31.12.2069   23:59:59",
         "USB",
         6,
         QColor(255, 255, 0),
         "NO LTE SIM",
         QColor(255, 0, 0)},
        {"nibbles above 9",
         {0x71, 0x1A, 0x0F, 0, 0, 0, 0, 0, 0x12, 3},
         "0?.1:.2071   00:00:00",
         "USB",
         12,
         QColor(255, 255, 0),
         "PIN",
         QColor(255, 0, 0)},
        {"signal limited",
         {0x25, 1, 1, 0, 0, 0, 0, 255, 0x30, 0},
         "01.01.2025   00:00:00",
         "30,5",
         25,
         QColor(0, 128, 0),
         "OK",
         QColor(0, 128, 0)},
    };
    for (const auto& c : cases) {
        // The cases go to the same form one after another, so a frame also has to replace what the
        // one before it left, such as a red SIM text.
        show(c.frame);
        EXPECT_EQ(tab().EditDatetime->text(), c.dateTime) << c.what;
        EXPECT_EQ(tab().EditVoltage->text(), c.voltage) << c.what;
        EXPECT_EQ(tab().CGaugeSignal->progress(), c.signal) << c.what;
        EXPECT_EQ(tab().CGaugeSignal->foreColor(), c.signalColour) << c.what;
        EXPECT_EQ(tab().EditSIM->text(), c.sim) << c.what;
        EXPECT_EQ(simColour(), c.simColour) << c.what;
    }
}

TEST_F(DiagnosticsTest, UnknownSimStateKeepsTheTextAndTurnsItRed) {
    show(quietFrame());
    Frame frame = quietFrame();
    // States 0 to 3 have texts of their own and 4 has none. The first frame is needed to put the
    // OK there that must stay.
    frame[9] = 4;
    show(frame);
    EXPECT_EQ(tab().EditSIM->text(), "OK");
    EXPECT_EQ(simColour(), QColor(255, 0, 0));
}

TEST_F(DiagnosticsTest, ExactlyOneLampOfEachRowIsLit) {
    // The last pattern sets just bit 0, which belongs to no lamp, so it has to look like all
    // inputs open and both outputs off.
    for (const quint8 states : {0b10100100, 0b01011010, 0b11111111, 0b00000001}) {
        Frame frame = quietFrame();
        frame[6] = states;
        show(frame);
        for (int n = 1; n <= 5; ++n) {
            // Input 1 is the top bit and input 5 is bit 3, so 0b10100100 closes inputs 1 and 3.
            const bool closed = states & (1 << (8 - n));
            EXPECT_EQ(tab().INZ[n - 1]->isHidden(), !closed) << int(states) << " input " << n;
            EXPECT_EQ(tab().INR[n - 1]->isHidden(), closed) << int(states) << " input " << n;
        }
        for (int k = 1; k <= 2; ++k) {
            // Output 1 is bit 2 and output 2 is bit 1, so 0b10100100 switches output 1 on and
            // leaves output 2 off.
            const bool on = states & (1 << (3 - k));
            EXPECT_EQ(tab().OUTZ[k - 1]->isHidden(), !on) << int(states) << " output " << k;
            EXPECT_EQ(tab().OUTV[k - 1]->isHidden(), on) << int(states) << " output " << k;
        }
    }
}

TEST_F(DiagnosticsTest, ClearingKeepsTheColours) {
    Frame frame = quietFrame();
    frame[6] = 0b10100100;
    // Signal 6 turns the gauge yellow, which is not its start colour, so yellow after clearing
    // shows that the colour was kept and not reset.
    frame[8] = 0x06;
    frame[9] = 1;
    show(frame);
    form.clearDiagnostics();
    EXPECT_EQ(tab().EditSIM->text(), QString());
    EXPECT_EQ(tab().EditVoltage->text(), QString());
    EXPECT_EQ(tab().EditDatetime->text(), QString());
    EXPECT_EQ(tab().CGaugeSignal->progress(), 0);
    EXPECT_EQ(tab().CGaugeSignal->foreColor(), QColor(255, 255, 0));
    EXPECT_EQ(simColour(), QColor(255, 0, 0));
    for (int n = 0; n < 5; ++n) {
        // Cleared differs from a frame whose byte 6 is zero: that one lights the lamps for open
        // and off, while here both lit lamps of a place are hidden and the grey ones remain.
        EXPECT_TRUE(tab().INZ[n]->isHidden() && tab().INR[n]->isHidden());
        EXPECT_FALSE(tab().INNZ[n]->isHidden() || tab().INNR[n]->isHidden());
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(tab().OUTZ[k]->isHidden() && tab().OUTV[k]->isHidden());
        EXPECT_FALSE(tab().OUTNZ[k]->isHidden() || tab().OUTNV[k]->isHidden());
    }
}

}  // namespace
}  // namespace trq::app::window
