#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QStringList>

namespace trq::e2e {

// trq61ctl on a pseudo-terminal of its own, as on an installer's console.
class TerminalRun {
  public:
    explicit TerminalRun(const QStringList& arguments);
    ~TerminalRun();
    TerminalRun(const TerminalRun&) = delete;
    TerminalRun& operator=(const TerminalRun&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Every byte the program has shown on the terminal.
    const QByteArray& screen() const { return screen_; }

    // Reads what the program shows until it holds `text`, within the process wait.
    bool waitFor(const QByteArray& text);
    void type(const QByteArray& keys);

    // The wait status once the program has ended, or -1 when it does not end.
    int waitForEnd();

    bool echoIsOn() const;

  private:
    // False when nothing came within the time.
    bool readScreen(int timeoutMs);

    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    QByteArray screen_;
};

}  // namespace trq::e2e
