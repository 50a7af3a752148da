#pragma once

#include <QByteArray>

namespace trq::sim {

// What the simulated device does wrong, for tests and demos. Counts of 0 switch a fault off.
struct Faults {
    bool silent = false;                // reads everything, answers nothing
    QByteArray modelName = "TRQ61-7N";  // the first 8 bytes of the identification answer
    bool refusePassword = false;        // every login is answered with NAK
    bool refuseWrite = false;           // the write command is answered with NAK
    bool noStatus = false;              // the status poll gets no answer
    int badEchoEvery = 0;      // every Nth block frame of a write: a wrong echo, not stored
    int hangupAfter = 0;       // the line drops after N blocks of a transfer
    int silentAfter = 0;       // after N blocks of a transfer it answers nothing, the line up
    int shortFrameEvery = 0;   // every Nth block of a read first goes out one byte short
    int longFrameEvery = 0;    // every Nth block of a read first goes out one byte long
    bool endlessRead = false;  // a read starts over at address 0 instead of sending its last block
};

}  // namespace trq::sim
