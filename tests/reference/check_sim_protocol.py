#!/usr/bin/env python3
"""Checks trq61-sim against the device protocol, as an independent client.

Starts the simulator on a memory image, opens its pseudo-terminal as the
programmer's link (raw, 115200 8N1) and goes through identification, a refused
and an accepted login, status polls, a full read, a full write and the login
with the written password; then stops the simulator and compares the saved
image with what was written. Every wait is bounded.
"""

import argparse
import errno
import os
import random
import select
import signal
import subprocess
import sys
import tempfile
import termios
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_offline  # noqa: E402
import trq61ref as ref  # noqa: E402

SIM_START_TIMEOUT_S = 10.0
SIM_STOP_TIMEOUT_S = 5.0
ANSWER_TIMEOUT_S = 2.0  # the programmer's longest wait for an answer is about 2 s
QUIET_PERIOD_S = 0.15  # after an answer, this long without a byte means it was whole
IMAGE_SAVE_TIMEOUT_S = 2.0
WRITE_TIMEOUT_S = 2.0
BYTE_GAP_S = 0.005  # a serial line may hand a frame over a byte at a time

IDENTIFICATION = 0x05
STATUS_POLL = ACK = 0x06
NAK = 0x15
WRITE_COMMAND = 0x0E
READ_COMMAND = 0x0F
FRAME_SIZE = 18
DEVICE_PASSWORD = "2468"
WRONG_PASSWORDS = ("0000", "")
WRITTEN_PASSWORD = "97531"


def command_frame(code):
    return bytes([code]) * 16


def clock_problem(data):
    """What is wrong with the BCD date and time in bytes 0 to 5, or None."""
    limits = ((0, 0, 99), (1, 1, 12), (2, 1, 31), (3, 0, 23), (4, 0, 59), (5, 0, 59))
    for index, low, high in limits:
        byte = data[index]
        if byte >> 4 > 9 or byte & 0x0F > 9 or not low <= ref.from_bcd(byte) <= high:
            return f"byte {index} is no BCD value from {low} to {high}"
    return None


def logged_by_the_device(record):
    """An event record the simulator may have added to its own log meanwhile."""
    return clock_problem(record) is None and record[15] < len(ref.EVENT_TEXTS)


class ProtocolError(Exception):
    pass


class Link:
    """The programmer's end of the pseudo-terminal."""

    def __init__(self, path):
        try:
            self.fd = os.open(path, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
        except OSError as error:
            raise ProtocolError(f"cannot open the terminal {path!r}: {error.strerror}") from None
        iflag, oflag, cflag, lflag, _, _, cc = termios.tcgetattr(self.fd)
        iflag &= ~(termios.IGNBRK | termios.BRKINT | termios.PARMRK | termios.ISTRIP |
                   termios.INLCR | termios.IGNCR | termios.ICRNL | termios.IXON | termios.IXOFF |
                   termios.INPCK)
        oflag &= ~termios.OPOST
        lflag &= ~(termios.ECHO | termios.ECHONL | termios.ICANON | termios.ISIG | termios.IEXTEN)
        cflag &= ~(termios.CSIZE | termios.PARENB | termios.CSTOPB | termios.CRTSCTS)
        cflag |= termios.CS8 | termios.CREAD | termios.CLOCAL
        cc[termios.VMIN], cc[termios.VTIME] = 0, 0
        termios.tcsetattr(self.fd, termios.TCSANOW, [iflag, oflag, cflag, lflag, termios.B115200,
                                                     termios.B115200, cc])
        termios.tcflush(self.fd, termios.TCIOFLUSH)

    def close(self):
        os.close(self.fd)

    def send(self, data):
        deadline = time.monotonic() + WRITE_TIMEOUT_S
        while data:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise ProtocolError(f"the link took no bytes for {WRITE_TIMEOUT_S} s")
            select.select([], [self.fd], [], remaining)
            try:
                data = data[os.write(self.fd, data):]
            except BlockingIOError:
                continue

    def receive(self, count, timeout_s=ANSWER_TIMEOUT_S):
        """Exactly `count` bytes, or fewer when the time ran out."""
        received = b""
        deadline = time.monotonic() + timeout_s
        while len(received) < count:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                break
            readable, _, _ = select.select([self.fd], [], [], remaining)
            if not readable:
                break
            try:
                chunk = os.read(self.fd, count - len(received))
            except BlockingIOError:
                continue
            except OSError as error:
                if error.errno == errno.EIO:
                    raise ProtocolError("the simulator closed the link") from None
                raise
            received += chunk
        return received

    def expect(self, count, what):
        data = self.receive(count)
        if len(data) != count:
            raise ProtocolError(f"{what}: {len(data)} of {count} bytes within "
                                f"{ANSWER_TIMEOUT_S} s: {data.hex(' ')}")
        return data

    def expect_quiet(self, after):
        extra = self.receive(256, QUIET_PERIOD_S)
        if extra:
            raise ProtocolError(f"{len(extra)} more bytes after {after}: {extra[:32].hex(' ')}")


class Simulator:
    def __init__(self, program, image_path, password, directory, options):
        self.output_path = os.path.join(directory, "sim.out")
        self.output = open(self.output_path, "wb")
        try:
            self.process = subprocess.Popen(
                [program, "--image", image_path, "--password", password, *options],
                stdout=self.output, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        except OSError as error:
            self.output.close()
            raise ProtocolError(f"cannot start {program}: {error.strerror}") from None
        self.slave_path = self._first_line()

    def _first_line(self):
        deadline = time.monotonic() + SIM_START_TIMEOUT_S
        while time.monotonic() < deadline:
            with open(self.output_path, "rb") as file:
                text = file.read()
            if b"\n" in text:
                return text.split(b"\n", 1)[0].decode().strip()
            if self.process.poll() is not None:
                self.kill()
                raise ProtocolError(f"the simulator ended with status {self.process.returncode} "
                                    f"before it printed its path:\n{text.decode(errors='replace')}")
            time.sleep(0.02)
        self.kill()
        raise ProtocolError(f"the simulator printed no path within {SIM_START_TIMEOUT_S} s")

    def stop(self):
        """SIGTERM, then the exit status, or None when it did not end in time."""
        self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(SIM_STOP_TIMEOUT_S)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(SIM_STOP_TIMEOUT_S)
        self.output.close()

    def messages(self):
        with open(self.output_path, "rb") as file:
            return file.read().decode("utf-8", "replace")


class ProtocolCheck:
    def __init__(self, link):
        self.link = link

    def identify(self):
        self.link.send(command_frame(IDENTIFICATION))
        answer = self.link.expect(16, "identification answer")
        if answer[:8] != ref.MODEL_NAME.encode():
            raise ProtocolError(f"identification answer {answer!r} does not begin with the model")
        self.link.expect_quiet("the identification answer")

    def login(self, password, accepted, bytewise=False):
        """Identification, then the password frame, as each login of the programmer goes."""
        self.identify()
        frame = ref.encode_cp1250(password) + b"\0"
        if bytewise:
            for byte in frame:
                self.link.send(bytes([byte]))
                time.sleep(BYTE_GAP_S)
        else:
            self.link.send(frame)
        answer = self.link.expect(16, f"answer to the password {password!r}")
        wanted = command_frame(ACK if accepted else NAK)
        if answer != wanted:
            raise ProtocolError(f"password {password!r}: answer {answer.hex(' ')}, "
                                f"expected {wanted.hex(' ')}")
        self.link.expect_quiet("the password answer")

    def status(self):
        self.link.send(command_frame(STATUS_POLL))
        frame = self.link.expect(16, "status frame")
        problem = clock_problem(frame)
        if problem:
            raise ProtocolError(f"status frame {frame.hex(' ')}: {problem}")
        self.link.expect_quiet("the status frame")

    def read_all(self):
        """A full read; returns the blocks as an image."""
        self.link.send(command_frame(READ_COMMAND))
        image = bytearray(ref.IMAGE_SIZE)
        for address in range(0, ref.TIMERS_READ_BLOCK + 1, ref.BLOCK_SIZE):
            frame = self.link.expect(FRAME_SIZE, f"block frame {address}")
            received = int.from_bytes(frame[:2], "big")
            if received != address:
                raise ProtocolError(f"block frame with address {received}, expected {address}")
            image[address:address + 16] = frame[2:]
            self.link.send(command_frame(ACK))
        self.link.expect_quiet("the last block of a read")
        return bytes(image)

    def write_all(self, frames):
        self.link.send(command_frame(WRITE_COMMAND))
        answer = self.link.expect(16, "answer to the write command")
        if answer != command_frame(ACK):
            raise ProtocolError(f"write command answered {answer.hex(' ')}")
        for frame in frames:
            self.link.send(frame)
            echo = self.link.expect(16, f"echo of block {int.from_bytes(frame[:2], 'big')}")
            if echo != frame[2:]:
                raise ProtocolError(f"echo of block {int.from_bytes(frame[:2], 'big')}: "
                                    f"{echo.hex(' ')}, expected {frame[2:].hex(' ')}")
        self.link.expect_quiet("the last echo")


def image_after_write(image, frames):
    written = bytearray(image)
    for frame in frames:
        address = int.from_bytes(frame[:2], "big")
        if address == ref.TIMERS_WRITE_BLOCK:
            address = ref.TIMERS_READ_BLOCK
        written[address:address + 16] = frame[2:]
    return bytes(written)


def image_difference(expected, actual):
    """None when `actual` holds `expected`, apart from events the device logged itself."""
    if len(actual) != len(expected):
        return f"{len(actual)} bytes, expected {len(expected)}"
    for block in range(0, len(expected), ref.BLOCK_SIZE):
        wanted, found = expected[block:block + 16], actual[block:block + 16]
        if wanted == found:
            continue
        if ref.EVENTS_START <= block < ref.EVENTS_END and logged_by_the_device(found):
            continue
        return f"block {block} differs: {found.hex(' ')}, expected {wanted.hex(' ')}"
    return None


def compare(actual, expected, what):
    difference = image_difference(expected, actual)
    if difference:
        raise ProtocolError(f"{what}: {difference}")


def saved_image(path, expected):
    """The image file once it holds `expected`, or as it stands when the time is up."""
    deadline = time.monotonic() + IMAGE_SAVE_TIMEOUT_S
    while True:
        with open(path, "rb") as file:
            actual = file.read()
        if image_difference(expected, actual) is None or time.monotonic() > deadline:
            return actual
        time.sleep(0.05)


def run(program, seed, directory, options):
    rng = random.Random(f"trq61-sim-protocol:{seed}")
    image, _ = check_offline.generate_image(rng)
    image_path = os.path.join(directory, "device.image")
    with open(image_path, "wb") as file:
        file.write(image)
    settings = ref.Settings()
    ref.read_image(settings, check_offline.generate_image(rng)[0])
    settings["EditPassword"] = WRITTEN_PASSWORD
    frames = ref.write_frames(settings)
    expected = image_after_write(image, frames)

    simulator = Simulator(program, image_path, DEVICE_PASSWORD, directory, options)
    try:
        link = Link(simulator.slave_path)
        check = ProtocolCheck(link)
        steps = [
            *[(f"refused login with {p!r}", lambda p=p: check.login(p, False))
              for p in WRONG_PASSWORDS],
            ("accepted login", lambda: check.login(DEVICE_PASSWORD, True)),
            ("accepted login, the password frame arriving byte by byte",
             lambda: check.login(DEVICE_PASSWORD, True, bytewise=True)),
            ("status poll", check.status),
            ("full read of the image", lambda: compare(check.read_all(), image, "read")),
            ("status poll after the read", check.status),
            ("full write", lambda: check.write_all(frames)),
            ("image saved after the write",
             lambda: compare(saved_image(image_path, expected), expected, "saved image")),
            ("read back after the write", lambda: compare(check.read_all(), expected, "read")),
            ("refused login with the old password", lambda: check.login(DEVICE_PASSWORD, False)),
            ("accepted login with the written password",
             lambda: check.login(WRITTEN_PASSWORD, True)),
            ("status poll after the new login", check.status),
        ]
        try:
            for name, step in steps:
                step()
                print(f"ok   {name}")
        except ProtocolError as error:
            print(f"FAIL {name}: {error}")
            print("simulator output:\n" + simulator.messages(), end="")
            return 1
        finally:
            link.close()
        stop_status = simulator.stop()
        if stop_status is None:
            print(f"FAIL the simulator did not end within {SIM_STOP_TIMEOUT_S} s of SIGTERM")
            return 1
        if stop_status != 0:
            print(f"FAIL the simulator ended with status {stop_status} on SIGTERM")
            return 1
        with open(image_path, "rb") as file:
            difference = image_difference(expected, file.read())
        if difference:
            print(f"FAIL image after SIGTERM: {difference}")
            return 1
        print("ok   image after SIGTERM holds the written blocks")
        return 0
    finally:
        simulator.kill()


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sim", required=True, help="the trq61-sim program")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--baud", type=int, help="have the simulator pace its bytes so")
    args = parser.parse_args(argv)
    options = ["--baud", str(args.baud)] if args.baud else []
    with tempfile.TemporaryDirectory(prefix="trq61-sim-protocol-") as directory:
        try:
            return run(os.path.abspath(args.sim), args.seed, directory, options)
        except ProtocolError as error:
            print(f"FAIL start: {error}")
            return 1


if __name__ == "__main__":
    sys.exit(main())
