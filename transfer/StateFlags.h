#pragma once

#include <QtGlobal>

namespace trq::transfer {

enum ConnectionState : quint8 {
    kClosed = 0,       // link closed
    kIdentifying = 1,  // link open, device being identified
    kLoggingIn = 2,    // password dialog and its answer
    kConnected = 3,
};

// The flags shared by the window, the connection and the transfers.
struct StateFlags {
    quint8 connectionState = kClosed;
    quint8 languageIndex = 0;  // 0 Slovak, 1 Czech, 2 English: the "Jazyk" menu sets it
    quint8 readRequest = 0;
    quint8 writeRequest = 0;
    quint8 saved = 1;  // 0: configuration read from the device and not yet saved
};

}  // namespace trq::transfer
