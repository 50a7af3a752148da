#pragma once

#include <QString>
#include <functional>

namespace trq::sim {

class DeviceModel;

// Serves the simulated device on a pseudo-terminal until a signal comes or the device drops
// the line. The slave stays open here too, so a program may close its end and open it again.
// A program's exclusive hold on the port (TIOCEXCL) belongs to the terminal, not to the
// program: it ends here when the last program that opened the slave has closed it, however
// that program ended. The link to the slave goes with the simulator, however it ends: a link
// left behind would name the terminal number that the system gives to the next program that
// asks for a terminal.
class PtyServer {
  public:
    struct Options {
        QString linkPath;  // made a symbolic link to the slave, if set
        quint32 baud = 0;  // paces both directions as this wire would; 0: no pacing
    };
    // Called whenever the image changed and no write is running, and once at the end.
    using SaveImage = std::function<void()>;

    PtyServer(DeviceModel& device, Options options, SaveImage save);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Opens the pseudo-terminal and the link; false with `error` set when that fails.
    bool open(QString* error);
    const QString& slavePath() const { return slavePath_; }
    // After open: why a hold cannot be ended when its program dies, or empty.
    const QString& warning() const { return warning_; }

    enum class End { Signal, HungUp, Failed };
    // Blocks until SIGINT, SIGTERM or SIGHUP, or the device's hang-up fault.
    End serve(QString* error);

  private:
    void startLinkGuard();
    void guardLink();
    void closeLine();
    bool takeOpensAndCloses(bool* lastClosed);
    // True when the last program that had the slave open has closed it.
    bool followClients();

    DeviceModel& device_;
    Options options_;
    SaveImage save_;
    QString slavePath_;
    int master_ = -1;
    int slave_ = -1;
    int signals_ = -1;
    int watch_ = -1;   // inotify on the slave: opens and closes by other programs
    int linkGuard_ = -1;  // the guard process learns the link here, and sees it close
    int clients_ = 0;  // programs that have the slave open
    bool linked_ = false;
    QString warning_;
};

}  // namespace trq::sim
