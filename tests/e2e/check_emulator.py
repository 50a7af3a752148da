#!/usr/bin/env python3
"""trq61ctl against the checking emulator of emulator.py.

Every conversation must follow the protocol (the emulator reports each deviation), a read must
give exactly what `trq61ctl decode` makes of the emulator's memory, and a write must send
exactly the frames of `trq61ctl encode`. Exit 0 when every check holds.
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile

from emulator import (BLOCK, IMAGE_SIZE, TIMERS_READ_ADDRESS, WRITE_ADDRESSES, Emulator,
                      report_word_blocks)

HERE = os.path.dirname(os.path.abspath(__file__))
CONFIGURATION = os.path.join(HERE, "data", "technician.cfg")
PASSWORD = "Heslo-ľš"
# Far beyond a run that works; reached only when the program hangs.
RUN_TIMEOUT_S = 60

EXIT_OK, EXIT_PASSWORD_REFUSED, EXIT_WRITE_REFUSED, EXIT_OTHER_DEVICE = 0, 4, 5, 7

# The record of the event log given as an example: 05.03.2024  14:22:10 - Štart TRQ61-7N.
EXAMPLE_RECORD = bytes([0x24, 0x03, 0x05, 0x14, 0x22, 0x10, 0x00]) + bytes(8) + bytes([0])
EXAMPLE_LINE = "05.03.2024  14:22:10 - Štart TRQ61-7N"
EVENT_CODES = 89
EMPTY_YEAR = 0xA0


def pack_number(text):
    """Digit codes 1 to 9, 10 for "0", 11 for "+", 0 after the end; two a byte, high first."""
    codes = [10 if c == "0" else 11 if c == "+" else int(c) for c in text]
    codes += [0] * (16 - len(codes))
    return bytes(codes[i] << 4 | codes[i + 1] for i in range(0, 16, 2))


def bcd(value):
    return (value // 10) << 4 | value % 10


def text_area(text, size):
    return text.encode("cp1250")[:size].ljust(size, b"\x00")


def device_image():
    """A device with something in every part of its memory, the rest of it noise."""
    rng = random.Random(61)
    image = bytearray(rng.randrange(256) for _ in range(IMAGE_SIZE))

    def put(address, data):
        image[address:address + len(data)] = data

    numbers = ["+421905123456", "0903111222", "1234567890123456", ""]
    put(0, b"".join(pack_number(n) for n in numbers))
    put(len(numbers) * 8, bytes([0x1C, 0x20]) + bytes(6))  # codes 1, 12, 2: "1<2"
    put(40, bytes(1024 - 40))
    texts = {
        1024: "Zopnutý vstup 1 – Horná Štubňa",
        1152: "Riadok 1\r\nRiadok 2",
        1664: "",
        2304: "Z" * 128,  # a whole area without a closing zero
        2688: "VYP2",
    }
    for address in range(1024, 2816, 128):
        put(address, text_area(texts.get(address, "Text %d" % address), 128))
    for address, code in zip(range(3248, 3312 + BLOCK, BLOCK),
                             ["*11#", "*10#", "1234567890*#", "#", PASSWORD]):
        put(address, text_area(code, BLOCK))
    schedule = bytes([bcd(15), bcd(8)]) + bytes(14)
    put(3328, schedule)
    put(3344, schedule)
    for address, block in report_word_blocks().items():
        put(address, block)

    records = [
        EXAMPLE_RECORD,
        bytes([0x25, 0x11, 0x30, 0x23, 0x59, 0x58, 0]) + pack_number("+421905123456") + bytes([1]),
        bytes(16),  # empty slot
        bytes([EMPTY_YEAR]) + bytes(14) + bytes([2]),  # empty slot
        bytes([0x25, 0x01, 0x01, 0, 0, 0, 0]) + bytes(8) + bytes([EVENT_CODES]),  # no text
        bytes([0x70, 0x01, 0x01, 0, 0, 0, 0]) + bytes(8) + bytes([84]),  # 1970
    ]
    for _ in range(40):
        clock = [rng.randrange(1, 0x9A), 0x12, 0x28, 0x23, 0x59, 0x59]
        records.append(bytes(clock) + bytes([0]) + pack_number("0903") + bytes([rng.randrange(89)]))
    events = b"".join(records)
    put(4096, events.ljust(8192 - 4096, b"\x00"))
    timers = [300, 1, 0, 0, 3600, 65535, 0]
    put(TIMERS_READ_ADDRESS, b"".join(t.to_bytes(2, "big") for t in timers) + bytes(2))
    return bytes(image)


def log_lines_expected(image):
    """Records that make a line: a year byte of 1 to 159 and a known event code."""
    records = (image[a:a + BLOCK] for a in range(4096, 8192, BLOCK))
    return sum(1 for r in records if 0 < r[0] < EMPTY_YEAR and r[15] < EVENT_CODES)


class Checks:
    def __init__(self, trq61ctl, folder):
        self.trq61ctl = trq61ctl
        self.folder = folder
        self.failures = []
        self.case = ""
        with open(self.path("password"), "w", encoding="utf-8") as file:
            file.write(PASSWORD + "\n")

    def path(self, name):
        return os.path.join(self.folder, name)

    def content(self, name):
        try:
            with open(self.path(name), "rb") as file:
                return file.read()
        except OSError:
            return None

    def expect(self, condition, text):
        if not condition:
            self.failures.append("%s: %s" % (self.case, text))

    def run(self, *arguments):
        try:
            return subprocess.run([self.trq61ctl, *arguments], capture_output=True,
                                  stdin=subprocess.DEVNULL, timeout=RUN_TIMEOUT_S)
        except subprocess.TimeoutExpired:
            self.expect(False, "trq61ctl %s did not end" % arguments[0])
            return None

    def online(self, device, *arguments):
        run = self.run(*arguments, "--port", device.port, "--password-file", self.path("password"))
        return (run.returncode, run.stdout, run.stderr.decode(errors="replace")) if run else (
            None, b"", "")

    def conversation(self, name, exit_expected, *arguments, **faults):
        """Runs trq61ctl against a fresh emulator; the emulator, for more checks."""
        self.case = name
        setting = {"image": device_image(), "password": PASSWORD.encode("cp1250")}
        setting.update(faults.pop("device", {}))
        device = Emulator(**setting)
        for fault, value in faults.items():
            setattr(device, fault, value)
        with device:
            code, out, error = self.online(device, *arguments)
        self.expect(code == exit_expected, "exit %s, not %d: %s" % (code, exit_expected, error))
        for problem in device.problems:
            self.expect(False, "protocol: " + problem)
        return device, out

    def status(self):
        _, out = self.conversation("status", EXIT_OK, "status")
        # The emulator's status frame, decoded by hand.
        expected = [
            "Systémový dátum a čas: 14.03.2025   09:05:07", "Napájanie: 12,0 V",
            "Signál: 13 z 25", "SIM: OK", "Vstup 1: Zopnutý", "Vstup 2: Rozopnutý",
            "Vstup 3: Zopnutý", "Vstup 4: Rozopnutý", "Vstup 5: Rozopnutý",
            "Výstup 1: Zapnutý", "Výstup 2: Vypnutý",
        ]
        self.expect(out.decode().splitlines() == expected, "status printed %r" % out.decode())

    def read(self):
        device, _ = self.conversation("read", EXIT_OK, "read", "-o", self.path("read.cfg"),
                                      "--log", self.path("read.log"), "--image",
                                      self.path("read.img"))
        image = device_image()
        self.expect(device.reads_completed == 1, "the read did not acknowledge all 513 blocks")
        self.expect(self.content("read.img") == image, "--image is not the device's memory")
        with open(self.path("device.img"), "wb") as file:
            file.write(image)
        decode = self.run("decode", self.path("device.img"), self.path("decoded.cfg"), "--log",
                          self.path("decoded.log"))
        self.expect(decode is not None and decode.returncode == 0, "decode failed")
        self.expect(self.content("read.cfg") == self.content("decoded.cfg"),
                    "-o differs from the decoded image")
        self.expect(self.content("read.log") == self.content("decoded.log"),
                    "--log differs from the decoded image")

        # A few values by the memory map, without the program's decoder.
        lines = (self.content("read.cfg") or b"").decode("cp1250").split("\r\n")
        for line in ["PWD=" + PASSWORD, "PN1=+421905123456", "PN3=1234567890123456",
                     "PN5=1<2", "SMS_IN1_1=Zopnutý vstup 1 – Horná Štubňa", "DTMF_O1_1=*11#",
                     "DA=15", "HA=8", "Time_IN_1=300", "Time_IN_5=3600", "Time_O_1=65535"]:
            self.expect(line in lines, "-o lacks the line %r" % line)
        log = (self.content("read.log") or b"").decode("cp1250").split("\r\n")
        self.expect(log[0] == EXAMPLE_LINE, "first log line %r" % log[0])
        self.expect(len(log) - 1 == log_lines_expected(image) and log[-1] == "",
                    "%d log lines, not %d" % (len(log) - 1, log_lines_expected(image)))

    def encoded_frames(self):
        encode = self.run("encode", CONFIGURATION, self.path("encoded.frames"))
        self.expect(encode is not None and encode.returncode == 0, "encode failed")
        frames = self.content("encoded.frames") or b""
        self.expect(len(frames) == len(WRITE_ADDRESSES) * 18, "encode gave %d bytes" % len(frames))
        return frames

    def write(self):
        frames = self.encoded_frames()
        device, _ = self.conversation("write", EXIT_OK, "write", CONFIGURATION)
        self.expect(device.writes_completed == 1, "the write did not send all 239 blocks")
        self.expect(b"".join(device.written_frames) == frames,
                    "the frames written differ from trq61ctl encode")

    def write_with_wrong_echoes(self):
        frames = self.encoded_frames()
        wrong = {5, 100}
        device, _ = self.conversation("write with wrong echoes", EXIT_OK, "write",
                                      CONFIGURATION, wrong_echo_at=wrong)
        self.expect(device.writes_completed == 1, "the write did not send all 239 blocks")
        self.expect(len(device.sent_frames) == len(WRITE_ADDRESSES) + len(wrong),
                    "%d frames sent" % len(device.sent_frames))
        self.expect(b"".join(device.written_frames) == frames,
                    "the frames written differ from trq61ctl encode")

    def refused_write(self):
        device, _ = self.conversation("refused write", EXIT_WRITE_REFUSED, "write", CONFIGURATION,
                                      refuse_write=True)
        self.expect(not device.sent_frames, "blocks sent after the refusal")

    def refused_password(self):
        self.conversation("refused password", EXIT_PASSWORD_REFUSED, "status",
                          device={"password": b"other"})

    def other_model(self):
        self.conversation("other model", EXIT_OTHER_DEVICE, "status",
                          device={"model": b"TRQ99-1X"})


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--trq61ctl", required=True)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        checks = Checks(options.trq61ctl, folder)
        for case in (checks.status, checks.read, checks.write, checks.write_with_wrong_echoes,
                     checks.refused_write, checks.refused_password, checks.other_model):
            case()
    for failure in checks.failures:
        print("FAIL " + failure)
    print("%d failures" % len(checks.failures))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
