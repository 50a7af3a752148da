#include <sys/prctl.h>

#include <exception>

#include "app/window/Application.h"
#include "app/window/MainWindow.h"
#include "app/window/QtDialogs.h"
#include "device/Clock.h"
#include "device/PortDiscovery.h"
#include "device/SerialPortLink.h"

int main(int argc, char* argv[]) {
    // The window holds the access password from start to end: no core dump may carry it, and
    // no other process of the user may read this one's memory.
    prctl(PR_SET_DUMPABLE, 0);
    trq::app::window::QtDialogs dialogs;
    trq::app::window::Application application(argc, argv, dialogs);
    try {
        // The main window comes first, with its creation handler; it then creates the password
        // dialog and the progress window, both hidden.
        trq::device::SystemPortSource ports;
        trq::device::SerialPortLink link(ports);
        trq::device::SystemClock clock;
        trq::app::window::TForm1 form1(dialogs);
        form1.attachDevice(link, clock);
        form1.show();
        application.exec();
    } catch (const std::exception& error) {
        application.showException(error.what());
    } catch (...) {
        application.showException("");
    }
    return 0;
}
