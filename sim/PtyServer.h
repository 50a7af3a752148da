#pragma once

#include <QString>
#include <functional>

namespace trq::sim {

class DeviceModel;

// Serves the simulated device on a pseudo-terminal until a signal comes or the device drops
// the line. The slave stays open here too, so a program may close its end and open it again.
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

    enum class End { Signal, HungUp, Failed };
    // Blocks until SIGINT, SIGTERM or SIGHUP, or the device's hang-up fault.
    End serve(QString* error);

  private:
    void closeLine();

    DeviceModel& device_;
    Options options_;
    SaveImage save_;
    QString slavePath_;
    int master_ = -1;
    int slave_ = -1;
    int signals_ = -1;
    bool linked_ = false;
};

}  // namespace trq::sim
