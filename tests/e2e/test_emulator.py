"""The emulator's checks themselves: a conversation by the protocol passes, and each kind of
deviation a programmer could make is reported."""

import os
import select
import time
import tty
import unittest

from emulator import (ACK, BLOCK, IDENTIFY, IMAGE_SIZE, MODEL, READ, READ_ADDRESSES, STATUS_FRAME,
                      WRITE, WRITE_ADDRESSES, Emulator, report_word_blocks)

PASSWORD = b"7395"
ANSWER_WAIT_S = 2.0
# Longer than the emulator waits for the rest of a frame.
BROKEN_OFF_PAUSE_S = 0.7


def command(code):
    return bytes([code]) * 16


def good_write_frames():
    """Zero blocks, with the report words where they belong."""
    words = report_word_blocks()
    return [a.to_bytes(2, "big") + words.get(a, bytes(BLOCK)) for a in WRITE_ADDRESSES]


class Programmer:
    """The programmer's side of the line, driven by hand."""

    def __init__(self, port):
        self.fd = os.open(port, os.O_RDWR | os.O_NOCTTY)
        tty.setraw(self.fd)

    def close(self):
        os.close(self.fd)

    def send(self, data):
        os.write(self.fd, data)

    def receive(self, count):
        data = b""
        deadline = time.monotonic() + ANSWER_WAIT_S
        while len(data) < count and time.monotonic() < deadline:
            if select.select([self.fd], [], [], 0.05)[0]:
                data += os.read(self.fd, count - len(data))
        return data

    def login(self):
        self.send(command(IDENTIFY))
        assert self.receive(16)[:8] == MODEL
        self.send(PASSWORD + b"\x00")
        assert self.receive(16) == command(ACK)

    def start_write(self):
        self.login()
        self.send(command(WRITE))
        assert self.receive(16) == command(ACK)

    def write_block(self, frame):
        self.send(frame)
        return self.receive(16)


class EmulatorTest(unittest.TestCase):
    def setUp(self):
        self.image = bytes((i * 7 + 3) % 256 for i in range(IMAGE_SIZE))
        self.device = Emulator(self.image, PASSWORD).__enter__()
        self.programmer = Programmer(self.device.port)

    def tearDown(self):
        self.programmer.close()
        self.device.__exit__(None, None, None)

    def problems(self):
        deadline = time.monotonic() + ANSWER_WAIT_S
        while not self.device.problems and time.monotonic() < deadline:
            time.sleep(0.01)
        return " | ".join(self.device.problems)

    def test_a_conversation_by_the_protocol_passes(self):
        p = self.programmer
        p.login()
        p.send(command(ACK))
        self.assertEqual(p.receive(16), STATUS_FRAME)
        p.send(command(READ))
        for address in READ_ADDRESSES:
            frame = p.receive(18)
            self.assertEqual(frame, address.to_bytes(2, "big") + self.image[address:address + 16])
            p.send(command(ACK))
        p.send(command(WRITE))
        self.assertEqual(p.receive(16), command(ACK))
        for frame in good_write_frames():
            self.assertEqual(p.write_block(frame), frame[2:])
        p.send(command(IDENTIFY))
        self.assertEqual(p.receive(16)[:8], MODEL)

        self.assertEqual(self.device.problems, [])
        self.assertEqual(self.device.reads_completed, 1)
        self.assertEqual(self.device.writes_completed, 1)
        self.assertEqual(self.device.written_frames, good_write_frames())
        # The timers block, written at 4096, is kept where a read sends it from.
        self.assertEqual(bytes(self.device.image[8192:8208]), bytes(16))
        self.assertEqual(bytes(self.device.image[4096:4112]), self.image[4096:4112])

    def test_a_wrong_echo_wants_the_same_frame_again(self):
        self.device.wrong_echo_at = {0}
        p = self.programmer
        p.start_write()
        frames = good_write_frames()
        self.assertNotEqual(p.write_block(frames[0]), frames[0][2:])
        self.assertEqual(p.write_block(frames[0]), frames[0][2:])
        self.assertEqual(p.write_block(frames[1]), frames[1][2:])
        self.assertEqual(self.device.problems, [])

    def test_deviations_are_reported(self):
        frames = good_write_frames()
        number_after_end = frames[0][:2] + bytes([0x12, 0x03]) + bytes(14)
        other_copy = frames[WRITE_ADDRESSES.index(3344)][:2] + bytes([1]) + bytes(15)
        no_report_word = frames[WRITE_ADDRESSES.index(3584)][:2] + bytes(16)

        def write_until(address, frame):
            self.programmer.start_write()
            for good in frames[:WRITE_ADDRESSES.index(address)]:
                self.programmer.write_block(good)
            self.programmer.send(frame)

        def other_frame_after_wrong_echo():
            self.device.wrong_echo_at = {0}
            self.programmer.start_write()
            self.programmer.write_block(frames[0])
            self.programmer.send(frames[0][:2] + bytes([0x10]) + bytes(15))

        def read_with_wrong_acknowledgement():
            self.programmer.login()
            self.programmer.send(command(READ))
            self.programmer.receive(18)
            self.programmer.send(bytes([ACK]) * 15 + b"\x07")

        def broken_off_frame():
            self.programmer.start_write()
            self.programmer.send(frames[0][:10])
            time.sleep(BROKEN_OFF_PAUSE_S)

        def password_without_zero():
            self.programmer.send(command(IDENTIFY))
            self.programmer.receive(16)
            self.programmer.send(b"A" * 16)

        cases = {
            "password frame": password_without_zero,
            "before a login": lambda: self.programmer.send(command(ACK)),
            "acknowledgement 16 x 06 expected": read_with_wrong_acknowledgement,
            "block 16 expected": lambda: write_until(16, frames[2]),
            "broken off after 10 of 18 bytes": broken_off_frame,
            "same frame must go out again": other_frame_after_wrong_echo,
            "telephone number": lambda: write_until(0, number_after_end),
            "must repeat the schedule block": lambda: write_until(3344, other_copy),
            "report word block": lambda: write_until(3584, no_report_word),
        }
        for expected, deviation in cases.items():
            with self.subTest(expected):
                self.tearDown()
                self.setUp()
                deviation()
                self.assertIn(expected, self.problems())


if __name__ == "__main__":
    unittest.main()
