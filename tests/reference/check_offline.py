#!/usr/bin/env python3
"""Differential check of trq61ctl's offline commands against the reference model.

Generates configuration files and memory images aimed at the encoding edge
cases, runs `normalize`, `encode` and `decode` on them and compares every output
byte for byte with trq61ref. The same seed always gives the same cases.
On a mismatch the inputs, the expected and the actual outputs are kept in a
temporary directory whose path is printed.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import trq61ref as ref  # noqa: E402

DEFAULT_CASES = 24
COMMAND_TIMEOUT_S = 30
PARALLEL_RUNS = 4
FRAME_SIZE = 18

# ---------------------------------------------------------------------------
# Characters of generated texts. Every text can contain "=", both quotation
# marks, blanks, backslashes, letters of the Slovak alphabet, the no-break space
# (which is no blank for the profile reader) and the five bytes Python's codec
# lacks.

PRINTABLE = [chr(c) for c in range(0x20, 0x7F)]
NATIONAL = list("áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ€„“”–—") + ["\u00a0"] + \
    [chr(b) for b in ref.UNDEFINED_CP1250_BYTES]
TEXT_CHARACTERS = PRINTABLE * 3 + NATIONAL + ["=", '"', "'", "\t", "\\"]
# Pieces of the body of a double-quoted value: the escapes, a backslash before
# something else or at the end, quotation marks and blanks inside.
QUOTED_PIECES = ["\\r", "\\n", "\\r\\n", "\\\\", "\\", "\\x", "\\t", '"', "'", " ", "\t",
                 "\\\\n", "\\\\r"]
NUMBER_CHARACTERS = list("0123456789+")
NUMBER_SEPARATORS = [" ", "-", "\u00a0", "\u2013"]
DTMF_CHARACTERS = list("0123456789*#")
SECTION_NAMES = ("GENERAL", "PN", "IN", "OUT", "SSMS", "SMS", "DTMF", "Timers")

# Second lines of two-line SMS texts that match no key of any section.
PLAIN_SECOND_LINES = ("druhý riadok textu", "a ešte jeden riadok", "koniec správy !")
FOREIGN_HEADS = ("[Poznámka]", "[X1]", "[koniec]")


def random_text(rng, length, alphabet=TEXT_CHARACTERS):
    return "".join(rng.choice(alphabet) for _ in range(length))


def random_case(rng, name):
    return "".join(c.upper() if rng.random() < 0.5 else c.lower() for c in name)


class ConfigGenerator:
    """One generated configuration file and the edge cases it contains."""

    def __init__(self, rng):
        self.rng = rng
        self.features = set()

    def hit(self, feature):
        self.features.add(feature)

    # --- values -----------------------------------------------------------

    def quoted_body(self, length):
        """The body of a double-quoted value, with escapes and backslashes among the text."""
        rng = self.rng
        return "".join(rng.choice(QUOTED_PIECES) if rng.random() < 0.3 else
                       random_text(rng, 1) for _ in range(length))

    def text_with_edges(self, text):
        rng = self.rng
        roll = rng.random()
        if roll < 0.05:
            self.hit("escapes in double quotes")
            return '"' + self.quoted_body(rng.randint(0, 12)) + text + '"'
        if roll < 0.06:
            self.hit("escapes without double quotes")
            return rng.choice(["'", ""]) + text + "\\r\\n" + text + "\\"
        if roll < 0.07:
            self.hit("NUL in a text")
            position = rng.randint(0, len(text))
            return text[:position] + "\0" + text[position:]
        if roll < 0.11:
            self.hit("blanks at ends")
            return rng.choice([" ", "\t", "  ", " \t"]) + text + rng.choice([" ", "\t", "  "])
        if roll < 0.15 and text:
            mark = rng.choice("\"'")
            self.hit("quoted text")
            return mark + text + mark
        if roll < 0.17:
            self.hit("text with =")
            return text + "=" + random_text(rng, rng.randint(0, 6))
        if roll < 0.18:
            self.hit("no-break spaces at ends")
            return "\u00a0" + text + "\u00a0"
        return text

    def number_with_edges(self, number):
        """A number as a file may spell it: quoted, or with blanks at its ends."""
        rng = self.rng
        roll = rng.random()
        if roll < 0.05:
            self.hit("number in quotation marks")
            mark = rng.choice("\"'")
            return mark + number + mark
        if roll < 0.1:
            self.hit("number with blanks at ends")
            return rng.choice([" ", "\t"]) + number + rng.choice([" ", "\t"])
        return number

    def phone_value(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.5:
            return ""
        if roll < 0.8:
            return self.number_with_edges(random_text(rng, rng.randint(1, 14), NUMBER_CHARACTERS))
        if roll < 0.85:
            self.hit("15 and 16 character numbers")
            return random_text(rng, rng.choice([15, 16]), NUMBER_CHARACTERS)
        if roll < 0.95:
            self.hit("numbers with blanks and dashes")
            return self.number_with_edges(
                random_text(rng, rng.randint(1, 18), NUMBER_CHARACTERS * 2 + NUMBER_SEPARATORS))
        self.hit("numbers with the codes that read back as <=>?")
        return random_text(rng, rng.randint(1, 15), NUMBER_CHARACTERS + list("<=>?"))

    def unstorable_number(self):
        """A number with a character that the device would store as another."""
        rng = self.rng
        self.hit("a number that no device stores")
        number = list(random_text(rng, rng.randint(0, 12), NUMBER_CHARACTERS))
        number.insert(rng.randint(0, len(number)), rng.choice("()/.aO\t\0" + "".join(NATIONAL)))
        return self.text_with_edges("".join(number))

    def sms_value(self, later_sms_keys):
        rng = self.rng
        roll = rng.random()
        if roll < 0.15:
            return ""
        if roll < 0.25:
            length = rng.choice([127, 128, 200])
            self.hit(f"{length} character SMS text")
            return random_text(rng, length)
        if roll < 0.30:
            self.hit("text beyond the profile value limit")
            if rng.random() < 0.5:
                self.hit("escapes beyond the profile value limit")
                return '"' + self.quoted_body(rng.choice([1100, 2100])) + '"'
            return random_text(rng, rng.choice([2047, 2048, 2100]))
        if roll < 0.45:
            return self.text_with_edges(random_text(rng, rng.randint(1, 40))) + \
                "\r\n" + self.second_line(later_sms_keys)
        return self.text_with_edges(random_text(rng, rng.randint(1, 60)))

    def second_line(self, later_sms_keys):
        rng = self.rng
        roll = rng.random()
        self.hit("two-line SMS text")
        if roll < 0.3:
            return rng.choice(PLAIN_SECOND_LINES)
        if roll < 0.5:
            self.hit("second line as a section head")
            return rng.choice(FOREIGN_HEADS)
        if roll < 0.8 and later_sms_keys:
            self.hit("second line as a later SMS key")
            key = rng.choice(later_sms_keys)
            return f"{random_case(rng, key)}={random_text(rng, rng.randint(0, 20))}"
        self.hit("second line as a key of another section")
        return rng.choice(["PN1=111", "DTMF_O1_1=123", "SMS_IN1_1=prvy"]) + \
            "\r\n" + rng.choice(PLAIN_SECOND_LINES)

    def dtmf_value(self):
        rng = self.rng
        if rng.random() < 0.7:
            return random_text(rng, rng.randint(0, 16), DTMF_CHARACTERS)
        return self.text_with_edges(random_text(rng, rng.randint(0, 20)))

    def integer_value(self, typical):
        rng = self.rng
        roll = rng.random()
        if roll < 0.45:
            return str(rng.randint(0, typical))
        variants = [
            ("out of range", lambda: str(rng.choice([typical + 1, 99, 65536, 70000, -1, -3]))),
            ("hex number", lambda: rng.choice(["0x", "$"]) +
             rng.choice(["{:x}", "{:X}"]).format(rng.randint(0, 0x1FFFF))),
            ("signed and zero-padded number", lambda: rng.choice(["+", "00", "+0", "-0"]) +
             str(rng.randint(0, typical))),
            ("32-bit boundary", lambda: rng.choice(
                ["2147483647", "-2147483648", "2147483648", "-2147483649", "99999999999",
                 "0x7FFFFFFF", "$7fffffff"])),
            ("not a number", lambda: rng.choice(
                ["", "abc", "12abc", "1 2", "0x", "$", "0xG", "--5", "+", "1.5", "1,5"])),
            ("quoted number", lambda: rng.choice(['"{}"', "'{}'"]).format(rng.randint(0, typical))),
        ]
        name, make = rng.choice(variants)
        self.hit(name)
        return make()

    def flag_value(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.92:
            return rng.choice("01")
        self.hit("flag other than 0 and 1")
        return rng.choice(["2", "-1", "ano", "", "0x0", "$1", "'1'", "00", "2147483648", "-0",
                           "1\0"])

    def password_line(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.1:
            self.hit("missing password")
            return []
        if roll < 0.2:
            self.hit("empty password")
            return [("PWD", "")]
        return [("PWD", self.text_with_edges(random_text(rng, rng.randint(1, 16))))]

    def type_lines(self):
        rng = self.rng
        if rng.random() < 0.92:
            variants = ["TRQ61-7N"] * 6 + [" TRQ61-7N\t", '"TRQ61-7N"', "'TRQ61-7N'"]
            return [("Type", rng.choice(variants))]
        self.hit("wrong type")
        return [("Type", rng.choice(["trq61-7n", "TRQ61-7N2", "TRQ61 7N", ""]))]

    # --- file -------------------------------------------------------------

    def sections(self):
        """Sections with their key lines, in the writer's order."""
        rng = self.rng
        sms_keys = [f"SMS_IN{i}_{j}" for i in ref.INPUTS for j in ref.EVENTS] + \
            [f"SMS_O{k}_{j}" for k in ref.OUTPUTS for j in ref.EVENTS]
        pn = [(f"PN{n}", self.phone_value()) for n in ref.ENTRIES]
        if rng.random() < 0.1:
            index = rng.randrange(len(pn))
            pn[index] = (pn[index][0], self.unstorable_number())
        inputs = [(f"{prefix}{i}_{n}", self.flag_value()) for i in ref.INPUTS for n in ref.ENTRIES
                  for prefix in ("CAIN", "SAIN", "CNIN", "SNIN")]
        outputs = [(f"{prefix}{k}_{n}", self.flag_value()) for k in ref.OUTPUTS
                   for n in ref.ENTRIES for prefix in ("SSOUT", "RSOUT", "DSOUT")]
        ssms = [(f"SSMS_{n}", self.flag_value()) for n in ref.ENTRIES]
        ssms += [("DA", self.integer_value(31)), ("HA", self.integer_value(23))]
        sms = [(key, self.sms_value(sms_keys[index + 1:])) for index, key in enumerate(sms_keys)]
        dtmf = [(f"DTMF_O{k}_{j}", self.dtmf_value()) for k in ref.OUTPUTS for j in ref.EVENTS]
        timers = [(name, self.integer_value(rng.choice([0, 300, 65535])))
                  for name in ref.TIMER_NAMES]
        general = self.type_lines() + self.password_line()
        return list(zip(SECTION_NAMES, [general, pn, inputs, outputs, ssms, sms, dtmf, timers]))

    def key_line(self, key, value):
        rng = self.rng
        if rng.random() < 0.02:
            self.hit("key in other letter case")
            key = random_case(rng, key)
        if rng.random() < 0.02:
            self.hit("blanks around key and value")
            return f"{rng.choice([' ', chr(9), '  '])}{key}{rng.choice([' ', chr(9)])}=" \
                   f"{rng.choice([' ', chr(9)])}{value}"
        return f"{key}={value}"

    def generate(self):
        rng = self.rng
        lines = []
        if rng.random() < 0.2:
            self.hit("lines before the first section")
            lines += ["Type=TRQ61-7N", "PN1=999", "", "HA=5"]
        sections = self.sections()
        if rng.random() < 0.1:
            self.hit("sections in another order")
            rng.shuffle(sections)
        for name, keys in sections:
            if name != "GENERAL" and rng.random() < 0.04:
                self.hit("missing section")
                continue
            head = name
            if rng.random() < 0.15:
                self.hit("section in other letter case")
                head = random_case(rng, name)
            lines.append(f"[{head}]")
            if rng.random() < 0.05:
                self.hit("keys in another order")
                keys = keys[:]
                rng.shuffle(keys)
            for key, value in keys:
                if rng.random() < 0.01:
                    self.hit("missing key")
                    continue
                lines.append(self.key_line(key, value))
                if rng.random() < 0.01:
                    self.hit("repeated key")
                    lines.append(self.key_line(key, rng.choice(["1", "0", "5", "x"])))
                if rng.random() < 0.005:
                    self.hit("blank line")
                    lines.append("")
        return ref.text_file_bytes(lines)


def generate_config(rng):
    generator = ConfigGenerator(rng)
    return generator.generate(), generator.features


# ---------------------------------------------------------------------------
# Memory images.


class ImageGenerator:
    def __init__(self, rng):
        self.rng = rng
        self.features = set()
        self.image = bytearray(rng.randbytes(ref.IMAGE_SIZE))

    def hit(self, feature):
        self.features.add(feature)

    def codes_to_bytes(self, codes):
        codes = codes + [0] * (16 - len(codes))
        return bytes(codes[2 * m] << 4 | codes[2 * m + 1] for m in range(8))

    def packed_number(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.3:
            return bytes(8)
        if roll < 0.45:
            self.hit("16-digit number")
            return self.codes_to_bytes([rng.randint(1, 15) for _ in range(16)])
        if roll < 0.7:
            return bytes(self.rng.randbytes(8))
        codes = [rng.randint(1, 11) for _ in range(rng.randint(1, 15))]
        if roll < 0.85:
            self.hit("codes 12 to 15")
            codes[rng.randrange(len(codes))] = rng.randint(12, 15)
        self.hit("codes after the end of a number")
        garbage = [rng.randint(0, 15) for _ in range(15 - len(codes))]
        return self.codes_to_bytes(codes + [0] + garbage)

    def text_bytes(self, length, extra=None):
        """Nonzero text bytes, with line breaks or control bytes as extra; a line feed is
        never followed by a carriage return."""
        rng = self.rng
        text = bytearray(ref.encode_cp1250(random_text(rng, length)))
        if extra is not None:
            self.hit(f"{extra} in a device text")
            inserts = [b"\r\n", b"\r", b"\n", b"\r\r\n", b"\n\n"] if extra == "line breaks" \
                else [bytes([c]) for c in (1, 9, 11, 12, 26, 31)]
            for _ in range(rng.randint(1, 3)):
                position = rng.randrange(len(text) + 1)
                text[position:position] = rng.choice(inserts)
        while b"\n\r" in text:
            text = text.replace(b"\n\r", b"\n")
        return bytes(text)

    def text_area(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.15:
            return bytes(128)
        if roll < 0.3:
            self.hit("127-byte text")
            return self.text_bytes(127) + b"\0"
        if roll < 0.45:
            self.hit("128-byte text")
            return self.text_bytes(128)
        if roll < 0.6:
            self.hit("text with = and quotes")
            text = ref.encode_cp1250('"' + random_text(rng, rng.randint(0, 20)) + "=x" +
                                     rng.choice("\"'"))
        elif roll < 0.7:
            self.hit("blanks at the ends of a device text")
            text = b"  " + self.text_bytes(rng.randint(0, 30)) + b" \t"
        else:
            extra = rng.choice([None, "line breaks", "line breaks", "control bytes"])
            text = self.text_bytes(rng.randint(1, 100), extra)
        text = text[:127]
        return text + b"\0" + rng.randbytes(127 - len(text))

    def short_text(self, alphabet):
        rng = self.rng
        roll = rng.random()
        if roll < 0.2:
            self.hit("16-character short text")
            return ref.encode_cp1250(random_text(rng, 16, alphabet))
        if roll < 0.3:
            self.hit("line break in a short text")
            text = ref.encode_cp1250(random_text(rng, rng.randint(0, 6), alphabet)) + \
                rng.choice([b"\r\n", b"\n", b"\r"]) + b"1"
        else:
            text = ref.encode_cp1250(random_text(rng, rng.randint(0, 15), alphabet))
        return text + b"\0" + rng.randbytes(15 - len(text))

    def bitmap(self):
        rng = self.rng
        return rng.choice([bytes(16), b"\xff" * 16, b"\x01" + bytes(15), bytes(15) + b"\x80",
                           rng.randbytes(16), rng.randbytes(16)])

    def bcd(self, maximum):
        rng = self.rng
        if rng.random() < 0.6:
            return ref.to_bcd(rng.randint(0, maximum))
        self.hit("BCD halves above 9")
        return rng.randint(0, 255)

    def event_record(self):
        rng = self.rng
        roll = rng.random()
        record = bytearray(rng.randbytes(16))
        if roll < 0.1:
            self.hit("empty slot")
            record[0] = rng.choice([0, 0xA0, 0xA5, 0xFF])
        else:
            record[0] = rng.choice([0x70, 0x69, 0x71, 0x24, 0x9F, self.bcd(99)])
            if record[0] in (0x70, 0x69):
                self.hit(f"year 0x{record[0]:x}")
        for index, maximum in ((1, 12), (2, 31), (3, 23), (4, 59), (5, 59)):
            record[index] = self.bcd(maximum)
        record[7:15] = self.packed_number()
        code = rng.choice([88, 89, 255, rng.randint(0, 88), rng.randint(0, 88),
                           rng.randint(89, 255)])
        if code in (88, 89, 255):
            self.hit(f"event code {code}")
        record[15] = code
        return bytes(record)

    def generate(self):
        image = self.image
        for address in range(0, 1024, 8):
            image[address:address + 8] = self.packed_number()
        for start in range(ref.TEXT_AREAS_START, ref.TEXT_AREAS_END, ref.TEXT_AREA_SIZE):
            image[start:start + 128] = self.text_area()
        for address in range(2816, ref.STATUS_SMS_BITMAP + 16, 16):
            image[address:address + 16] = self.bitmap()
        for address in ref.DTMF_BLOCKS:
            image[address:address + 16] = self.short_text(DTMF_CHARACTERS + TEXT_CHARACTERS[:3])
        image[ref.PASSWORD_BLOCK:ref.PASSWORD_BLOCK + 16] = self.short_text(TEXT_CHARACTERS)
        image[ref.SCHEDULE_BLOCK] = self.bcd(31)
        image[ref.SCHEDULE_BLOCK + 1] = self.bcd(23)
        for address in range(ref.EVENTS_START, ref.EVENTS_END, 16):
            image[address:address + 16] = self.event_record()
        timers = [self.rng.choice([0, 1, 300, 65535, self.rng.randint(0, 65535)]) for _ in range(7)]
        image[ref.TIMERS_READ_BLOCK:ref.TIMERS_READ_BLOCK + 14] = b"".join(
            value.to_bytes(2, "big") for value in timers)
        return bytes(image)


def generate_image(rng):
    generator = ImageGenerator(rng)
    return generator.generate(), generator.features


# ---------------------------------------------------------------------------
# Cases: a few fixed ones, then generated ones.


class Case:
    def __init__(self, label, config=None, image=None, config_path_missing=False, features=()):
        self.label = label
        self.config = config
        self.image = image
        self.config_path_missing = config_path_missing
        self.features = set(features)


TYPE_CHECK_FILES = (  # label, file; the type check decides the outcome
    ("type line only", "[GENERAL]\r\nType=TRQ61-7N\r\n"),
    ("section and key in other letter case", "[general]\r\ntYPE=TRQ61-7N\r\n"),
    ("type with blanks around", "[GENERAL]\r\n Type\t= TRQ61-7N \t\r\n"),
    ("type in quotation marks", "[GENERAL]\r\nType='TRQ61-7N'\r\nPWD=\"\"\r\n"),
    ("type in other letter case", "[GENERAL]\r\nType=trq61-7N\r\n"),
    ("empty file", ""),
    ("no type key", "[GENERAL]\r\nPWD=1234\r\n[SSMS]\r\nHA=5\r\n"),
    ("type in another section", "[PN]\r\nType=TRQ61-7N\r\n"),
    ("type before the first section", "Type=TRQ61-7N\r\n[GENERAL]\r\nPWD=1\r\n"),
    ("no GENERAL section", "[GENERAL2]\r\nType=TRQ61-7N\r\n"),
    ("repeated type, first right", "[GENERAL]\r\nType=TRQ61-7N\r\nType=x\r\n"),
    ("repeated type, first wrong", "[GENERAL]\r\nType=x\r\nType=TRQ61-7N\r\n"),
)


def fixed_cases():
    cases = [Case(label, config=ref.encode_cp1250(text)) for label, text in TYPE_CHECK_FILES]
    return cases + [
        Case("file that does not exist", config_path_missing=True),
        Case("settings after New written out", config=ref.write_config(ref.Settings()),
             image=bytes(ref.IMAGE_SIZE)),
        Case("start values written out", config=ref.write_config(ref.Settings(phase="start")),
             image=b"\xff" * ref.IMAGE_SIZE),
    ]


def generated_case(seed, number):
    rng = random.Random(f"trq61-offline:{seed}:{number}")
    config, config_features = generate_config(rng)
    image, image_features = generate_image(rng)
    return Case(f"seed {seed} case {number}", config=config, image=image,
                features=config_features | image_features)


def all_cases(seed, count):
    return fixed_cases() + [generated_case(seed, number) for number in range(count)]


# ---------------------------------------------------------------------------
# Running and comparing.


def command_line(program, arguments):
    if program.endswith(".py"):
        return [sys.executable, program] + arguments
    return [program] + arguments


def describe_difference(name, expected, actual):
    """Where two outputs first differ, for a human."""
    if actual is None:
        return f"{name}: not written"
    offset = next((i for i, (e, a) in enumerate(zip(expected, actual)) if e != a),
                  min(len(expected), len(actual)))
    text = [f"{name}: first difference at byte {offset} "
            f"(expected {len(expected)} bytes, got {len(actual)})"]
    if name.endswith(".frames"):
        frame = offset // FRAME_SIZE
        start = frame * FRAME_SIZE
        text.append(f"  frame {frame}, address {int.from_bytes(expected[start:start + 2], 'big')}")
        text.append(f"  expected {expected[start:start + FRAME_SIZE].hex(' ')}")
        text.append(f"  actual   {actual[start:start + FRAME_SIZE].hex(' ')}")
    else:
        line = expected[:offset].count(b"\r\n") + 1
        start = expected.rfind(b"\r\n", 0, offset) + 2 if line > 1 else 0

        def line_at(data):
            end = data.find(b"\r\n", start)
            return ref.decode_cp1250(data[start:end if end >= 0 else len(data)])

        text.append(f"  line {line}")
        text.append(f"  expected {line_at(expected)!r}")
        text.append(f"  actual   {line_at(actual)!r}")
    return "\n".join(text)


def read_if_present(path):
    try:
        with open(path, "rb") as file:
            return file.read()
    except FileNotFoundError:
        return None


def mentions_type_check(output):
    message = ref.TYPE_CHECK_FAILED
    return message.encode("utf-8") in output or message.encode("cp1250") in output


class CaseRun:
    """Runs the commands of one case in its own directory and lists the mismatches."""

    def __init__(self, program, case, directory, default_password):
        self.program = program
        self.case = case
        self.directory = directory
        self.default_password = default_password
        self.problems = []

    def path(self, name):
        return os.path.join(self.directory, name)

    def run(self, arguments):
        try:
            return subprocess.run(command_line(self.program, arguments), capture_output=True,
                                   timeout=COMMAND_TIMEOUT_S, cwd=self.directory)
        except subprocess.TimeoutExpired:
            self.problems.append(f"{arguments[0]}: no end within {COMMAND_TIMEOUT_S} s")
            return None

    def expect_output(self, name, expected):
        actual = read_if_present(self.path(name))
        if actual != expected:
            self.problems.append(describe_difference(name, expected, actual))
        with open(self.path(name + ".expected"), "wb") as file:
            file.write(expected)

    def check_config_command(self, command, expected_of, extension):
        case = self.case
        source = self.path("missing.cfg" if case.config_path_missing else "in.cfg")
        output = f"{command}.{extension}"
        result = self.run([command, source, self.path(output)])
        if result is None:
            return
        try:
            expected = expected_of(case.config, self.default_password)
        except ref.NotAConfiguration as refusal:
            if result.returncode != ref.EXIT_NOT_A_CONFIGURATION:
                self.problems.append(f"{command}: exit {result.returncode} on a file that is no "
                                     f"configuration, expected {ref.EXIT_NOT_A_CONFIGURATION}")
            # A file that cannot be read may be named as such instead of failing the check.
            message = result.stderr + result.stdout
            named = (isinstance(refusal, ref.UnreadableText) and b"Cannot read file" in message) or \
                (isinstance(refusal, ref.UnstorableNumber) and
                 f" {refusal} cannot hold ".encode() in message)
            if not case.config_path_missing and not named and not mentions_type_check(message):
                self.problems.append(f"{command}: no message {ref.TYPE_CHECK_FAILED!r}")
            if os.path.exists(self.path(output)):
                self.problems.append(f"{command}: wrote {output} for a file that is no "
                                     "configuration")
            return
        if result.returncode != 0:
            self.problems.append(f"{command}: exit {result.returncode}: "
                                 f"{result.stderr.decode('utf-8', 'replace').strip()}")
        self.expect_output(output, expected)
        self.expect_dropped_keys_named(command, result.stderr)

    def expect_dropped_keys_named(self, command, stderr):
        dropped = ref.read_config(ref.Settings(self.default_password), self.case.config)
        said = stderr.decode("utf-8", "replace")
        for key in dropped:
            if f" {key} holds a NUL byte" not in said:
                self.problems.append(f"{command}: does not say that it dropped {key}")
        if said.count("NUL") != len(dropped):
            self.problems.append(f"{command}: names {said.count('NUL')} values with a NUL, "
                                 f"expected {len(dropped)}: {said.strip()}")

    def expect_normalized_again(self, name):
        """A file that trq61ctl wrote normalizes to the same bytes."""
        written = read_if_present(self.path(name))
        if written is None:
            return
        again = f"again.{name}"
        result = self.run(["normalize", self.path(name), self.path(again)])
        if result is not None and result.returncode != 0:
            self.problems.append(f"normalize of {name}: exit {result.returncode}")
        self.expect_output(again, written)

    def check(self):
        case = self.case
        if case.config is not None:
            with open(self.path("in.cfg"), "wb") as file:
                file.write(case.config)
        if case.config is not None or case.config_path_missing:
            self.check_config_command("normalize", ref.normalize, "cfg")
            self.expect_normalized_again("normalize.cfg")
            self.check_config_command("encode", ref.encode, "frames")
        if case.image is not None:
            with open(self.path("in.image"), "wb") as file:
                file.write(case.image)
            result = self.run(["decode", self.path("in.image"), self.path("decode.cfg"),
                               "--log", self.path("decode.log")])
            if result is not None:
                if result.returncode != 0:
                    self.problems.append(f"decode: exit {result.returncode}: "
                                         f"{result.stderr.decode('utf-8', 'replace').strip()}")
                config, log = ref.decode(case.image, self.default_password)
                self.expect_output("decode.cfg", config)
                self.expect_output("decode.log", log)
                self.expect_normalized_again("decode.cfg")
        return self.problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--trq61ctl", required=True, help="the program under test")
    parser.add_argument("--cases", type=int, default=DEFAULT_CASES)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--default-password", default=ref.DEFAULT_PASSWORD,
                        help="the default password the program was built with")
    args = parser.parse_args(argv)
    program = os.path.abspath(args.trq61ctl)

    cases = all_cases(args.seed, args.cases)
    failed = 0
    with tempfile.TemporaryDirectory(prefix="trq61-offline-") as work:
        directories = [os.path.join(work, f"case-{index}") for index in range(len(cases))]
        for directory in directories:
            os.mkdir(directory)
        with concurrent.futures.ThreadPoolExecutor(PARALLEL_RUNS) as pool:
            runs = [CaseRun(program, case, directory, args.default_password)
                    for case, directory in zip(cases, directories)]
            results = list(pool.map(CaseRun.check, runs))
        kept = None
        for case, directory, problems in zip(cases, directories, results):
            if not problems:
                continue
            failed += 1
            if kept is None:
                kept = tempfile.mkdtemp(prefix="trq61-offline-mismatch-")
            target = os.path.join(kept, os.path.basename(directory))
            shutil.copytree(directory, target)
            print(f"MISMATCH in {case.label} (files in {target}):")
            for problem in problems:
                print("  " + problem.replace("\n", "\n  "))
    print(f"{len(cases) - failed} of {len(cases)} cases agree (seed {args.seed})")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
