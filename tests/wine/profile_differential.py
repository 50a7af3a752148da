#!/usr/bin/env python3
"""Our profile reader against the Windows profile API, as Wine gives it.

Generates hostile but plausible configuration files from a seed (code page 1250, UTF-8 with and
without a byte-order mark, UTF-16), looks every key of a set of sections and keys up in each,
once through GetPrivateProfileStringA under Wine (profile_probe.exe, in a throwaway prefix with
the ANSI code page 1250) and once through our reader (profile_lookups), and compares the two.
The only differences allowed are the documented ones:
  - a text that holds a NUL, which our reader gives whole so that it is refused;
  - escapes inside double quotation marks, proven by reading the same file with every
    backslash made another character: then the two must agree. Only a value that the API gives
    with an escape in it may differ so; a backslash that starts none reads alike in both, also
    in the values in quotation marks at the edge of the API's buffer that every run adds;
  - a file saved as UTF-8 without a byte-order mark, which we read as UTF-8: the API must read
    the same bytes after a mark as we read them without one;
  - a file marked as UTF-8 or UTF-16 that is no such text or holds a character that code page
    1250 lacks, which we refuse.
It also has our writer save configurations of generated texts: each must read back exactly
here, and through the API exactly wherever the plain form carries it (no line break, and no
backslash in a text written in quotation marks).
Any other difference, or Wine that cannot run or has another code page, fails the test.
"""

import argparse
import itertools
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

SECTIONS = ["GENERAL", "PN", "IN", "SSMS", "SMS", "Timers"]
KEYS = ["Type", "PWD", "PN1", "PN2", "PN128", "CAIN1_1", "SAIN1_1", "SSMS_1", "DA", "HA",
        "SMS_IN1_1", "SMS_O2_2", "DTMF_O1_1", "Time_IN_1", "Time_O_2"]
BLANKS = " \t\v\f\x1a"
UNDEFINED_CP1250 = "\x81\x83\x88\x90\x98"
CP1250_LETTERS = "áčďéěíľĺňóôŕřšťúůýžÁČĎÉĚÍĽĹŇÓÔŔŘŠŤÚŮÝŽ€„“”–§°"
OUTSIDE_CP1250 = "ñøĀ☺\ufeff"
VALUE_CHARACTERS = ("abcXYZ0189+*#-_.,:/()@!?" + CP1250_LETTERS + "\"'\\=[];" + " \t\v\f\x1a" +
                    "\x01\x07\x08\x0e\x1b\x1c\x1f\x7f\xa0")
MISSING = "-"
# Text settings and the sections that hold their keys.
WRITTEN_TEXTS = [("EditPassword", "GENERAL", "PWD"), ("PN1", "PN", "PN1"), ("PN2", "PN", "PN2"),
                 ("PN128", "PN", "PN128"), ("SMS_IN1_1", "SMS", "SMS_IN1_1"),
                 ("SMS_IN5_2", "SMS", "SMS_IN5_2"), ("SMS_O1_1", "SMS", "SMS_O1_1"),
                 ("SMS_O2_2", "SMS", "SMS_O2_2"), ("DTMF_O1_1", "DTMF", "DTMF_O1_1"),
                 ("DTMF_O2_2", "DTMF", "DTMF_O2_2")]
BOMS = {"utf-8": b"\xef\xbb\xbf", "utf-16-le": b"\xff\xfe", "utf-16-be": b"\xfe\xff"}


def encode_cp1250(text):
    return b"".join(bytes([ord(c)]) if c in UNDEFINED_CP1250 else c.encode("cp1250")
                    for c in text)


class FileGenerator:
    """One hostile file: its text, how it is encoded, and whether we must refuse it."""

    def __init__(self, rng):
        self.rng = rng

    def blanks(self, most=2):
        return "".join(self.rng.choice(BLANKS) for _ in range(self.rng.randint(0, most)))

    def name(self, name):
        rng = self.rng
        roll = rng.random()
        if roll < 0.15:
            name = "".join(c.swapcase() if rng.random() < 0.5 else c for c in name)
        elif roll < 0.18:
            name = name + rng.choice(["\0x", "x", "\x1c"])
        return name

    def text(self, length, characters=VALUE_CHARACTERS):
        return "".join(self.rng.choice(characters) for _ in range(length))

    def value(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.01:
            body = self.text(1, "xyz") * rng.choice([2045, 2046, 2047, 2048, 2049, 2100])
            mark = rng.choice(["\"", "'", ""])
            return mark + body + mark
        if roll < 0.2:
            return rng.choice(["0", "1", "2", "-1", "12", "0x1A", "$ff", "99", "word", ""])
        if roll < 0.35:
            mark = rng.choice("\"'")
            return mark + self.blanks(1) + self.text(rng.randint(0, 8)) + self.blanks(1) + mark
        if roll < 0.42:
            return "\"" + rng.choice(["a\\r\\nb", "C:\\temp\\", "\\\\n", "x\\ny"]) + "\""
        if roll < 0.45:
            return self.text(rng.randint(0, 4)) + "\0" + self.text(rng.randint(0, 4))
        if roll < 0.5:
            return rng.choice(["\"", "'", "\"'", "\"\"", "''", "\"x", "x'"])
        return self.text(rng.randint(0, 12))

    def head(self, section):
        rng = self.rng
        tail = rng.choice(["", "", "", " ; numbers", "x", "]", "=3", "]x]", "\v", "[y]"])
        close = "" if rng.random() < 0.04 else "]"
        return (self.blanks() + "[" + self.blanks(1) + self.name(section) + self.blanks(1) +
                close + tail)

    def key_line(self, key):
        rng = self.rng
        if rng.random() < 0.08:
            return self.blanks() + self.name(key) + self.blanks()  # no "="
        return (self.blanks() + self.name(key) + self.blanks() + "=" + self.blanks() +
                self.value() + self.blanks())

    def junk_line(self):
        rng = self.rng
        return rng.choice(["", self.blanks(3), ";PN1=9", "=v", "x[PN]", self.text(6),
                           "[" + self.text(3) + "]"])

    def lines(self):
        rng = self.rng
        lines = [self.junk_line() for _ in range(rng.choice([0, 0, 0, 1, 2]))]
        if rng.random() < 0.9:
            lines.append(self.head("GENERAL"))
            type_value = rng.choices(["TRQ61-7N", "trq61-7n", " TRQ61-7N\t", "\"TRQ61-7N\"",
                                      "'TRQ61-7N"], [80, 5, 5, 5, 5])[0]
            if rng.random() < 0.95:
                lines.append(self.blanks() + self.name("Type") + self.blanks() + "=" +
                             type_value)
        for _ in range(rng.randint(10, 80)):
            roll = rng.random()
            if roll < 0.15:
                lines.append(self.head(rng.choice(SECTIONS)))
            elif roll < 0.9:
                lines.append(self.key_line(rng.choice(KEYS)))
            else:
                lines.append(self.junk_line())
        return lines

    def joined(self, lines):
        rng = self.rng
        text = ""
        for line in lines:
            text += line + rng.choices(["\r\n", "\n", "\r", "\n\r"], [85, 8, 4, 3])[0]
        return text[:-1] if rng.random() < 0.05 else text

    def generate(self):
        """The bytes and whether our reader must refuse them."""
        rng = self.rng
        kind = rng.choices(["cp1250", "unmarked", "utf-8", "utf-16-le", "utf-16-be", "invalid",
                            "second mark", "odd"], [62, 10, 12, 6, 4, 2, 2, 2])[0]
        text = self.joined(self.lines())
        if kind == "cp1250":
            return encode_cp1250(text), False
        text = "".join(c for c in text if c not in UNDEFINED_CP1250)
        if kind == "unmarked":
            return text.encode("utf-8"), False
        refused = kind in ("invalid", "second mark", "odd")
        if kind in ("utf-8", "utf-16-le", "utf-16-be") and rng.random() < 0.15:
            at = rng.randint(0, len(text))
            text = text[:at] + rng.choice(OUTSIDE_CP1250) + text[at:]
            refused = True
        if kind in ("invalid", "second mark"):
            data = BOMS["utf-8"] + text.encode("utf-8")
            if kind == "invalid":
                at = rng.randint(len(BOMS["utf-8"]), len(data))
                return data[:at] + rng.choice([b"\xe8", b"\xc4", b"\xed\xa0\x80"]) + data[at:], True
            return BOMS["utf-8"] + data, True
        codec = "utf-16-le" if kind == "odd" else kind
        data = BOMS[codec] + text.encode(codec)
        return (data + b"x" if kind == "odd" else data), refused


def buffer_edge_files():
    """Double-quoted values about as long as the API's buffer, each with a backslash that starts
    no escape: at the edge the API drops the body's last character, and so must we."""
    for length in (2046, 2047, 2048):
        for at in (0, length // 2, length - 1):
            body = "x" * at + "\\" + "x" * (length - at - 1)
            yield encode_cp1250("[GENERAL]\r\nType=TRQ61-7N\r\n[SMS]\r\n"
                                f"SMS_IN1_1=\"{body}\"\r\n")


def shown(value):
    """A value for a message: a long one by its length, beginning and end."""
    if value is None or len(value) <= 80:
        return repr(value)
    return f"{len(value)} bytes {value[:30]!r}…{value[-30:]!r}"


def holds_escape(value):
    """Whether a value as the API gives it holds one of the escapes of double quotation marks."""
    return any(escape in value for escape in (b"\\r", b"\\n", b"\\\\"))


def written_text(rng):
    """A text a setting may hold, with the edges that the writer must put in quotation marks."""
    characters = VALUE_CHARACTERS + UNDEFINED_CP1250 + "\r\n"
    body = "".join(rng.choice(characters) for _ in range(rng.randint(0, 12)))
    roll = rng.random()
    if roll < 0.3:
        return rng.choice(BLANKS) + body + rng.choice(BLANKS + "x")
    if roll < 0.45:
        mark = rng.choice("\"'")
        return mark + body + mark
    if roll < 0.47:
        return "x" * 2045 + rng.choice(BLANKS)
    return body


def written_plainly(text):
    """Whether the writer puts the text as it stands, without quotation marks."""
    return text == "" or (text[0] not in BLANKS and text[-1] not in BLANKS and
                          not (len(text) >= 2 and text[0] in "\"'" and text[-1] == text[0]) and
                          "\r" not in text and "\n" not in text)


def carried_plainly(text):
    """Whether a reader without our escapes reads the written text back whole."""
    return "\r" not in text and "\n" not in text and (written_plainly(text) or "\\" not in text)


def read_back_as_utf8(data):
    """Whether our reader takes these unmarked bytes as UTF-8 (see ProfileText)."""
    if all(byte < 0x80 for byte in data) or any(data.startswith(m) for m in BOMS.values()):
        return False
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        return False
    try:
        encode_cp1250(text)
    except UnicodeEncodeError:
        return False
    return True


def escape_twin(data):
    """The same file with every backslash another character, so that it holds no escape."""
    for codec, mark in BOMS.items():
        if data.startswith(mark) and codec != "utf-8":
            body = data[len(mark):]
            if len(body) % 2:
                return None
            text = body.decode(codec, "surrogatepass")
            return mark + text.replace("\\", "\x01").encode(codec, "surrogatepass")
    return data.replace(b"\\", b"\x01")  # code page 1250 and UTF-8 alike


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


EVERY_KEY = [(section, key) for section in SECTIONS for key in KEYS]


def write_list(path, files, windows):
    """files: (path, [(section, key)]) for each file."""
    with open(path, "w") as listing:
        for name, queries in files:
            shown = windows_path(name) if windows else name
            listing.write("F " + shown.encode().hex() + "\n")
            for section, key in queries:
                listing.write(f"K {section.encode().hex()} {key.encode().hex()}\n")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def find_wine():
    for candidate in ("wine64", "/usr/lib/wine/wine64", "wine"):
        found = shutil.which(candidate)
        if found:
            server = shutil.which("wineserver", path=os.path.dirname(found) + os.pathsep +
                                  "/usr/lib/wine" + os.pathsep + os.environ.get("PATH", ""))
            server = server or shutil.which("/usr/lib/wine/wineserver64")
            return found, server
    fail("Wine is not installed (Debian: apt-get install wine64); the test needs its profile "
         "API and is not skipped")


def run_wine(probe, listing, folder):
    wine, wineserver = find_wine()
    prefix = os.path.join(folder, "prefix")
    environment = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": folder,
        "WINEPREFIX": prefix,
        "WINEDEBUG": "-all",
        # The ANSI code page 1250 of a Slovak Windows; Wine takes it from the locale's name.
        "LC_ALL": "sk_SK.UTF-8",
        # No display, no downloads: nothing may ask for Mono, Gecko or a desktop menu.
        "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe=d",
    }
    started = time.monotonic()
    try:
        boot = subprocess.run([wine, "wineboot", "-i"], env=environment, capture_output=True,
                              timeout=180)
        booted = time.monotonic()
        if boot.returncode != 0:
            fail(f"wineboot ended with {boot.returncode}: {boot.stderr.decode(errors='replace')}")
        result = subprocess.run([wine, probe, windows_path(listing)], env=environment,
                                capture_output=True, timeout=180)
    except subprocess.TimeoutExpired as error:
        fail(f"Wine did not end within {error.timeout} s: {error.cmd}")
    finally:
        if wineserver:
            subprocess.run([wineserver, "-k"], env=environment, capture_output=True, timeout=60)
    if result.returncode != 0:
        fail(f"profile_probe.exe under Wine ended with {result.returncode}: "
             f"{result.stderr.decode(errors='replace')}")
    lines = result.stdout.decode().splitlines()
    if not lines or lines[0] != "acp 1250":
        fail(f"Wine's ANSI code page is not 1250: {lines[:1]}")
    print(f"Wine: prefix made in {booted - started:.1f} s, look-ups in "
          f"{time.monotonic() - booted:.1f} s")
    return lines[1:]


def ours(lookups, listing):
    result = subprocess.run([lookups, listing], capture_output=True, timeout=120)
    if result.returncode != 0:
        fail(f"profile_lookups ended with {result.returncode}: {result.stderr.decode()}")
    files = []
    for line in result.stdout.decode().splitlines():
        if line.startswith("F "):
            encoding, refused, typed = line.split()[1:]
            files.append({"encoding": encoding, "refused": refused == "1",
                          "type": typed == "1", "values": []})
        else:
            files[-1]["values"].append(line)
    return files


def value_bytes(answer):
    return None if answer == MISSING else bytes.fromhex(answer[1:])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--probe", required=True)
    parser.add_argument("--lookups", required=True)
    parser.add_argument("--files", type=int, default=300)
    parser.add_argument("--written", type=int, default=30, help="configurations our writer saves")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="a folder to keep the files in")
    args = parser.parse_args()
    if not os.path.isfile(args.probe):
        fail(f"{args.probe} was not built: install gcc-mingw-w64-x86-64 and configure again")

    folder = args.keep or tempfile.mkdtemp(prefix="trq61-profile-")
    keep = [args.keep] if args.keep else []
    os.makedirs(folder, exist_ok=True)
    try:
        rng = random.Random(args.seed)
        cases = []
        generated = (FileGenerator(rng).generate() for _ in range(args.files))
        edges = ((data, False) for data in buffer_edge_files())
        for number, (data, refused) in enumerate(itertools.chain(generated, edges)):
            path = os.path.join(folder, f"case{number:03}.cfg")
            with open(path, "wb") as file:
                file.write(data)
            case = {"path": path, "data": data, "refused": refused,
                    "utf8": read_back_as_utf8(data), "wine": path, "twin": None}
            if case["utf8"]:
                case["wine"] = path + ".marked"
                with open(case["wine"], "wb") as file:
                    file.write(BOMS["utf-8"] + data)
            if b"\\" in data and (twin := escape_twin(data)) is not None:
                case["twin"] = path + ".twin"
                with open(case["twin"], "wb") as file:
                    file.write(twin)
            cases.append(case)

        saved = []
        for number in range(args.written):
            texts = [written_text(rng) for _ in WRITTEN_TEXTS]
            path = os.path.join(folder, f"saved{number:03}.cfg")
            texts_list = path + ".texts"
            with open(texts_list, "w") as listing:
                for (setting, _, _), text in zip(WRITTEN_TEXTS, texts):
                    listing.write(f"T {setting.encode().hex()} {encode_cp1250(text).hex()}\n")
            written = subprocess.run([args.lookups, "--write", texts_list, path],
                                     capture_output=True, timeout=60)
            if written.returncode != 0:
                fail(f"profile_lookups --write: {written.stderr.decode(errors='replace')}")
            saved.append((path, texts))
        saved_queries = [(section, key) for _, section, key in WRITTEN_TEXTS]

        wine_files = ([(case["wine"], EVERY_KEY) for case in cases] +
                      [(path, saved_queries) for path, _ in saved])
        our_files = ([(case["path"], EVERY_KEY) for case in cases] +
                     [(path, saved_queries) for path, _ in saved] +
                     [(c["twin"], EVERY_KEY) for c in cases if c["twin"]])
        write_list(os.path.join(folder, "wine.list"), wine_files, windows=True)
        write_list(os.path.join(folder, "ours.list"), our_files, windows=False)
        wine_answers = run_wine(args.probe, os.path.join(folder, "wine.list"), folder)
        our_answers = ours(args.lookups, os.path.join(folder, "ours.list"))
        per_file = len(EVERY_KEY)
        expected_answers = per_file * len(cases) + len(saved_queries) * len(saved)
        if len(wine_answers) != expected_answers:
            fail(f"Wine gave {len(wine_answers)} answers for {expected_answers} look-ups")
        twins = iter(our_answers[len(cases) + len(saved):])

        counts = {"keys": 0, "found": 0, "agree": 0, "nul": 0, "escapes": 0, "unmarked": 0,
                  "refused files": 0, "type checks": 0}
        problems = []
        for number, case in enumerate(cases):
            mine = our_answers[number]
            twin = next(twins) if case["twin"] else None
            theirs = wine_answers[number * per_file:(number + 1) * per_file]
            name = os.path.basename(case["path"])
            if mine["refused"] != case["refused"]:
                problems.append(f"{name}: refused here {mine['refused']}, "
                                f"expected {case['refused']}")
            if (mine["encoding"] == "unmarked-utf8") != case["utf8"]:
                problems.append(f"{name}: read as {mine['encoding']}")
            if mine["refused"]:
                counts["refused files"] += 1
                if any(answer != MISSING for answer in mine["values"]):
                    problems.append(f"{name}: refused, but a look-up found a value")
                continue
            wine_type = theirs[SECTIONS.index("GENERAL") * len(KEYS) + KEYS.index("Type")]
            if mine["type"] != (value_bytes(wine_type) == b"TRQ61-7N"):
                problems.append(f"{name}: type check {mine['type']} here, Wine's Type {wine_type}")
            else:
                counts["type checks"] += 1
            for at, (own, other) in enumerate(zip(mine["values"], theirs)):
                counts["keys"] += 1
                section, key = SECTIONS[at // len(KEYS)], KEYS[at % len(KEYS)]
                own_bytes, other_bytes = value_bytes(own), value_bytes(other)
                counts["found"] += other != MISSING
                if own == other:
                    counts["unmarked" if case["utf8"] else "agree"] += 1
                elif own_bytes is not None and b"\0" in own_bytes:
                    counts["nul"] += 1
                elif (twin and other_bytes is not None and holds_escape(other_bytes) and
                      value_bytes(twin["values"][at]) == other_bytes.replace(b"\\", b"\x01")):
                    counts["escapes"] += 1
                else:
                    problems.append(f"{name}: [{section}] {key}: here {shown(own_bytes)}, "
                                    f"Wine {shown(other_bytes)}")
        saved_counts = {"texts": 0, "here": 0, "carried": 0, "there": 0}
        wine_saved = wine_answers[per_file * len(cases):]
        for number, (path, texts) in enumerate(saved):
            mine = our_answers[len(cases) + number]
            theirs = wine_saved[number * len(texts):(number + 1) * len(texts)]
            for (setting, _, _), text, own, other in zip(WRITTEN_TEXTS, texts, mine["values"],
                                                         theirs):
                saved_counts["texts"] += 1
                written = encode_cp1250(text)
                if value_bytes(own) == written:
                    saved_counts["here"] += 1
                else:
                    problems.append(f"{os.path.basename(path)}: {setting} {text!r} reads back "
                                    f"here as {value_bytes(own)!r}")
                if carried_plainly(text):
                    saved_counts["carried"] += 1
                    if value_bytes(other) == written:
                        saved_counts["there"] += 1
                    else:
                        problems.append(f"{os.path.basename(path)}: {setting} {text!r} reads "
                                        f"back through the API as {value_bytes(other)!r}")
        files_compared = len(cases) - counts["refused files"]
        print(f"{len(cases)} files ({args.files} of seed {args.seed}, "
              f"{len(cases) - args.files} at the buffer's edge), {files_compared} compared, "
              f"{counts['refused files']} refused here as documented; type check agrees on "
              f"{counts['type checks']} of {files_compared}")
        print(f"{counts['keys']} keys compared ({counts['found']} with a value through the API): "
              f"{counts['agree']} agree, {counts['unmarked']} "
              f"agree with the file read after a UTF-8 mark (saved without one), "
              f"{counts['nul']} differ by a NUL in the text, {counts['escapes']} by escapes "
              f"inside double quotation marks; {len(problems)} other differences")
        print(f"{len(saved)} configurations saved by our writer, {saved_counts['texts']} texts: "
              f"{saved_counts['here']} read back exactly here; {saved_counts['there']} of the "
              f"{saved_counts['carried']} that the plain form carries read back exactly through "
              f"the API")
        for problem in problems[:40]:
            print(problem, file=sys.stderr)
        if problems:
            keep.append(folder)
            fail(f"{len(problems)} differences outside the documented ones "
                 f"(files kept in {folder})")
            return 1
        return 0
    finally:
        if not keep:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
