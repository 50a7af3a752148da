// bench_ideal_client PORT PASSWORD_FILE FRAMES_FILE: the least a program must do for a whole read
// and a whole write, as the reference for trq61ctl's own. It logs in, reads the 513 blocks and
// writes the 239 frames of FRAMES_FILE (as `trq61ctl encode` gives them), and prints
//
//     read SECONDS
//     write SECONDS
//
// timed as the benchmark times trq61ctl from its trace: a read from its read command to its last
// acknowledgement, a write from its write command to its last echo. Each frame goes out whole,
// each wait is one blocking read of exactly the bytes due, each answer goes out at once; the
// pauses are the protocol's own (50 ms after the read command, 5 ms after each echo). No settings,
// no trace, no checks beyond the byte counts.
#include <fcntl.h>
#include <sys/prctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kFrame = 16;
constexpr int kBlockFrame = 18;
constexpr int kReadBlocks = 513;
constexpr long kReadPauseNs = 50'000'000;
constexpr long kEchoPauseNs = 5'000'000;

int port = -1;

[[noreturn]] void fail(const char* what) {
    std::perror(what);
    std::exit(1);
}

void send(const unsigned char* bytes, int size) {
    for (int sent = 0; sent < size;) {
        const ssize_t n = ::write(port, bytes + sent, size - sent);
        if (n <= 0) fail("write");
        sent += static_cast<int>(n);
    }
}

void sendCommand(unsigned char code) {
    std::array<unsigned char, kFrame> frame;
    frame.fill(code);
    send(frame.data(), kFrame);
}

void receive(unsigned char* bytes, int size) {
    for (int got = 0; got < size;) {
        const ssize_t n = ::read(port, bytes + got, size - got);
        if (n <= 0) fail("read");
        got += static_cast<int>(n);
    }
}

void pause(long nanoseconds) {
    const timespec wait{0, nanoseconds};
    nanosleep(&wait, nullptr);
}

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

std::string contents(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) fail(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PORT PASSWORD_FILE FRAMES_FILE\n", argv[0]);
        return 2;
    }
    std::string password = contents(argv[2]);
    password = password.substr(0, password.find('\n'));
    const std::string frames = contents(argv[3]);
    if (frames.empty() || frames.size() % kBlockFrame != 0) fail("frames file");

    // Sleeps of a few milliseconds, woken as close to their time as the system allows.
    prctl(PR_SET_TIMERSLACK, 1UL);
    port = ::open(argv[1], O_RDWR | O_NOCTTY);
    termios mode{};
    if (port < 0 || tcgetattr(port, &mode) != 0) fail(argv[1]);
    cfmakeraw(&mode);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    cfsetspeed(&mode, B115200);
    tcsetattr(port, TCSANOW, &mode);
    tcflush(port, TCIOFLUSH);

    std::array<unsigned char, kBlockFrame> in;
    sendCommand(0x05);
    receive(in.data(), kFrame);  // model name and firmware
    send(reinterpret_cast<const unsigned char*>(password.c_str()),
         static_cast<int>(password.size()) + 1);
    receive(in.data(), kFrame);
    if (in[0] != 0x06) fail("login refused");

    sendCommand(0x0F);
    const double readStart = now();
    pause(kReadPauseNs);
    for (int block = 0; block < kReadBlocks; ++block) {
        receive(in.data(), kBlockFrame);
        sendCommand(0x06);
    }
    const double readEnd = now();

    sendCommand(0x0E);
    const double writeStart = now();
    receive(in.data(), kFrame);
    if (in[0] != 0x06) fail("write refused");
    double lastEcho = writeStart;
    for (std::size_t at = 0; at < frames.size(); at += kBlockFrame) {
        send(reinterpret_cast<const unsigned char*>(frames.data() + at), kBlockFrame);
        receive(in.data(), kFrame);
        lastEcho = now();
        pause(kEchoPauseNs);
    }
    std::printf("read %.6f\nwrite %.6f\n", readEnd - readStart, lastEcho - writeStart);
    ::close(port);
    return 0;
}
