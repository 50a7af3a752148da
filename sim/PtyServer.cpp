#include "sim/PtyServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "sim/DeviceModel.h"
#include "sim/WirePacing.h"

namespace trq::sim {

namespace {

using Nanos = WirePacing::Nanos;

constexpr qint64 kNanosPerMilli = 1'000'000;
constexpr int kReadChunk = 4096;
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
}

bool PtyServer::open(QString* error) {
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
    }
    return true;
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
        pollfd watched[2] = {
            {master_, static_cast<short>(POLLIN | (unwritten.isEmpty() ? 0 : POLLOUT)), 0},
            {signals_, POLLIN, 0}};
        if (ppoll(watched, 2, bounded ? &timeout : nullptr, nullptr) < 0 && errno != EINTR) {
            *error = systemError("cannot wait for the line");
            save_();
            return End::Failed;
        }
        if (watched[1].revents & POLLIN) {
            save_();
            return End::Signal;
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
