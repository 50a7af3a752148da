// The reference of bench_startup: a Qt program that shows an empty main window and nothing
// else, started the same way as the programmer.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.show();
    return application.exec();
}
