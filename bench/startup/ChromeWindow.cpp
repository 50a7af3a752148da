// The second reference of bench_startup: the programmer's chrome with no settings in it, started
// the same way as the programmer. Its 1157 x 832 main window in the programmer's font, the
// three menus, the page control with its four tabs, labels in the 11, 12 and 13 pixel fonts,
// plain and bold, and one line edit: what any window of the programmer costs to show.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

#include "app/window/Look.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Programátor TRQ61-7N v1.1"));
    window.setFont(trq::app::window::look::windowFont(window.font()));
    window.resize(1157, 832);

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("Súbor"));
    for (const char* item : {"Nový", "Otvoriť", "Uložiť nastavenia", "Uložiť denník", "Koniec"})
        file->addAction(QString::fromUtf8(item));
    QMenu* data = window.menuBar()->addMenu(QStringLiteral("Dáta"));
    data->addAction(QStringLiteral("Načítať"));
    data->addAction(QStringLiteral("Odoslať"));
    data->setEnabled(false);
    window.menuBar()->addMenu(QStringLiteral("Jazyk"))->addAction(QStringLiteral("Slovensky"));

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* password = new QLineEdit(client);
    password->setGeometry(504, 4, 113, 21);
    password->setEchoMode(QLineEdit::Password);
    password->setText(QStringLiteral("7395"));

    auto* pages = new QTabWidget(client);
    pages->setGeometry(2, 30, 1135, 740);
    pages->setFont(trq::app::window::look::pixelFont(window.font(), 11, true));
    QWidget* first = nullptr;
    for (const char* caption :
         {" Tel. čísla a oprávnenia ", "Vstupy a výstupy", " Denník ", " Diagnostika "}) {
        auto* page = new QWidget;
        pages->addTab(page, QString::fromUtf8(caption));
        if (first == nullptr) first = page;
    }
    int top = 8;
    for (const int pixels : {11, 12, 13}) {
        for (const bool bold : {false, true}) {
            auto* label = new QLabel(QStringLiteral("Vstupy - volania a SMS"), first);
            label->setFont(trq::app::window::look::pixelFont(window.font(), pixels, bold));
            label->move(8, top);
            top += 20;
        }
    }
    window.show();
    return application.exec();
}
