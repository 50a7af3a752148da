// A program's exclusive hold on the simulator's port (TIOCEXCL) is a flag of the terminal, not of
// the program: the simulator must end it when the program is gone, however it ended. The flag
// keeps off only programs without CAP_SYS_ADMIN, so the programs here run as an ordinary user;
// under root (as in CI) they run as "nobody", and the slave is handed to that user.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <thread>

#include "support/SimProcess.h"

namespace trq::sim::testing {
namespace {

// Ample for the simulator to see a close; the test waits only as long as it takes.
constexpr auto kReleaseBound = std::chrono::seconds(10);
constexpr auto kReleaseLook = std::chrono::milliseconds(10);

struct User {
    uid_t uid;
    gid_t gid;
};

User ordinaryUser() {
    if (geteuid() != 0) return {getuid(), getgid()};
    const passwd* nobody = getpwnam("nobody");
    return nobody ? User{nobody->pw_uid, nobody->pw_gid} : User{65534, 65534};
}

// In a child: become the user, open the port. Only calls that are safe after fork.
int openAs(const User& user, const QByteArray& path) {
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0)) {
        return -1;
    }
    return ::open(path.constData(), O_RDWR | O_NOCTTY);
}

// A program that opens the port, takes it exclusively and holds it until it is killed.
class Holder {
  public:
    Holder(const User& user, const QByteArray& path) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            const int fd = openAs(user, path);
            const char result = fd >= 0 && ioctl(fd, TIOCEXCL) == 0 ? 'y' : 'n';
            if (::write(ready[1], &result, 1) != 1 || result != 'y') _exit(1);
            for (;;) pause();
        }
        ::close(ready[1]);
        char result = 'n';
        holding_ = pid_ > 0 && ::read(ready[0], &result, 1) == 1 && result == 'y';
        ::close(ready[0]);
    }
    ~Holder() { kill(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool holding() const { return holding_; }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    bool holding_ = false;
};

// 0 when another program of the user may open the port, else the error of its open.
int errorOfOpening(const User& user, const QByteArray& path) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = openAs(user, path);
        _exit(fd >= 0 ? 0 : errno == 0 ? 255 : errno);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

int errorOnceReleased(const User& user, const QByteArray& path) {
    const auto deadline = std::chrono::steady_clock::now() + kReleaseBound;
    int error = errorOfOpening(user, path);
    while (error == EBUSY && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kReleaseLook);
        error = errorOfOpening(user, path);
    }
    return error;
}

TEST(SimulatorPort, AProgramThatDiesHoldingThePortLeavesItFreeForTheNext) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SimProcess sim(dir);
    ASSERT_FALSE(sim.slavePath.isEmpty());
    const QByteArray slave = QFile::encodeName(sim.slavePath);
    const User user = ordinaryUser();
    if (geteuid() == 0) {
        ASSERT_EQ(chown(slave.constData(), user.uid, user.gid), 0);
    }

    // Twice: a released port can be held again, as exclusively as the first time.
    for (const char* holder : {"first holder", "second holder"}) {
        SCOPED_TRACE(holder);
        Holder holding(user, slave);
        ASSERT_TRUE(holding.holding());
        EXPECT_EQ(errorOfOpening(user, slave), EBUSY) << "a second program opened a held port";
        holding.kill();
        EXPECT_EQ(errorOnceReleased(user, slave), 0);
    }
}

}  // namespace
}  // namespace trq::sim::testing
