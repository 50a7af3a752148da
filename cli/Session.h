#pragma once

#include <QCommandLineParser>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "cli/ConsoleUi.h"
#include "cli/ExitCodes.h"
#include "cli/Interrupts.h"
#include "cli/JsonOutput.h"
#include "cli/Platform.h"
#include "cli/WriteGuardLink.h"
#include "connection/Session.h"
#include "device/Clock.h"
#include "device/PortLink.h"
#include "settings/SettingsStore.h"
#include "transfer/EventLog.h"
#include "transfer/StateFlags.h"

namespace trq::cli {

// One connection to the device, as the programmer's window holds it, on the link and the
// clock of `platform`.
class Session {
  public:
    using Step = connection::Connection::Step;

    // `filePassword`: the password of --password-file, read before the port is opened; without
    // one each login asks on the terminal.
    Session(const Platform& platform, const QCommandLineParser& options, int waitSeconds,
            std::optional<QString> filePassword);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const Platform& platform() const { return platform_; }
    bool traceFailed() const { return traceFailed_; }
    settings::SettingsStore& settings() { return settings_; }
    const transfer::EventLogLines& log() const { return log_; }
    transfer::StateFlags& flags() { return flags_; }
    connection::Connection& connection() { return session_.connection(); }
    ConsoleUi& ui() { return ui_; }
    device::Clock& clock() { return session_.clock(); }
    const WriteGuardLink& guard() const { return *guard_; }
    DeviceName deviceName() const { return {port_->portPath(), port_->serialNumber()}; }
    device::DeviceIdentity deviceIdentity(const QDateTime& readAt) const {
        return session_.deviceIdentity(readAt);
    }

    // Opens, identifies and logs in, trying again as the timer would while --wait allows.
    int connect();

    // ConnFail's message, or why the login could not be sent.
    int linkLost();

    // Runs the next tick: a transfer when one is requested, else a status poll.
    Step tick();

    // Writes the settings to the device. The write is not cut short by a first interrupt
    // (Ctrl-C, SIGTERM, SIGHUP): it goes on to its end, and the process then ends as the
    // signal would have ended it. A second one stops it at once.
    int write();

    // Told the outcome of a write that an interrupt then ends, as the process ends.
    void setInterruptedEnd(std::function<void(int exitCode)> told);

  private:
    [[noreturn]] void endInterrupted(InterruptScope& interrupts, int exitCode);

    // The file of --trace, or nullptr without one or when it cannot be written.
    QIODevice* openTrace(const QCommandLineParser& options);

    int severalDevices();

    int notConnected();

    const Platform& platform_;
    std::unique_ptr<device::PortLink> port_;
    std::unique_ptr<QFile> traceFile_;
    bool traceFailed_ = false;
    std::optional<WriteGuardLink> guard_;
    std::optional<QString> filePassword_;
    transfer::StateFlags flags_;
    settings::SettingsStore settings_;
    transfer::EventLogLines log_;
    ConsoleUi ui_;
    connection::Session session_;
    qint64 waitMs_;
    std::function<void(int)> interruptedEnd_;
};

// The session of an online command, once its options are found sound.
int withSession(const Platform& platform, const QCommandLineParser& options,
                const std::function<int(Session&)>& command);

// A read or a write in its session, with its summary on stdout for --json.
// `start` is its object when it reaches no device, so that every key is there.
int runTransfer(const Platform& platform, const TransferSummary& start,
                const QCommandLineParser& options,
                const std::function<int(Session&, TransferSummary&)>& body);

// Reads the whole configuration from the device into the session's settings.
int readDevice(Session& session);

// Puts a block of a read where a memory image keeps it.
void takeIntoImage(QByteArray& image, const transfer::BlockFrame& frame);

// Reads the whole configuration, and makes sure it is whole: a setting that the device did not
// send would be printed, or written back, as its start value. `blocks` counts the good frames;
// `image`, when given, takes every block.
int readEveryBlock(Session& session, int* blocks, QByteArray* image = nullptr);

}  // namespace trq::cli
