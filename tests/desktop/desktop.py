"""The programmer's real window on an X server of its own (Xvfb) with a window manager
(openbox), driven by xdotool as a user drives it, against trq61-sim.

Every wait is bounded; whatever was started is stopped on the way out."""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WAIT_S = 20.0  # the longest any single step may take: a transfer at 115200 baud takes about 2 s
POLL_S = 0.05
PASSWORD = "7395"

PASSWORD_DIALOG_SIZE = (232, 80)
# A write shows the language of its report words below the gauge.
PROGRESS_WINDOW_SIZES = {"Načítať": (314, 76), "Odoslať": (314, 100)}


class Failure(Exception):
    pass


def wait_for(what, condition, timeout=WAIT_S):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"waited {timeout:.0f} s for {what}")
        time.sleep(POLL_S)


class Desktop:
    """An X server with openbox, the simulated device, and the programmer on them."""

    def __init__(self, binaries, screen, first_display, programmer_environment=None,
                 language_index=None):
        self.binaries = binaries
        self.screen = screen
        self.first_display = first_display
        self.programmer_environment = programmer_environment or {}
        self.language_index = language_index
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="trq61-desktop-")
        self.environment = None
        self.main_window = None

    # -- start and stop ------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start_x()
            self._start("openbox", ["openbox", "--sm-disable"])
            wait_for("openbox to manage the screen", self._window_manager_running)
            port = os.path.join(self.folder, "port")
            self._start("trq61-sim", [self.binaries["sim"], "--image",
                                      os.path.join(self.folder, "device.img"), "--baud",
                                      "115200", "--password", PASSWORD, "--link", port])
            wait_for("the simulator's port", lambda: os.path.exists(port))
            self.port = port
            self.start_programmer(self.language_index)
            return self
        except BaseException:
            self.__exit__(None, None, None)
            raise

    def __exit__(self, *exception):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)
        return False

    def start_programmer(self, language_index=None):
        """The programmer, its window up. With `language_index` a copy of it runs from a folder
        of its own, whose program settings file starts it in that language."""
        program = self.binaries["programmer"]
        if language_index is not None:
            folder = os.path.join(self.folder, f"programmer-{language_index}")
            os.makedirs(folder, exist_ok=True)
            program = shutil.copy(program, folder)
            with open(os.path.join(folder, "trq61-programmer.INI"), "wb") as settings:
                settings.write(f"[Lang]\r\nLang={language_index}\r\n".encode())
        environment = dict(self.environment, TRQ61_PORT=self.port, QT_QPA_PLATFORM="xcb",
                           HOME=self.folder, XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                           **self.programmer_environment)
        self._start("trq61-programmer", [program], environment)
        self.main_window = wait_for("the main window", lambda: self._find_window(
            lambda w: self.title(w).startswith(("Programátor TRQ61-7N", "TRQ61-7N"))))

    def stop_programmer(self):
        """Ends the programmer as a signal ends it: no exit, no program settings written."""
        for name, process in self.processes:
            if name == "trq61-programmer" and process.poll() is None:
                process.terminate()
                process.wait(timeout=5)
        wait_for("the programmer's windows to go", lambda: not self.visible_windows())

    def _start(self, name, command, environment=None):
        log = open(os.path.join(self.folder, name + ".log"), "wb")
        process = subprocess.Popen(command, env=environment or self.environment,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        self.processes.append((name, process))
        return process

    def _start_x(self):
        # The first display number that no other server holds.
        for number in range(self.first_display, self.first_display + 50):
            if os.path.exists(f"/tmp/.X{number}-lock") or \
                    os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            width, height = self.screen
            server = self._start("Xvfb", ["Xvfb", f":{number}", "-screen", "0",
                                          f"{width}x{height}x24", "-nolisten", "tcp"],
                                 dict(os.environ))
            self.environment = {k: v for k, v in os.environ.items()
                                if not k.startswith(("QT_", "WAYLAND_"))}
            self.environment["DISPLAY"] = f":{number}"
            # Another test may have started a server on the same number a moment earlier: the
            # display is ours only when its lock names our server.
            ours = lambda: self._lock_holder(number) == server.pid and self._answers()
            try:
                wait_for("Xvfb", lambda: server.poll() is not None or ours(), 10)
            except Failure:
                pass
            if server.poll() is None and ours():
                return
            self.processes.remove(("Xvfb", server))
            if server.poll() is None:
                server.kill()
                server.wait()
        raise Failure("no free X display number")

    @staticmethod
    def _lock_holder(number):
        try:
            with open(f"/tmp/.X{number}-lock") as lock:
                return int(lock.read().strip())
        except (OSError, ValueError):
            return None

    def _answers(self):
        return self._run(["xdotool", "getdisplaygeometry"], check=False) is not None

    def _window_manager_running(self):
        answer = self._run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return answer is not None and "window id" in answer

    # -- looking at windows --------------------------------------------------------------

    def _run(self, command, check=True):
        try:
            result = subprocess.run(command, env=self.environment, capture_output=True,
                                    text=True, timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(command)} did not end within 10 s")
        if result.returncode != 0:
            if check:
                raise Failure(f"{' '.join(command)}: {result.stderr.strip()}")
            return None
        return result.stdout

    def visible_windows(self):
        answer = self._run(["xdotool", "search", "--onlyvisible", "--class",
                            "trq61-programmer"], check=False)
        return [int(line) for line in (answer or "").split()]

    def _find_window(self, test):
        for window in self.visible_windows():
            try:
                if test(window):
                    return window
            except Failure:
                pass  # gone meanwhile
        return None

    def window_of_size(self, size):
        return self._find_window(lambda w: self.size(w) == size)

    def title(self, window):
        return self._run(["xdotool", "getwindowname", str(window)]).rstrip("\n")

    def size(self, window):
        answer = self._run(["xdotool", "getwindowgeometry", str(window)])
        width, height = re.search(r"Geometry: (\d+)x(\d+)", answer).groups()
        return int(width), int(height)

    def property(self, window, name):
        return self._run(["xprop", "-id", str(window), name]).strip()

    def frame_extents(self, window):
        """Left, right, top and bottom of the frame the window manager put round it."""
        answer = self.property(window, "_NET_FRAME_EXTENTS")
        numbers = re.findall(r"\d+", answer.partition("=")[2])
        return tuple(int(n) for n in numbers) if len(numbers) == 4 else None

    def outer_geometry(self, window):
        """x, y, width, height of the window with its frame, on the screen."""
        answer = self._run(["xwininfo", "-id", str(window)])
        value = {key: int(number) for key, number in re.findall(
            r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", answer)}
        left, right, top, bottom = self.frame_extents(window) or (0, 0, 0, 0)
        return (value["Absolute upper-left X"] - left, value["Absolute upper-left Y"] - top,
                value["Width"] + left + right, value["Height"] + top + bottom)

    def active_window(self):
        answer = self._run(["xdotool", "getactivewindow"], check=False)
        return int(answer) if answer else None

    # -- acting as the user --------------------------------------------------------------

    def type(self, text):
        self._run(["xdotool", "type", "--delay", "30", text])

    def keys(self, *names):
        self._run(["xdotool", "key", "--delay", "60", *names])

    def click(self, window, x, y):
        self._run(["xdotool", "mousemove", "--window", str(window), str(x), str(y), "click",
                   "1"])

    def screenshot(self, path):
        if shutil.which("import"):
            self._run(["import", "-window", "root", path], check=False)

    def wait_until_main_window_active(self):
        wait_for("the main window to be active again",
                 lambda: self.active_window() == self.main_window)

    def wait_for_password_dialog(self):
        dialog = wait_for("the password dialog", lambda: self.window_of_size(
            PASSWORD_DIALOG_SIZE))
        wait_for("the password dialog to take the keyboard",
                 lambda: self.active_window() == dialog)
        return dialog

    def log_in(self):
        self.answer_password(self.wait_for_password_dialog())

    def answer_password(self, dialog):
        self.type(PASSWORD)
        self.keys("Return")
        wait_for("the password dialog to close",
                 lambda: dialog not in self.visible_windows())
        self.wait_until_main_window_active()

    # The menu bar: "Súbor" first, "Dáta" to its right (skipped by the keys while disabled).
    # A menu opened by a click has no item marked yet; one opened by a key has its first.
    MENU_BAR_FIRST_ITEM = (20, 10)
    FILE_ITEMS = {"Otvoriť": 2, "Uložiť nastavenia": 3}  # Down presses after the click
    DATA_ITEMS = {"Načítať": 0, "Odoslať": 1}  # Down presses after Right

    def _open_file_menu(self):
        before = set(self.visible_windows())
        self.click(self.main_window, *self.MENU_BAR_FIRST_ITEM)
        wait_for("the menu to open", lambda: set(self.visible_windows()) - before)

    def file_command(self, item, path):
        """A command of "Súbor" that asks for a file, answered with `path`."""
        self._open_file_menu()
        self.keys(*["Down"] * self.FILE_ITEMS[item], "Return")
        dialog = wait_for("the file dialog", lambda: self._find_window(
            lambda w: w != self.main_window and self.active_window() == w))
        self.type(path)
        self.keys("Return")
        wait_for("the file dialog to close", lambda: dialog not in self.visible_windows())
        self.wait_until_main_window_active()
        if item == "Uložiť nastavenia":
            # Written once the dialog has closed, and renamed into place whole.
            wait_for(f"{path} to be saved", lambda: os.path.exists(path))

    def transfer(self, item, while_shown=None):
        """"Načítať" or "Odoslať", then the progress window until the transfer ends;
        `while_shown` looks at the progress window meanwhile. The menu is disabled until the
        login has gone through, so it is asked for again until the transfer starts."""
        progress = None
        for _ in range(5):
            self._open_file_menu()
            self.keys("Right", *["Down"] * self.DATA_ITEMS[item], "Return")
            try:
                progress = wait_for("the progress window", lambda: self.window_of_size(
                    PROGRESS_WINDOW_SIZES[item]), timeout=2 * 2.0 + 1)
                break
            except Failure:
                self.keys("Escape")
        if progress is None:
            raise Failure(f'"{item}" started no transfer')
        if while_shown:
            while_shown(progress)
        wait_for("the transfer to end", lambda: progress not in self.visible_windows())
        self.wait_until_main_window_active()

    def report(self, name):
        """After a failure: a screenshot in the working folder, the programs' logs on stderr."""
        self.screenshot(os.path.abspath(name + ".png"))
        for program in ("trq61-programmer", "trq61-sim", "openbox"):
            with open(os.path.join(self.folder, program + ".log"), errors="replace") as log:
                text = log.read().strip()
            if text:
                print(f"--- {program}:\n{text}", file=sys.stderr)


def read_configuration(path):
    """The keys of a configuration file as a dictionary (code page 1250, CR LF)."""
    with open(path, "rb") as file:
        text = file.read().decode("cp1250")
    values = {}
    for line in text.split("\r\n"):
        key, equals, value = line.partition("=")
        if equals and key not in values:
            values[key] = value
    return values


def check_options(checks):
    """The options of a desktop check program: which of `checks` to run, and the programs."""
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=checks)
    parser.add_argument("--programmer", required=True)
    parser.add_argument("--sim", required=True)
    parser.add_argument("--display-from", type=int,
                        default=int(os.environ.get("TRQ61_TEST_DISPLAY", "190")))
    return parser.parse_args()


def tools_missing(*more):
    """Tells which of the tools the checks need (and `more`) are not installed; false when all
    are."""
    missing = [tool for tool in ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo") + more
               if shutil.which(tool) is None]
    if missing:
        print(f"FAILED: {', '.join(missing)} not installed (scripts/setup.sh installs them)",
              file=sys.stderr)
    return bool(missing)


def run_check(desktop, check, name):
    """Runs `check(desktop)` on the desktop started: 0 when it passes, 1 with the failure told
    (and a screenshot and the programs' output) when it fails."""
    try:
        with desktop:
            try:
                check(desktop)
            except Failure:
                desktop.report(name)
                raise
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"{name}: 1 passed, 0 failed")
    return 0
