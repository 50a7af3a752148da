/*
 * Stands in for the device in tests that check outgoing data. Every call reports success and reads
 * deliver zero bytes, so code using the link meets no errors and no replies; a test inspects
 * writes and closes afterwards.
 */
#pragma once

#include <QByteArray>
#include <vector>

#include "device/PortLink.h"

namespace trq::app::window {

// A link that keeps what is written to it and counts closes; nothing ever arrives.
class RecordingLink final : public device::PortLink {
  public:
    std::vector<QByteArray> writes;
    int closes = 0;

    int openEx(const QByteArray&) override { return device::status::kOk; }
    int setBaudRate(quint32) override { return device::status::kOk; }
    int setDataCharacteristics(quint8, quint8, quint8) override { return device::status::kOk; }
    int setTimeouts(quint32, quint32) override { return device::status::kOk; }
    int purge(quint32) override { return device::status::kOk; }
    int write(const quint8* data, quint32 size, quint32* written) override {
        // The bytes are copied, so the record outlives the caller's buffer. Passing the size keeps
        // zero bytes, which a plain C string would end at.
        writes.emplace_back(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        *written = size;
        return device::status::kOk;
    }
    int read(quint8*, quint32, quint32* received) override {
        *received = 0;
        return device::status::kOk;
    }
    int getStatus(quint32* receiveQueue, quint32* transmitQueue, quint32* events) override {
        *receiveQueue = *transmitQueue = *events = 0;
        return device::status::kOk;
    }
    int close() override {
        ++closes;
        return device::status::kOk;
    }
    void waitForInput(quint32, int) override {}
};

}  // namespace trq::app::window
