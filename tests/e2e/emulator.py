"""A TRQ61-7N on a pseudo-terminal that checks every frame the programmer sends it.

It plays the device side of the link: identification, login, status poll, read and write
transfers. Each frame that arrives is checked against the protocol (its length, its bytes,
its place in the conversation, the order of the block addresses of a write and what the
blocks may hold); every deviation is kept in `problems`, so a conversation that looked
fine to the programmer can still fail the check.

Standard library only. Used as a context manager:

    with Emulator(image, password) as device:
        run trq61ctl --port device.port ...
    assert not device.problems
"""

import os
import select
import threading
import tty

FRAME = 16  # command, answer, acknowledgement, echo and status frames
BLOCK = 16
BLOCK_FRAME = 18  # two address bytes, most significant first, and the block
IMAGE_SIZE = 8208  # block address = offset; the timers a read sends last at 8192
PASSWORD_FRAME_MAX = 16  # at most 15 characters and the closing zero

IDENTIFY = 0x05
ACK = 0x06  # status poll, acknowledgement of a block, and the device's "accepted"
NAK = 0x15
WRITE = 0x0E
READ = 0x0F

MODEL = b"TRQ61-7N"
# The rest of the identification answer: the device's own, not looked at by the programmer.
FIRMWARE = b"FW 2.04\x00"

READ_ADDRESSES = list(range(0, 8192 + BLOCK, BLOCK))
WRITE_ADDRESSES = (
    list(range(0, 1024, BLOCK))  # telephone numbers
    + list(range(1024, 2816, BLOCK))  # SMS texts of the inputs, then of the outputs
    + list(range(2816, 3344 + BLOCK, BLOCK))  # bit maps, DTMF, password, schedule and copy
    + list(range(3584, 4016 + BLOCK, BLOCK))  # report words
    + [4096]  # timers
)
TIMERS_WRITE_ADDRESS = 4096
TIMERS_READ_ADDRESS = 8192
SCHEDULE_ADDRESS = 3328
SCHEDULE_COPY_ADDRESS = 3344
REPORT_WORDS_ADDRESS = 3584
TEXT_AREAS = (1024, 2816)
TEXT_AREA = 128
SHORT_TEXTS = (3248, 3312 + BLOCK)  # DTMF codes and the password
NUMBERS_END = 1024

REPORT_WORDS = [
    "Signal", "Napatie", "Datum a cas", "Restart", "Zopnuty", "Rozopnuty", "Vstup", "Vystup",
    "Nabeh napajacieho napatia", "Nizke napajacie napatie", "Vysoke napajacie napatie",
    "Zachytene rusenie GSM/LTE", "Zmena konfiguracie", "Nesprávny formát čísla",
]

# A frame whose bytes stop coming for this long was broken off.
FRAME_GAP_S = 0.5
# How often the serving thread looks whether it should stop.
STOP_POLL_S = 0.05

# A status frame with one value of every kind: 14.03.2025 09:05:07, inputs 1 and 3 closed,
# output 1 on, 12,0 V, signal 13, SIM OK.
STATUS_FRAME = bytes([0x25, 0x03, 0x14, 0x09, 0x05, 0x07, 0b10100100, 70, 0x13, 0]) + bytes(6)


class _Stopped(Exception):
    pass


def _hex(data):
    return data.hex(" ") if data else "nothing"


def report_word_blocks():
    """The 28 blocks of the report words, as a write must send them, by address."""
    blocks = {}
    for index, word in enumerate(REPORT_WORDS):
        data = word.encode("cp1250")[:2 * BLOCK].ljust(2 * BLOCK, b"\x00")
        address = REPORT_WORDS_ADDRESS + index * 2 * BLOCK
        blocks[address] = data[:BLOCK]
        blocks[address + BLOCK] = data[BLOCK:]
    return blocks


_REPORT_WORD_BLOCKS = report_word_blocks()


def _zeros_after_end(data):
    """False when a non-zero byte follows the first zero byte."""
    end = data.find(0)
    return end < 0 or not any(data[end:])


def block_problems(address, data, written):
    """What is wrong with a written block by the memory map; `written` holds the blocks of
    this write confirmed so far, by address."""
    problems = []
    if address < NUMBERS_END:
        for half in (data[:8], data[8:]):
            codes = [c for byte in half for c in (byte >> 4, byte & 0x0F)]
            end = codes.index(0) if 0 in codes else len(codes)
            if any(codes[end:]) or codes[-1] != 0:
                problems.append("a telephone number must end in code 0 within 15 codes and "
                                "have only 0 after its end: " + _hex(half))
    elif TEXT_AREAS[0] <= address < TEXT_AREAS[1]:
        position = (address % TEXT_AREA) // BLOCK
        area = bytes().join(written.get(address - (position - j) * BLOCK, bytes(BLOCK))
                            for j in range(position)) + data
        if not _zeros_after_end(area):
            problems.append("an SMS text must be followed by zero bytes to the end of its area")
        if position == TEXT_AREA // BLOCK - 1 and data[-1] != 0:
            problems.append("byte 127 of an SMS text area must be zero")
    elif SHORT_TEXTS[0] <= address < SHORT_TEXTS[1]:
        if data[-1] != 0 or not _zeros_after_end(data):
            problems.append("a DTMF code or password must be followed by zero bytes and "
                            "leave byte 15 zero")
    elif address == SCHEDULE_ADDRESS:
        if any(data[2:]) or any(byte >> 4 > 9 or byte & 0x0F > 9 for byte in data[:2]):
            problems.append("the schedule must be two BCD bytes and 14 zero bytes")
    elif address == SCHEDULE_COPY_ADDRESS:
        if data != written.get(SCHEDULE_ADDRESS):
            problems.append("the block at 3344 must repeat the schedule block")
    elif address in _REPORT_WORD_BLOCKS:
        if data != _REPORT_WORD_BLOCKS[address]:
            problems.append("the report word block must be " + _hex(_REPORT_WORD_BLOCKS[address]))
    elif address == TIMERS_WRITE_ADDRESS:
        if any(data[14:]):
            problems.append("bytes 14 and 15 of the timers block must be zero")
    return ["block %d: %s" % (address, p) for p in problems]


class Emulator:
    """The device side of the link on a new pseudo-terminal, served by a thread."""

    def __init__(self, image, password, model=MODEL):
        if len(image) != IMAGE_SIZE:
            raise ValueError("a memory image has %d bytes" % IMAGE_SIZE)
        self.image = bytearray(image)
        self.password = password
        self.model = model
        # Faults, changed between runs of the programmer.
        self.refuse_write = False
        self.wrong_echo_at = set()  # indexes of block frames of a write, counting repeats

        self.problems = []
        self.reads_completed = 0
        self.writes_completed = 0
        self.sent_frames = []  # every block frame of the last write, repeats too
        self.written_frames = []  # the block frames of the last write that were confirmed

        self._master, self._slave = os.openpty()
        tty.setraw(self._slave)
        self.port = os.ttyname(self._slave)
        self._pending = bytearray()
        self._stopping = threading.Event()
        self._thread = threading.Thread(target=self._serve, daemon=True)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *exception):
        self._stopping.set()
        self._thread.join()
        os.close(self._master)
        # Held open until now, so the line stays up between runs of the programmer.
        os.close(self._slave)

    # The line.

    def _fill(self, timeout):
        """Waits up to `timeout` seconds (None: until stopped) for bytes; False if none came."""
        waited = 0.0
        while timeout is None or waited < timeout:
            step = STOP_POLL_S if timeout is None else min(STOP_POLL_S, timeout - waited)
            ready, _, _ = select.select([self._master], [], [], step)
            if self._stopping.is_set():
                raise _Stopped()
            if ready:
                self._pending += os.read(self._master, 4096)
                return True
            waited += step
        return False

    def _take(self, count, what):
        """The next `count` bytes. The first may come at any time, the rest must follow at once;
        None (and a problem) when the frame is broken off."""
        if not self._pending:
            self._fill(None)
        while len(self._pending) < count:
            if not self._fill(FRAME_GAP_S):
                self._problem("%s broken off after %d of %d bytes: %s"
                              % (what, len(self._pending), count, _hex(bytes(self._pending))))
                self._pending.clear()
                return None
        frame = bytes(self._pending[:count])
        del self._pending[:count]
        return frame

    def _send(self, data):
        while data:
            data = data[os.write(self._master, data):]

    def _problem(self, text):
        self.problems.append(text)

    # The conversation.

    def _serve(self):
        try:
            logged_in = False
            while True:
                frame = self._take(FRAME, "command frame")
                if frame is None:
                    continue
                code = frame[0]
                if frame != bytes([code]) * FRAME:
                    self._problem("not a command frame (16 equal bytes): " + _hex(frame))
                elif code == IDENTIFY:
                    self._send(self.model + FIRMWARE)
                    logged_in = self._model_matches() and self._login()
                elif not logged_in:
                    self._problem("command %02x before a login" % code)
                elif code == ACK:
                    self._send(STATUS_FRAME)
                elif code == READ:
                    self._read_transfer()
                elif code == WRITE:
                    self._write_transfer()
                else:
                    self._problem("unknown command %02x" % code)
        except _Stopped:
            pass

    def _model_matches(self):
        return self.model[:len(MODEL)] == MODEL

    def _login(self):
        """The password frame after a good identification; True when accepted. The program may
        also send nothing (no password at hand) and identify anew later."""
        if not self._pending:
            self._fill(None)
        if self._pending[:FRAME] == bytes([IDENTIFY]) * min(FRAME, len(self._pending)):
            return False  # identification again: served by the loop
        while 0 not in self._pending[:PASSWORD_FRAME_MAX]:
            if len(self._pending) >= PASSWORD_FRAME_MAX or not self._fill(FRAME_GAP_S):
                self._problem("a password frame is at most 15 characters and a zero byte: "
                              + _hex(bytes(self._pending)))
                self._pending.clear()
                return False
        end = self._pending.index(0)
        attempt = bytes(self._pending[:end])
        del self._pending[:end + 1]
        accepted = attempt == self.password
        self._send(bytes([ACK if accepted else NAK]) * FRAME)
        return accepted

    def _read_transfer(self):
        for address in READ_ADDRESSES:
            self._send(address.to_bytes(2, "big") + bytes(self.image[address:address + BLOCK]))
            acknowledgement = self._take(FRAME, "acknowledgement of block %d" % address)
            if acknowledgement != bytes([ACK]) * FRAME:
                if acknowledgement is not None:
                    self._problem("block %d: acknowledgement 16 x 06 expected, got %s"
                                  % (address, _hex(acknowledgement)))
                return
        self.reads_completed += 1

    def _write_transfer(self):
        if self.refuse_write:
            self._send(bytes([NAK]) * FRAME)
            return
        self._send(bytes([ACK]) * FRAME)
        self.sent_frames = []
        self.written_frames = []
        written = {}
        for address in WRITE_ADDRESSES:
            echoed_wrong = None  # the frame last answered with a wrong echo
            while True:
                frame = self._take(BLOCK_FRAME, "block frame %d" % address)
                if frame is None:
                    return
                self.sent_frames.append(frame)
                if echoed_wrong is not None and frame != echoed_wrong:
                    self._problem("block %d: after a wrong echo the same frame must go out "
                                  "again, got %s" % (address, _hex(frame)))
                    return
                if int.from_bytes(frame[:2], "big") != address:
                    self._problem("write frame %d: block %d expected, got %s"
                                  % (len(self.sent_frames), address, _hex(frame)))
                    return
                data = frame[2:]
                if len(self.sent_frames) - 1 in self.wrong_echo_at:
                    self._send(bytes(byte ^ 0xFF for byte in data))
                    echoed_wrong = frame
                    continue
                self.problems.extend(block_problems(address, data, written))
                self._store(address, data)
                written[address] = data
                self.written_frames.append(frame)
                self._send(data)
                break
        self.writes_completed += 1

    def _store(self, address, data):
        # The timers are written at 4096 and read back from 8192, after the event log.
        offset = TIMERS_READ_ADDRESS if address == TIMERS_WRITE_ADDRESS else address
        self.image[offset:offset + BLOCK] = data
