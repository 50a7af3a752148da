#include "sim/PtyServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "sim/model/DeviceModel.h"
#include "sim/model/WirePacing.h"

namespace trq::sim {

namespace {

using Nanos = WirePacing::Nanos;

constexpr qint64 kNanosPerMilli = 1'000'000;
constexpr int kReadChunk = 4096;
constexpr std::uint32_t kOpened = IN_OPEN;
constexpr std::uint32_t kClosed = IN_CLOSE_WRITE | IN_CLOSE_NOWRITE;
// Should the master report a hang-up after all (it does not while the slave is held open
// here), look again after this pause instead of spinning.
constexpr int kHangUpRetryMs = 10;

Nanos monotonicNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString systemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

}  // namespace

PtyServer::PtyServer(DeviceModel& device, Options options, SaveImage save)
    : device_(device), options_(std::move(options)), save_(std::move(save)) {}

PtyServer::~PtyServer() {
    closeLine();
    if (signals_ >= 0) ::close(signals_);
    if (watch_ >= 0) ::close(watch_);
    if (linkGuard_ >= 0) ::close(linkGuard_);
}

// A simulator killed outright (SIGKILL) cannot remove its link, so a small process of its own
// does it once the simulator is gone: it waits for the end of a pipe that only the simulator
// holds. Started before the terminal is opened, so that it holds no end of the terminal, which
// would keep the line up after the simulator's death.
void PtyServer::startLinkGuard() {
    int pipeEnds[2];
    if (options_.linkPath.isEmpty() || pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    const QByteArray link = QFile::encodeName(options_.linkPath);
    const pid_t guard = fork();
    if (guard == 0) {
        // Only calls that are safe after fork. Its own session, so that neither the
        // terminal's signals nor a kill of the simulator's process group reach it.
        setsid();
        signal(SIGINT, SIG_IGN);
        signal(SIGTERM, SIG_IGN);
        signal(SIGHUP, SIG_IGN);
        dup2(pipeEnds[0], STDIN_FILENO);
        close_range(STDIN_FILENO + 1, ~0U, 0);
        struct stat made {};
        ssize_t got = 0;
        while ((got = ::read(STDIN_FILENO, &made, sizeof made)) < 0 && errno == EINTR) {
        }
        for (char byte = 0;;) {
            const ssize_t more = ::read(STDIN_FILENO, &byte, 1);
            if (more == 0 || (more < 0 && errno != EINTR)) break;
        }
        // The link as the simulator made it, not one that a new simulator put there since.
        struct stat now {};
        if (got == sizeof made && lstat(link.constData(), &now) == 0 && now.st_dev == made.st_dev &&
            now.st_ino == made.st_ino) {
            ::unlink(link.constData());
        }
        _exit(0);
    }
    ::close(pipeEnds[0]);
    if (guard < 0) {
        ::close(pipeEnds[1]);
        return;
    }
    linkGuard_ = pipeEnds[1];
}

// Tells the guard which link to remove: the one just made.
void PtyServer::guardLink() {
    struct stat made {};
    if (linkGuard_ < 0 || lstat(QFile::encodeName(options_.linkPath).constData(), &made) != 0) {
        return;
    }
    [[maybe_unused]] const ssize_t sent = ::write(linkGuard_, &made, sizeof made);
}

bool PtyServer::open(QString* error) {
    startLinkGuard();
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        *error = systemError("cannot open a pseudo-terminal");
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(ptsname(master_));
    slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode{};
    if (slave_ < 0 || tcgetattr(slave_, &mode) != 0) {
        *error = systemError("cannot open the pseudo-terminal's slave");
        return false;
    }
    cfmakeraw(&mode);
    tcsetattr(slave_, TCSANOW, &mode);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

    // Opened after the slave, so that only other programs' opens and closes are seen.
    watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_ < 0 || inotify_add_watch(watch_, ptsname(master_), kOpened | kClosed) < 0) {
        warning_ = systemError("cannot watch the pseudo-terminal's slave") +
                   QStringLiteral("; a program that dies holding the port keeps others off it");
        if (watch_ >= 0) ::close(watch_);
        watch_ = -1;
    }

    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGHUP);
    sigprocmask(SIG_BLOCK, &stops, nullptr);
    signals_ = signalfd(-1, &stops, SFD_CLOEXEC);
    if (signals_ < 0) {
        *error = systemError("cannot wait for signals");
        return false;
    }

    if (!options_.linkPath.isEmpty()) {
        const QByteArray link = QFile::encodeName(options_.linkPath);
        struct stat existing {};
        if (lstat(link.constData(), &existing) == 0 && !S_ISLNK(existing.st_mode)) {
            *error = QStringLiteral("%1 exists and is not a symbolic link: not replaced")
                         .arg(options_.linkPath);
            return false;
        }
        // A new link beside the old one, renamed over it: a program never finds none.
        const QByteArray fresh = link + ".new" + QByteArray::number(getpid());
        ::unlink(fresh.constData());
        if (symlink(ptsname(master_), fresh.constData()) != 0 ||
            rename(fresh.constData(), link.constData()) != 0) {
            *error = systemError("cannot make the link");
            ::unlink(fresh.constData());
            return false;
        }
        linked_ = true;
        guardLink();
    }
    return true;
}

// Counts the opens and closes since the last look; true when there were any. `lastClosed` is
// set when a close left no program on the slave, whatever opened after it.
bool PtyServer::takeOpensAndCloses(bool* lastClosed) {
    alignas(inotify_event) char events[kReadChunk];
    bool changed = false;
    ssize_t got = 0;
    while ((got = ::read(watch_, events, sizeof events)) > 0) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->mask & kOpened) ++clients_;
            if (event->mask & kClosed) {
                clients_ = std::max(clients_ - 1, 0);
                *lastClosed = *lastClosed || clients_ == 0;
            }
            changed = changed || (event->mask & (kOpened | kClosed)) != 0;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return changed;
}

bool PtyServer::followClients() {
    bool lastClosed = false;
    if (!takeOpensAndCloses(&lastClosed) || clients_ > 0) return lastClosed;
    ioctl(slave_, TIOCNXCL);
    // A program that opened the slave just now may have taken its hold before the line above:
    // its open is counted by then, and the hold is given back.
    takeOpensAndCloses(&lastClosed);
    if (clients_ > 0) ioctl(slave_, TIOCEXCL);
    return lastClosed;
}

void PtyServer::closeLine() {
    if (linked_ && QFileInfo(options_.linkPath).symLinkTarget() == slavePath_) {
        ::unlink(QFile::encodeName(options_.linkPath).constData());
    }
    linked_ = false;
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
    slave_ = master_ = -1;
}

PtyServer::End PtyServer::serve(QString* error) {
    // The paced waits are a millisecond or two and end when a frame is due: the default slack
    // of 50 us wakes them up to 150 us late, in every exchange. 1 ns is the least (0 restores
    // the default).
    prctl(PR_SET_TIMERSLACK, 1UL);
    WirePacing toDevice(options_.baud);
    WirePacing fromDevice(options_.baud);
    QByteArray unwritten;  // due, but the terminal would not take it yet
    quint64 savedRevision = device_.imageRevision();
    char chunk[kReadChunk];

    for (;;) {
        const Nanos now = monotonicNow();
        // The device answers when the frame arrived, not when this loop woke up to hand it on,
        // or every exchange of a transfer would be late by the wake-up.
        if (const auto arrived = toDevice.takeDue(now)) {
            device_.receive(arrived->bytes, arrived->due / kNanosPerMilli);
            fromDevice.push(device_.takeOutput(), arrived->due);
        }
        device_.advance(now / kNanosPerMilli);
        fromDevice.push(device_.takeOutput(), now);
        if (const auto leaving = fromDevice.takeDue(now)) unwritten.append(leaving->bytes);
        while (!unwritten.isEmpty()) {
            const ssize_t sent = ::write(master_, unwritten.constData(), unwritten.size());
            if (sent <= 0) break;
            unwritten.remove(0, sent);
        }
        if (device_.imageRevision() != savedRevision && !device_.writing()) {
            save_();
            savedRevision = device_.imageRevision();
        }
        if (device_.hungUp() && fromDevice.idle() && unwritten.isEmpty()) {
            save_();
            closeLine();
            return End::HungUp;
        }

        std::optional<Nanos> wake = toDevice.nextDue();
        const auto consider = [&wake](std::optional<Nanos> t) {
            if (t && (!wake || *t < *wake)) wake = t;
        };
        consider(fromDevice.nextDue());
        if (const auto due = device_.nextDueMs()) consider(*due * kNanosPerMilli);
        timespec timeout{};
        const bool bounded = wake.has_value();
        if (bounded) {
            const Nanos wait = std::max<Nanos>(*wake - monotonicNow(), 0);
            timeout.tv_sec = wait / 1'000'000'000;
            timeout.tv_nsec = wait % 1'000'000'000;
        }
        pollfd watched[3] = {
            {master_, static_cast<short>(POLLIN | (unwritten.isEmpty() ? 0 : POLLOUT)), 0},
            {signals_, POLLIN, 0},
            {watch_, POLLIN, 0}};  // ignored while it is -1
        if (ppoll(watched, 3, bounded ? &timeout : nullptr, nullptr) < 0 && errno != EINTR) {
            *error = systemError("cannot wait for the line");
            save_();
            return End::Failed;
        }
        if (watched[1].revents & POLLIN) {
            save_();
            return End::Signal;
        }
        if ((watched[2].revents & POLLIN) && followClients()) {
            // What the device owed a program that has gone must not pass for the answer to
            // the next program's request: the bytes on their way both ways and those the
            // terminal still holds go.
            toDevice = WirePacing(options_.baud);
            fromDevice = WirePacing(options_.baud);
            unwritten.clear();
            device_.dropHostTraffic();
            tcflush(slave_, TCIFLUSH);
            QByteArray unread;
            for (ssize_t got = 0; (got = ::read(master_, chunk, sizeof chunk)) > 0;) {
                unread.append(chunk, got);
            }
            // A program may have opened the port since the close was seen and sent its first
            // bytes: its open is counted by the time they were read, and they count.
            followClients();
            if (clients_ > 0) toDevice.push(unread, monotonicNow());
        }
        if (watched[0].revents & POLLIN) {
            const ssize_t got = ::read(master_, chunk, sizeof chunk);
            if (got > 0) toDevice.push(QByteArrayView(chunk, got), monotonicNow());
        } else if (watched[0].revents & POLLHUP) {
            usleep(kHangUpRetryMs * 1000);
        }
    }
}

}  // namespace trq::sim
