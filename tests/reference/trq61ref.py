#!/usr/bin/env python3
"""Reference model of the TRQ61-7N programmer's offline rules.

An independent second implementation, kept deliberately plain, against which
trq61ctl is compared byte for byte: the settings with their start and New
values, the configuration file writer and reader, the blocks a write sends,
the read side that takes blocks into the settings, and the event log lines.

Run as a program it offers the same offline commands as trq61ctl:
    trq61ref.py normalize IN.cfg OUT.cfg
    trq61ref.py encode IN.cfg OUT.frames
    trq61ref.py decode IMAGE OUT.cfg --log OUT.log
"""

import argparse
import re
import sys
from dataclasses import dataclass

DEFAULT_PASSWORD = "7395"
MODEL_NAME = "TRQ61-7N"
TYPE_CHECK_FAILED = "Súbor neobsahuje konfiguráciu TRQ61-7N!"
EXIT_NOT_A_CONFIGURATION = 2

# ---------------------------------------------------------------------------
# Code page 1250. Python's codec leaves five bytes undefined; they map to the
# control characters of the same value so that every byte survives a round trip.

UNDEFINED_CP1250_BYTES = (0x81, 0x83, 0x88, 0x90, 0x98)


def _build_cp1250_tables():
    to_char = []
    for byte in range(256):
        if byte in UNDEFINED_CP1250_BYTES:
            to_char.append(chr(byte))
        else:
            to_char.append(bytes([byte]).decode("cp1250"))
    return to_char, {char: byte for byte, char in enumerate(to_char)}


_CP1250_TO_CHAR, _CHAR_TO_CP1250 = _build_cp1250_tables()


def decode_cp1250(data):
    return "".join(_CP1250_TO_CHAR[byte] for byte in data)


def encode_cp1250(text):
    try:
        return bytes(_CHAR_TO_CP1250[char] for char in text)
    except KeyError as error:
        raise ValueError(f"character {error.args[0]!r} has no code page 1250 byte") from None


# ---------------------------------------------------------------------------
# The settings: one catalogue in family order, input or output outer and the
# telephone-number entry inner.

INPUTS = range(1, 6)
OUTPUTS = range(1, 3)
ENTRIES = range(1, 129)
EVENTS = range(1, 3)
TIMER_NAMES = [f"Time_IN_{i}" for i in INPUTS] + [f"Time_O_{k}" for k in OUTPUTS]

TEXT, FLAG, MEMO, NUMBER = "text", "flag", "memo", "number"


@dataclass(frozen=True)
class Setting:
    name: str
    kind: str
    start: object
    after_new: object
    limit: int = 0  # characters that can be typed into a text, memo
    minimum: int = 0
    maximum: int = 0


def _catalogue(default_password):
    settings = []
    for n in ENTRIES:
        settings.append(Setting(f"PN{n}", TEXT, "+421" if n == 1 else "", "", limit=15))
    for prefix in ("CAIN", "CNIN", "SAIN", "SNIN"):
        for i in INPUTS:
            for n in ENTRIES:
                settings.append(Setting(f"{prefix}{i}_{n}", FLAG, n == 1, False))
    for prefix in ("SSOUT", "RSOUT", "DSOUT"):
        for k in OUTPUTS:
            for n in ENTRIES:
                settings.append(Setting(f"{prefix}{k}_{n}", FLAG, n == 1, False))
    for n in ENTRIES:
        settings.append(Setting(f"SSMS_{n}", FLAG, n == 1, False))
    for i in INPUTS:
        for j in EVENTS:
            settings.append(Setting(f"SMS_IN{i}_{j}", MEMO, "", "", limit=127))
    for k in OUTPUTS:
        for j in EVENTS:
            settings.append(Setting(f"SMS_O{k}_{j}", MEMO, "", "", limit=127))
    for k in OUTPUTS:
        for j in EVENTS:
            settings.append(Setting(f"DTMF_O{k}_{j}", TEXT, "", "", limit=15))
    for i in INPUTS:
        settings.append(Setting(f"Time_IN_{i}", NUMBER, 0, 0, maximum=65535))
    for k in OUTPUTS:
        settings.append(Setting(f"Time_O_{k}", NUMBER, 0, 0, maximum=65535))
    settings.append(Setting("CSpinEditAutoDay", NUMBER, 0, 0, maximum=31))
    settings.append(Setting("CSpinEditAutoHour", NUMBER, 10, 10, maximum=23))
    settings.append(
        Setting("EditPassword", TEXT, default_password, default_password, limit=15))
    return settings


class Settings:
    """The configuration by composed name, with the number fields' range rule."""

    def __init__(self, default_password=DEFAULT_PASSWORD, phase="new"):
        self.default_password = default_password
        self.catalogue = _catalogue(default_password)
        self.by_name = {setting.name: setting for setting in self.catalogue}
        self.values = {
            setting.name: (setting.start if phase == "start" else setting.after_new)
            for setting in self.catalogue
        }

    def __getitem__(self, name):
        return self.values[name]

    def __setitem__(self, name, value):
        setting = self.by_name[name]
        if setting.kind == NUMBER:
            value = min(max(value, setting.minimum), setting.maximum)
        elif setting.kind == FLAG:
            value = bool(value)
        self.values[name] = value


# ---------------------------------------------------------------------------
# Configuration file writer.

CFG_TYPE = MODEL_NAME
# The Windows profile reader's white space, Ctrl-Z included.
INI_BLANKS = " \t\v\f\x1a"
# A backslash that stands before one of these in a text is doubled inside double quotes, or it
# would be read as the start of an escape.
_BACKSLASH_BEFORE_ESCAPE = re.compile(r"\\(?=[rn\\\r\n])")


def _read_back_whole(text):
    """Whether the profile reading rules give this text back as written."""
    return text == "" or (text[0] not in INI_BLANKS and text[-1] not in INI_BLANKS and
                          _unquote(text) == text and "\r" not in text and "\n" not in text)


def ini_value(text):
    """A text as written after "key=": as it stands when reading leaves it whole, else in
    double quotes with CR and LF as \\r and \\n."""
    if _read_back_whole(text):
        return text
    body = _BACKSLASH_BEFORE_ESCAPE.sub(r"\\\\", text)
    body = body.replace("\r", "\\r").replace("\n", "\\n")
    if len(body) == INI_VALUE_LIMIT:
        # A body that fills the reader's buffer loses its last character unless it holds an
        # escape: a backslash that starts none is written as one.
        at = 0
        while at < len(body):
            if body[at] == "\\" and at + 1 < len(body) and body[at + 1] in "rn\\":
                at += 2
            elif body[at] == "\\":
                body = body[:at] + "\\" + body[at:]
                break
            else:
                at += 1
    return '"' + body + '"'


def _flag_line(settings, name):
    return f"{name}={'1' if settings[name] else '0'}"


def _text_line(settings, key, name=None):
    return f"{key}={ini_value(settings[name or key])}"


def config_lines(settings):
    lines = ["[GENERAL]", f"Type={CFG_TYPE}", _text_line(settings, "PWD", "EditPassword"), "[PN]"]
    lines += [_text_line(settings, f"PN{n}") for n in ENTRIES]
    lines.append("[IN]")
    for i in INPUTS:
        for n in ENTRIES:
            for prefix in ("CAIN", "SAIN", "CNIN", "SNIN"):
                lines.append(_flag_line(settings, f"{prefix}{i}_{n}"))
    lines.append("[OUT]")
    for k in OUTPUTS:
        for n in ENTRIES:
            for prefix in ("SSOUT", "RSOUT", "DSOUT"):
                lines.append(_flag_line(settings, f"{prefix}{k}_{n}"))
    lines.append("[SSMS]")
    lines += [_flag_line(settings, f"SSMS_{n}") for n in ENTRIES]
    lines.append(f"DA={settings['CSpinEditAutoDay']}")
    lines.append(f"HA={settings['CSpinEditAutoHour']}")
    lines.append("[SMS]")
    lines += [_text_line(settings, f"SMS_IN{i}_{j}") for i in INPUTS for j in EVENTS]
    lines += [_text_line(settings, f"SMS_O{k}_{j}") for k in OUTPUTS for j in EVENTS]
    lines.append("[DTMF]")
    lines += [_text_line(settings, f"DTMF_O{k}_{j}") for k in OUTPUTS for j in EVENTS]
    lines.append("[Timers]")
    lines += [f"Time_IN_{i}={settings[f'Time_IN_{i}']}" for i in INPUTS]
    lines += [f"Time_O_{k}={settings[f'Time_O_{k}']}" for k in OUTPUTS]
    return lines


def text_file_bytes(lines):
    return b"".join(encode_cp1250(line) + b"\r\n" for line in lines)


def write_config(settings):
    return text_file_bytes(config_lines(settings))


# ---------------------------------------------------------------------------
# INI reader with the Windows profile rules.

INI_VALUE_LIMIT = 2047
_LINE_END = re.compile(r"\r\n|\r|\n")
_INTEGER = re.compile(r"([+-]?)(?:0[xX]([0-9A-Fa-f]+)|\$([0-9A-Fa-f]+)|([0-9]+))")
INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1


def parse_integer(value):
    """The number a profile value stands for, or None when it is no 32-bit integer."""
    match = _INTEGER.fullmatch(value)
    if not match:
        return None
    sign, hex_x, hex_dollar, decimal = match.groups()
    number = int(hex_x or hex_dollar, 16) if decimal is None else int(decimal)
    if sign == "-":
        number = -number
    return number if INT32_MIN <= number <= INT32_MAX else None


def _unquote(value):
    if len(value) >= 2 and value[0] in "\"'" and value[-1] == value[0]:
        return value[1:-1]
    return value


_ESCAPE = re.compile(r"\\([rn\\])")
_ESCAPED = {"r": "\r", "n": "\n", "\\": "\\"}


def profile_value(value):
    """The text of a key line's value: blanks and one pair of equal quotation marks dropped;
    inside double quotes \\r, \\n and \\\\ stand for CR, LF and a backslash."""
    value = value.strip(INI_BLANKS)
    text = _unquote(value)
    quoted = text != value
    # The Windows reader's buffer: a quoted body that fills it loses its last character, and so
    # does one whose backslashes start no escape, which reads as the Windows reader reads it.
    limit = INI_VALUE_LIMIT - 1 if quoted and len(text) == INI_VALUE_LIMIT else INI_VALUE_LIMIT
    if quoted and value[0] == '"' and "\\" in text:
        unescaped = _ESCAPE.sub(lambda match: _ESCAPED[match.group(1)], text)
        return unescaped[:limit if len(unescaped) == len(text) else INI_VALUE_LIMIT]
    return text[:limit]


_MARKS = ((b"\xef\xbb\xbf", "utf-8"), (b"\xff\xfe", "utf-16-le"), (b"\xfe\xff", "utf-16-be"))


def _in_code_page(text):
    return all(char in _CHAR_TO_CP1250 for char in text)


def profile_text(data):
    """The text of a profile file: after a byte-order mark in its encoding, without one as
    UTF-8 when it is UTF-8 of code page 1250 characters beyond ASCII, else as code page 1250.
    None for a marked file that is no text of its encoding or holds a character that code page
    1250 lacks."""
    for mark, codec in _MARKS:
        if data.startswith(mark):
            try:
                text = data[len(mark):].decode(codec)
            except UnicodeDecodeError:
                return None
            return text if _in_code_page(text) else None
    if any(byte >= 0x80 for byte in data):
        try:
            text = data.decode("utf-8")
            if _in_code_page(text):
                return text
        except UnicodeDecodeError:
            pass
    return decode_cp1250(data)


def _profile_name(text):
    """A section or key name as the Windows reader keeps it: without blanks, up to a NUL."""
    return text.strip(INI_BLANKS).split("\0", 1)[0].lower()


class IniFile:
    """Sections from head line to head line; the first matching key counts, and a line
    without "=" is a key without a value. A head begins with "[" and ends at its last "]"."""

    def __init__(self, data):
        self.sections = {}
        text = profile_text(data)
        self.readable = text is not None
        current = None
        for line in _LINE_END.split(text or ""):
            line = line.strip(INI_BLANKS)
            if not line:
                continue
            if line.startswith("[") and "]" in line:
                name = _profile_name(line[1:line.rindex("]")])
                if name in self.sections:
                    current = {}  # only the first section of a name is looked in
                else:
                    current = self.sections[name] = {}
                continue
            if current is None:
                continue
            key, equals, value = line.partition("=")
            current.setdefault(_profile_name(key), value.strip(INI_BLANKS) if equals else None)

    def _value(self, section, key):
        return self.sections.get(section.lower(), {}).get(key.lower())

    def read_text(self, section, key, default):
        value = self._value(section, key)
        return default if value is None else profile_value(value)

    def read_integer(self, section, key, default):
        value = self._value(section, key)
        # The Windows reader gives a value up to its NUL.
        number = None if value is None else parse_integer(profile_value(value.split("\0")[0]))
        return default if number is None else number

    def read_flag(self, section, key, default):
        return self.read_integer(section, key, 1 if default else 0) != 0


# ---------------------------------------------------------------------------
# Configuration file reader.


class NotAConfiguration(Exception):
    pass


class UnreadableText(NotAConfiguration):
    """A file marked as Unicode whose text is none, or holds what code page 1250 lacks."""


class UnstorableNumber(NotAConfiguration):
    """A telephone number with a character that the device would store as another."""


# The characters whose code modulo 16 reads back as themselves, and the separators people write
# numbers with, which are left out.
STORED_NUMBER_CHARACTERS = set("0123456789+<=>?")
NUMBER_SEPARATORS = set(" \u00a0-\u2013")


def stored_number(text):
    """The spelling in which a telephone number is stored, or None when none is."""
    kept = "".join(c for c in text if c not in NUMBER_SEPARATORS)
    return kept if set(kept) <= STORED_NUMBER_CHARACTERS else None


def read_config(settings, data):
    """Applies a file's bytes (None for a file that cannot be read) to the settings. Returns
    the keys of the texts that held a NUL, which take their defaults."""
    ini = IniFile(data or b"")
    if not ini.readable:
        raise UnreadableText("the file holds no text in code page 1250")
    if data is None or ini.read_text("GENERAL", "Type", "") != CFG_TYPE:
        raise NotAConfiguration(TYPE_CHECK_FAILED)
    for n in ENTRIES:
        if stored_number(ini.read_text("PN", f"PN{n}", "")) is None:
            raise UnstorableNumber(f"PN{n}")
    new = Settings(settings.default_password)
    dropped = []

    def apply(section, key, name=None):
        name = name or key
        read = {TEXT: ini.read_text, MEMO: ini.read_text, FLAG: ini.read_flag,
                NUMBER: ini.read_integer}[settings.by_name[name].kind]
        value = read(section, key, new[name])
        if isinstance(value, str) and "\0" in value:
            dropped.append(key)
            value = new[name]
        settings[name] = stored_number(value) if section == "PN" else value

    for n in ENTRIES:
        apply("PN", f"PN{n}")
    for i in INPUTS:
        for n in ENTRIES:
            for prefix in ("CAIN", "CNIN", "SAIN", "SNIN"):
                apply("IN", f"{prefix}{i}_{n}")
    for k in OUTPUTS:
        for n in ENTRIES:
            for prefix in ("SSOUT", "RSOUT", "DSOUT"):
                apply("OUT", f"{prefix}{k}_{n}")
    for n in ENTRIES:
        apply("SSMS", f"SSMS_{n}")
    apply("SSMS", "DA", "CSpinEditAutoDay")
    apply("SSMS", "HA", "CSpinEditAutoHour")
    for i in INPUTS:
        for j in EVENTS:
            apply("SMS", f"SMS_IN{i}_{j}")
    for k in OUTPUTS:
        for j in EVENTS:
            apply("SMS", f"SMS_O{k}_{j}")
            apply("DTMF", f"DTMF_O{k}_{j}")
    for name in TIMER_NAMES:
        apply("Timers", name)
    apply("GENERAL", "PWD", "EditPassword")
    return dropped


# ---------------------------------------------------------------------------
# Device memory map: frames and encodings.

BLOCK_SIZE = 16
PHONE_BLOCKS = range(0, 1024, BLOCK_SIZE)
TEXT_AREA_SIZE = 128
TEXT_AREAS_START = 1024
TEXT_AREAS_END = 2816
BITMAP_PREFIXES = (  # first address, prefix, inputs or outputs
    (2816, "CAIN", INPUTS),
    (2896, "CNIN", INPUTS),
    (2976, "SAIN", INPUTS),
    (3056, "SNIN", INPUTS),
    (3136, "SSOUT", OUTPUTS),
    (3168, "RSOUT", OUTPUTS),
    (3200, "DSOUT", OUTPUTS),
)
STATUS_SMS_BITMAP = 3232
DTMF_BLOCKS = {3248: "DTMF_O1_1", 3264: "DTMF_O1_2", 3280: "DTMF_O2_1", 3296: "DTMF_O2_2"}
PASSWORD_BLOCK = 3312
SCHEDULE_BLOCK = 3328
SCHEDULE_COPY_BLOCK = 3344
REPORT_WORDS_START = 3584
REPORT_WORD_SIZE = 32
TIMERS_WRITE_BLOCK = 4096
EVENTS_START = 4096
EVENTS_END = 8192
TIMERS_READ_BLOCK = 8192
IMAGE_SIZE = TIMERS_READ_BLOCK + BLOCK_SIZE

REPORT_WORDS = (
    "Signal",
    "Napatie",
    "Datum a cas",
    "Restart",
    "Zopnuty",
    "Rozopnuty",
    "Vstup",
    "Vystup",
    "Nabeh napajacieho napatia",
    "Nizke napajacie napatie",
    "Vysoke napajacie napatie",
    "Zachytene rusenie GSM/LTE",
    "Zmena konfiguracie",
    "Nesprávny formát čísla",
)


def text_area_name(area):
    """Name of the memo in text area 0 to 13, in address order."""
    if area < 10:
        return f"SMS_IN{area % 5 + 1}_{area // 5 + 1}"
    return f"SMS_O{(area - 10) // 2 + 1}_{(area - 10) % 2 + 1}"


def block_frame(address, data):
    assert len(data) == BLOCK_SIZE
    return bytes([address >> 8, address & 0xFF]) + bytes(data)


def pack_number(text):
    codes = []
    for byte in encode_cp1250(text[:15]).ljust(16, b"\0"):
        codes.append(0 if byte == 0 else 10 if byte == ord("0") else byte % 16)
    return bytes(codes[2 * m] << 4 | codes[2 * m + 1] for m in range(8))


def unpack_number(packed):
    text = []
    for byte in packed:
        for code in (byte >> 4, byte & 0x0F):
            if code == 0:
                return "".join(text)
            text.append("0" if code == 10 else "+" if code == 11 else chr(0x30 + code))
    return "".join(text)


def to_bcd(value):
    return (value // 10) << 4 | value % 10


def from_bcd(byte):
    return (byte >> 4) * 10 + (byte & 0x0F)


def zero_padded(data, size):
    return bytes(data[:size]).ljust(size, b"\0")


def text_until_zero(data):
    end = data.find(b"\0")
    return decode_cp1250(data if end < 0 else data[:end])


def bitmap(settings, name_of_entry):
    data = bytearray(BLOCK_SIZE)
    for n in ENTRIES:
        if settings[name_of_entry(n)]:
            data[(n - 1) // 8] |= 1 << (n - 1) % 8
    return bytes(data)


def short_text(text):
    return zero_padded(encode_cp1250(text)[:15], BLOCK_SIZE)


# ---------------------------------------------------------------------------
# Writing: the 239 blocks in the order the device receives them.


def write_frames(settings):
    frames = []
    for address in PHONE_BLOCKS:
        n = address // 8 + 1
        numbers = pack_number(settings[f"PN{n}"]) + pack_number(settings[f"PN{n + 1}"])
        frames.append(block_frame(address, numbers))

    def text_area(name, start):
        area = zero_padded(encode_cp1250(settings[name])[:127], TEXT_AREA_SIZE)
        for offset in range(0, TEXT_AREA_SIZE, BLOCK_SIZE):
            frames.append(block_frame(start + offset, area[offset:offset + BLOCK_SIZE]))

    for state in EVENTS:
        for i in INPUTS:
            text_area(f"SMS_IN{i}_{state}", 1024 + (state - 1) * 640 + (i - 1) * 128)
    for k in OUTPUTS:
        for state in EVENTS:
            text_area(f"SMS_O{k}_{state}", 2304 + (k - 1) * 256 + (state - 1) * 128)
    for first, prefix, members in BITMAP_PREFIXES:
        for member in members:
            frames.append(block_frame(first + (member - 1) * BLOCK_SIZE,
                                      bitmap(settings, lambda n: f"{prefix}{member}_{n}")))
    frames.append(block_frame(STATUS_SMS_BITMAP, bitmap(settings, lambda n: f"SSMS_{n}")))
    for address, name in DTMF_BLOCKS.items():
        frames.append(block_frame(address, short_text(settings[name])))
    frames.append(block_frame(PASSWORD_BLOCK, short_text(settings["EditPassword"])))
    schedule = zero_padded(
        bytes([to_bcd(settings["CSpinEditAutoDay"]), to_bcd(settings["CSpinEditAutoHour"])]),
        BLOCK_SIZE)
    frames.append(block_frame(SCHEDULE_BLOCK, schedule))
    frames.append(block_frame(SCHEDULE_COPY_BLOCK, schedule))
    for r, word in enumerate(REPORT_WORDS):
        packed = zero_padded(encode_cp1250(word), REPORT_WORD_SIZE)
        start = REPORT_WORDS_START + r * REPORT_WORD_SIZE
        frames.append(block_frame(start, packed[:BLOCK_SIZE]))
        frames.append(block_frame(start + BLOCK_SIZE, packed[BLOCK_SIZE:]))
    timers = b"".join((settings[name] & 0xFFFF).to_bytes(2, "big") for name in TIMER_NAMES)
    frames.append(block_frame(TIMERS_WRITE_BLOCK, zero_padded(timers, BLOCK_SIZE)))
    return frames


# ---------------------------------------------------------------------------
# Event log.

EVENT_TEXTS = (
    ' - Štart TRQ61-7N',
    ' - Hlasové volanie "Zopnutý vstup 1" úspešné',
    ' - Hlasové volanie "Zopnutý vstup 1" neúspešné - hovor neprijatý',
    ' - Hlasové volanie "Zopnutý vstup 1" neúspešné - hovor odmietnutý',
    ' - Hlasové volanie "Zopnutý vstup 1" neúspešné - výpadok signálu',
    ' - Hlasové volanie "Zopnutý vstup 2" úspešné',
    ' - Hlasové volanie "Zopnutý vstup 2" neúspešné - hovor neprijatý',
    ' - Hlasové volanie "Zopnutý vstup 2" neúspešné - hovor odmietnutý',
    ' - Hlasové volanie "Zopnutý vstup 2" neúspešné - výpadok signálu',
    ' - Hlasové volanie "Zopnutý vstup 3" úspešné',
    ' - Hlasové volanie "Zopnutý vstup 3" neúspešné - hovor neprijatý',
    ' - Hlasové volanie "Zopnutý vstup 3" neúspešné - hovor odmietnutý',
    ' - Hlasové volanie "Zopnutý vstup 3" neúspešné - výpadok signálu',
    ' - Hlasové volanie "Zopnutý vstup 4" úspešné',
    ' - Hlasové volanie "Zopnutý vstup 4" neúspešné - hovor neprijatý',
    ' - Hlasové volanie "Zopnutý vstup 4" neúspešné - hovor odmietnutý',
    ' - Hlasové volanie "Zopnutý vstup 4" neúspešné - výpadok signálu',
    ' - Hlasové volanie "Zopnutý vstup 5" úspešné',
    ' - Hlasové volanie "Zopnutý vstup 5" neúspešné - hovor neprijatý',
    ' - Hlasové volanie "Zopnutý vstup 5" neúspešné - hovor odmietnutý',
    ' - Hlasové volanie "Zopnutý vstup 5" neúspešné - výpadok signálu',
    ' - Hlasové volanie "Rozopnutý vstup 1" úspešné',
    ' - Hlasové volanie "Rozopnutý vstup 1" neúspešné - hovor neprijatý',
    ' - Hlasové volanie "Rozopnutý vstup 1" neúspešné - hovor odmietnutý',
    ' - Hlasové volanie "Rozopnutý vstup 1" neúspešné - výpadok signálu',
    ' - Hlasové volanie "Rozopnutý vstup 2" úspešné',
    ' - Hlasové volanie "Rozopnutý vstup 2" neúspešné - hovor neprijatý',
    ' - Hlasové volanie "Rozopnutý vstup 2" neúspešné - hovor odmietnutý',
    ' - Hlasové volanie "Rozopnutý vstup 2" neúspešné - výpadok signálu',
    ' - Hlasové volanie "Rozopnutý vstup 3" úspešné',
    ' - Hlasové volanie "Rozopnutý vstup 3" neúspešné - hovor neprijatý',
    ' - Hlasové volanie "Rozopnutý vstup 3" neúspešné - hovor odmietnutý',
    ' - Hlasové volanie "Rozopnutý vstup 3" neúspešné - výpadok signálu',
    ' - Hlasové volanie "Rozopnutý vstup 4" úspešné',
    ' - Hlasové volanie "Rozopnutý vstup 4" neúspešné - hovor neprijatý',
    ' - Hlasové volanie "Rozopnutý vstup 4" neúspešné - hovor odmietnutý',
    ' - Hlasové volanie "Rozopnutý vstup 4" neúspešné - výpadok signálu',
    ' - Hlasové volanie "Rozopnutý vstup 5" úspešné',
    ' - Hlasové volanie "Rozopnutý vstup 5" neúspešné - hovor neprijatý',
    ' - Hlasové volanie "Rozopnutý vstup 5" neúspešné - hovor odmietnutý',
    ' - Hlasové volanie "Rozopnutý vstup 5" neúspešné - výpadok signálu',
    ' - Odoslanie SMS "Zopnutý vstup 1" úspešné',
    ' - Odoslanie SMS "Zopnutý vstup 1" neúspešné',
    ' - Odoslanie SMS "Zopnutý vstup 2" úspešné',
    ' - Odoslanie SMS "Zopnutý vstup 2" neúspešné',
    ' - Odoslanie SMS "Zopnutý vstup 3" úspešné',
    ' - Odoslanie SMS "Zopnutý vstup 3" neúspešné',
    ' - Odoslanie SMS "Zopnutý vstup 4" úspešné',
    ' - Odoslanie SMS "Zopnutý vstup 4" neúspešné',
    ' - Odoslanie SMS "Zopnutý vstup 5" úspešné',
    ' - Odoslanie SMS "Zopnutý vstup 5" neúspešné',
    ' - Odoslanie SMS "Rozopnutý vstup 1" úspešné',
    ' - Odoslanie SMS "Rozopnutý vstup 1" neúspešné',
    ' - Odoslanie SMS "Rozopnutý vstup 2" úspešné',
    ' - Odoslanie SMS "Rozopnutý vstup 2" neúspešné',
    ' - Odoslanie SMS "Rozopnutý vstup 3" úspešné',
    ' - Odoslanie SMS "Rozopnutý vstup 3" neúspešné',
    ' - Odoslanie SMS "Rozopnutý vstup 4" úspešné',
    ' - Odoslanie SMS "Rozopnutý vstup 4" neúspešné',
    ' - Odoslanie SMS "Rozopnutý vstup 5" úspešné',
    ' - Odoslanie SMS "Rozopnutý vstup 5" neúspešné',
    ' - Výstup 1 zapnutý prezvonením',
    ' - Výstup 1 vypnutý prezvonením',
    ' - Výstup 2 zapnutý prezvonením',
    ' - Výstup 2 vypnutý prezvonením',
    ' - Výstup 1 zapnutý DTMF kódom',
    ' - Výstup 1 vypnutý DTMF kódom',
    ' - Výstup 2 zapnutý DTMF kódom',
    ' - Výstup 2 vypnutý DTMF kódom',
    ' - Výstup 1 zapnutý SMS kódom',
    ' - Výstup 1 vypnutý SMS kódom',
    ' - Výstup 2 zapnutý SMS kódom',
    ' - Výstup 2 vypnutý SMS kódom',
    ' - Odoslanie stavovej SMS na vyžiadanie úspešné',
    ' - Odoslanie stavovej SMS na vyžiadanie neúspešné',
    ' - Odoslanie stavovej SMS automaticky úspešné',
    ' - Odoslanie stavovej SMS automaticky neúspešné',
    ' - Odoslanie výstražnej SMS "Nízke napájacie napätie" úspešné',
    ' - Odoslanie výstražnej SMS "Nízke napájacie napätie" neúspešné',
    ' - Odoslanie výstražnej SMS "Vysoké napájacie napätie" úspešné',
    ' - Odoslanie výstražnej SMS "Vysoké napájacie napätie" neúspešné',
    ' - Odoslanie výstražnej SMS "Zachytené rušenie" úspešné',
    ' - Odoslanie výstražnej SMS "Zachytené rušenie" neúspešné',
    ' - Zachytené rušenie',
    ' - Pripojenie PC',
    ' - Odpojenie PC',
    ' - Prihlásenie do programovacieho režimu',
    ' - Zmena tel. čísel cez SMS',
    ' - Zmena tel. čísel cez SMS neúspešná - nesprávny formát čísla',
)

EMPTY_SLOT_YEAR = 0xA0  # this year byte and above, or 0, mark an empty slot


def bcd_characters(byte):
    return chr(0x30 + (byte >> 4)) + chr(0x30 + (byte & 0x0F))


def event_line(record):
    """The log line of one 16-byte event record, or None when it adds none."""
    year = record[0]
    if year == 0 or year >= EMPTY_SLOT_YEAR or record[15] >= len(EVENT_TEXTS):
        return None
    century = "19" if year == 0x70 else "20"
    line = (f"{bcd_characters(record[2])}.{bcd_characters(record[1])}.{century}"
            f"{bcd_characters(year)}  {bcd_characters(record[3])}:"
            f"{bcd_characters(record[4])}:{bcd_characters(record[5])}")
    number = unpack_number(record[7:15])
    if number:
        line += " - " + number
    return line + EVENT_TEXTS[record[15]]


# ---------------------------------------------------------------------------
# Reading: blocks taken into the settings by address.

_ANY_LINE_BREAK = re.compile(r"\r\n|\r|\n")


def memo_text(text):
    """A memo holds its line breaks as CR LF, whatever the text brought."""
    return _ANY_LINE_BREAK.sub("\r\n", text)


class DeviceReader:
    """The read side of one transfer: a text buffer kept across blocks, the log."""

    def __init__(self, settings, event_lines=None):
        self.settings = settings
        self.event_lines = [] if event_lines is None else event_lines
        self.text_buffer = bytearray(TEXT_AREA_SIZE)

    def take_block(self, address, data):
        settings = self.settings
        if address < 1024:
            n = address // 8 + 1
            settings[f"PN{n}"] = unpack_number(data[0:8])
            settings[f"PN{n + 1}"] = unpack_number(data[8:16])
        elif address < TEXT_AREAS_END:
            position = (address % TEXT_AREA_SIZE) // BLOCK_SIZE
            self.text_buffer[position * BLOCK_SIZE:(position + 1) * BLOCK_SIZE] = data
            if position == 7:
                name = text_area_name((address - TEXT_AREAS_START) // TEXT_AREA_SIZE)
                settings[name] = memo_text(text_until_zero(bytes(self.text_buffer)))
        elif address < STATUS_SMS_BITMAP:
            first, prefix, _ = [entry for entry in BITMAP_PREFIXES if address >= entry[0]][-1]
            member = (address - first) // BLOCK_SIZE + 1
            self._take_bitmap(data, lambda n: f"{prefix}{member}_{n}")
        elif address == STATUS_SMS_BITMAP:
            self._take_bitmap(data, lambda n: f"SSMS_{n}")
        elif address < PASSWORD_BLOCK:
            if address in DTMF_BLOCKS:
                settings[DTMF_BLOCKS[address]] = text_until_zero(data)
        elif address == PASSWORD_BLOCK:
            settings["EditPassword"] = text_until_zero(data)
        elif address == SCHEDULE_BLOCK:
            settings["CSpinEditAutoDay"] = from_bcd(data[0])
            settings["CSpinEditAutoHour"] = from_bcd(data[1])
        elif EVENTS_START <= address < EVENTS_END:
            if address == EVENTS_START:
                self.event_lines.clear()
            line = event_line(data)
            if line is not None:
                self.event_lines.append(line)
        elif address == TIMERS_READ_BLOCK:
            for index, name in enumerate(TIMER_NAMES):
                settings[name] = int.from_bytes(data[2 * index:2 * index + 2], "big")

    def _take_bitmap(self, data, name_of_entry):
        for n in ENTRIES:
            self.settings[name_of_entry(n)] = bool(data[(n - 1) // 8] >> (n - 1) % 8 & 1)


def read_image(settings, image):
    """A full read of a memory image (block address = offset); returns the log lines."""
    reader = DeviceReader(settings)
    for address in range(0, TIMERS_READ_BLOCK + 1, BLOCK_SIZE):
        reader.take_block(address, image[address:address + BLOCK_SIZE])
    return reader.event_lines


# ---------------------------------------------------------------------------
# The offline commands, as trq61ctl offers them.


def normalize(config, default_password=DEFAULT_PASSWORD):
    settings = Settings(default_password)
    read_config(settings, config)
    return write_config(settings)


def encode(config, default_password=DEFAULT_PASSWORD):
    settings = Settings(default_password)
    read_config(settings, config)
    return b"".join(write_frames(settings))


def decode(image, default_password=DEFAULT_PASSWORD):
    """Returns the configuration file and the log file of a memory image."""
    settings = Settings(default_password, phase="start")
    lines = read_image(settings, image)
    return write_config(settings), text_file_bytes(lines)


def _read_file(path):
    try:
        with open(path, "rb") as file:
            return file.read()
    except OSError:
        return None


def _write_file(path, data):
    with open(path, "wb") as file:
        file.write(data)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--default-password", default=DEFAULT_PASSWORD)
    commands = parser.add_subparsers(dest="command", required=True)
    for name in ("normalize", "encode"):
        command = commands.add_parser(name)
        command.add_argument("input")
        command.add_argument("output")
    command = commands.add_parser("decode")
    command.add_argument("image")
    command.add_argument("output")
    command.add_argument("--log", required=True)
    args = parser.parse_args(argv)

    if args.command == "decode":
        image = _read_file(args.image)
        if image is None or len(image) != IMAGE_SIZE:
            print(f"{args.image}: not a memory image of {IMAGE_SIZE} bytes", file=sys.stderr)
            return 1
        config, log = decode(image, args.default_password)
        _write_file(args.output, config)
        _write_file(args.log, log)
        return 0
    convert = normalize if args.command == "normalize" else encode
    try:
        output = convert(_read_file(args.input), args.default_password)
    except NotAConfiguration as error:
        print(error, file=sys.stderr)
        return EXIT_NOT_A_CONFIGURATION
    _write_file(args.output, output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
