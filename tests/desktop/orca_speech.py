"""What Orca, the screen reader, says while a blind installer logs in and ticks a box of the
grid: Orca itself runs on a private D-Bus session beside the programmer under Xvfb, and its
debug log holds every line it gives speech-dispatcher ("SPEECH OUTPUT: ..."). The programmer is
started as on a desktop, without accessibility forced on: Orca turns it on.

    orca_speech.py orca --programmer P --sim S [--display-from N]

Needs the Debian packages orca and speech-dispatcher (not installed by scripts/setup.sh; this is
a check run by hand). It prints what was spoken after each step and fails when a step's words
are missing, or a digit of the password was spoken; Orca's log is then left in the working
folder."""

import os
import re
import shutil
import subprocess
import sys
import time

from check_accessibility import in_private_session
from desktop import PASSWORD, Desktop, Failure, check_options, run_check, tools_missing, wait_for

SCREEN = (1600, 1000)
ORCA_START_S = 30.0

# The keys of each step, and what Orca must have said after them (Orca's own words in English,
# the programmer's in Slovak).
STEPS = [
    ("the login dialog", Desktop.wait_for_password_dialog, ["Prihlásenie k TRQ61-7N"]),
    ("the password typed", PASSWORD, ["Zadajte heslo"]),
    ("Backspace", ["BackSpace"], []),
    ("the password sent", [PASSWORD[-1], "Return"], ["Komunikujem s TRQ61-7N",
                                                     "Číslo 1, Volať pri zopnutí 1.vstupu na zem."]),
    # Ticked or not as the device had it: either way its state.
    ("Space", ["space"], ["checked"]),
    ("Space again", ["space"], ["checked"]),
    ("down a row", ["Down"], ["Číslo 2, Volať pri zopnutí 1.vstupu na zem."]),
    ("to the numbers", ["shift+Tab"], ["Číslo 2"]),
    ("down a number", ["Down"], ["Číslo 3"]),
    ("a read", lambda desktop: desktop.transfer("Načítať"),
     ["Prenášajú sa dáta. Prosím, čakajte.", "Načítané bloky: 513"]),
]
STEP_S = 15.0  # the longest Orca may take to speak a step (Qt holds a key for as long as Orca
# leaves its key event unanswered); a step without words waits it all
SETTLE_S = 0.5  # and what it says next


class Orca:
    def __init__(self, desktop):
        self.desktop = desktop
        self.log = os.path.join(desktop.folder, "orca-debug.out")
        self.read_to = 0

    def start(self):
        """speech-dispatcher, speaking through its silent module, then Orca."""
        folder = self.desktop.folder
        configuration = os.path.join(folder, "speechd")
        os.makedirs(configuration, exist_ok=True)
        with open(os.path.join(configuration, "speechd.conf"), "w") as conf:
            # libao plays into nothing where there is no sound device.
            conf.write('LogLevel 5\nAddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                       'AudioOutputMethod "libao"\n')
        self.desktop._start("speech-dispatcher", [
            "speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", configuration,
            "--log-dir", folder, "--log-level", "5"])
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket))
        preferences = os.path.join(folder, "orca-preferences")
        os.makedirs(preferences, exist_ok=True)
        self.desktop._start("orca", ["orca", "--replace", "--user-prefs", preferences,
                                     "--debug-file", self.log],
                            dict(self.desktop.environment, HOME=folder))
        try:
            wait_for("Orca to start", lambda: "SPEECH OUTPUT" in self._text(), ORCA_START_S)
        except Failure:
            self.keep_log()
            raise
        self.spoken()

    def keep_log(self):
        if os.path.exists(self.log):
            shutil.copy(self.log, os.path.abspath("orca_speech-debug.out"))

    def _text(self):
        try:
            with open(self.log, errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def spoken(self):
        """What Orca has said since the last call."""
        text = self._text()
        new, self.read_to = text[self.read_to:], len(text)
        return re.findall(r"SPEECH OUTPUT: '(.*?)'(?:\{|$)", new, re.MULTILINE)


class DesktopWithOrca(Desktop):
    """The desktop, Orca on it before the programmer starts, as a blind user's desktop has it."""

    orca = None

    def start_programmer(self, language_index=None):
        if self.orca is None:
            self.orca = Orca(self)
            self.orca.start()
        super().start_programmer(language_index)


def check_orca(desktop):
    orca = desktop.orca
    failures = []
    for step, keys, expected in STEPS:
        if callable(keys):
            keys(desktop)
        elif isinstance(keys, str):
            desktop.type(keys)
        else:
            for key in keys:
                desktop.type(key) if key.isdigit() else desktop.keys(key)
        said = []
        missing = lambda: [words for words in expected if not any(words in line for line in said)]
        deadline = time.monotonic() + STEP_S
        while time.monotonic() < deadline and (missing() or not expected):
            time.sleep(0.2)
            said += orca.spoken()
        time.sleep(SETTLE_S)
        said += orca.spoken()
        print(f"{step}: {said}", flush=True)
        missing = missing()
        if missing:
            failures.append(f"{step}: not said {missing}")
        if step in ("the password typed", "Backspace") and \
                any(digit in line for line in said for digit in PASSWORD):
            failures.append(f"{step}: the password spoken in {said}")
    if failures:
        orca.keep_log()
        raise Failure("\n  " + "\n  ".join(failures) + "\n  (Orca's log: orca_speech-debug.out)")


def main():
    options = check_options(["orca"])
    if tools_missing("dbus-run-session", "orca"):
        return 1
    in_session = in_private_session()
    if in_session is not None:
        return in_session
    binaries = {"programmer": options.programmer, "sim": options.sim}
    desktop = DesktopWithOrca(binaries, SCREEN, options.display_from, language_index=0)
    return run_check(desktop, check_orca, "orca_speech")


if __name__ == "__main__":
    sys.exit(main())
