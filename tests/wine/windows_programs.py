#!/usr/bin/env python3
"""The Windows programs of scripts/windows under Wine, against the Linux simulator.

One throwaway Wine prefix per run; its COM1 is a symbolic link that each simulator of a case
points at its pseudo-terminal (trq61-sim --link), so that Wine never needs restarting.

  --what cli      trq61ctl.exe: every command and each failure class, compared with the
                  Linux trq61ctl on the same simulator
  --what setup    the setup program: silent install, the installed programs start, silent
                  uninstall leaves none of its files
  --what window   trq61-programmer.exe on Xvfb: login, read, Save and Open with a diacritic
                  file name, write; --screenshot saves the window
  --what bench    read and write of trq61ctl.exe under Wine against the Linux trq61ctl
"""
import argparse
import contextlib
import random
import filecmp
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WINE_CANDIDATES = ("wine64", "/usr/lib/wine/wine64", "wine")
WINESERVER_CANDIDATES = ("wineserver", "/usr/lib/wine/wineserver64", "/usr/lib/wine/wineserver")
RUN_TIMEOUT_S = 120
SIM_START_TIMEOUT_S = 10
# The exit codes of trq61ctl.
EXIT_NO_ANSWER = 3
EXIT_PASSWORD_REFUSED = 4
EXIT_OTHER_DEVICE = 7
EXIT_WRITE_UNFINISHED = 8
HANGUP_AFTER_BLOCKS = 100
# What CTest takes for a test that did not run.
SKIPPED = 77
WINDOW_WAIT_S = 30
# A write of the window: its 239 blocks, echoed, and the pause before its first.
WRITE_WAIT_S = 8


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def found(candidates, what):
    for candidate in candidates:
        path = shutil.which(candidate)
        if path:
            return path
    fail(f"{what} is not installed (Debian: apt-get install wine64)")


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


@contextlib.contextmanager
def display():
    """An X server of the run's own: Wine makes a window for any use of the window system,
    which the report's layout and the window need."""
    for _ in range(20):
        number = random.randint(100, 999)
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + SIM_START_TIMEOUT_S
        while not os.path.exists(f"/tmp/.X11-unix/X{number}") and server.poll() is None \
                and time.monotonic() < deadline:
            time.sleep(0.05)
        if server.poll() is None:
            try:
                yield f":{number}"
            finally:
                server.terminate()
                server.wait()
            return
    fail("no X server could be started (Debian: apt-get install xvfb)")


class Wine:
    """A prefix of its own, with COM1 on a link that the simulators point at their terminal."""

    def __init__(self, folder, screen):
        self.wine = found(WINE_CANDIDATES, "Wine")
        self.server = found(WINESERVER_CANDIDATES, "wineserver")
        self.com1 = os.path.join(folder, "com1")
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": folder,
            "WINEPREFIX": os.path.join(folder, "prefix"),
            "WINEDEBUG": "-all",
            # No downloads and no desktop menus: nothing may ask for Mono, Gecko or a menu.
            "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe=d",
            "LANG": "C.UTF-8",
            "DISPLAY": screen,
        }
        started = time.monotonic()
        self.run(["wineboot", "-i"], check=True)
        # Wine makes dosdevices/com1 from this value at each start of its server.
        self.run(["reg", "add", r"HKLM\Software\Wine\Ports", "/v", "COM1", "/d", self.com1,
                  "/f"], check=True)
        self.stop()
        print(f"Wine prefix made in {time.monotonic() - started:.1f} s")

    def run(self, command, check=False, timeout=RUN_TIMEOUT_S):
        # Files, not pipes: the Wine server that a program starts keeps its output open.
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            try:
                process = subprocess.run([self.wine] + command, env=self.env, stdout=out,
                                         stderr=err, stdin=subprocess.DEVNULL, timeout=timeout)
            except subprocess.TimeoutExpired:
                fail(f"Wine did not end within {timeout} s: {command}")
            out.seek(0)
            err.seek(0)
            result = subprocess.CompletedProcess(process.args, process.returncode, out.read(),
                                                 err.read())
        if check and result.returncode != 0:
            fail(f"{command} under Wine ended with {result.returncode}: "
                 f"{result.stderr.decode(errors='replace')}")
        return result

    def wait(self):
        """Until every process of the prefix has ended (a setup program's uninstaller runs as
        a copy of itself)."""
        subprocess.run([self.server, "-w"], env=self.env, timeout=RUN_TIMEOUT_S)

    def stop(self):
        subprocess.run([self.server, "-k"], env=self.env, capture_output=True, timeout=60)

    def drive_c(self, *parts):
        return os.path.join(self.env["WINEPREFIX"], "drive_c", *parts)


class Simulator:
    """trq61-sim on a pseudo-terminal that COM1 leads to."""

    def __init__(self, sim, link, image, options=()):
        self.process = subprocess.Popen([sim, "--image", image, "--link", link, *options],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.terminal = self.process.stdout.readline().decode().strip()
        if not self.terminal:
            fail(f"trq61-sim did not start: {self.process.stderr.read().decode()}")
        deadline = time.monotonic() + SIM_START_TIMEOUT_S
        while os.path.realpath(link) != self.terminal and time.monotonic() < deadline:
            time.sleep(0.05)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Bench:
    """What every part shares: the programs, the prefix, the folder and the simulators."""

    def __init__(self, args, folder, screen):
        self.args = args
        self.folder = folder
        self.wine = Wine(folder, screen)
        self.ctl_exe = os.path.join(args.windows, "trq61ctl.exe")
        self.password = self.file("password.txt")
        image = self.file("sample.img")
        shown = subprocess.run([args.sim, "--image", image, "--show-password"], check=True,
                               capture_output=True).stdout.decode().strip()
        with open(self.password, "w", encoding="utf-8") as out:
            out.write(shown + "\n")
        self.sample = image

    def file(self, name):
        return os.path.join(self.folder, name)

    @contextlib.contextmanager
    def simulator(self, *options, image=None):
        if image is None:
            image = self.file(f"image-{time.monotonic_ns()}.img")
            shutil.copyfile(self.sample, image)
        sim = Simulator(self.args.sim, self.wine.com1, image, options)
        try:
            yield sim
        finally:
            sim.stop()

    def ctl(self, *arguments, password=True, timeout=RUN_TIMEOUT_S):
        command = [self.ctl_exe, *arguments, "--port", "COM1"]
        if password:
            command += ["--password-file", windows_path(self.password)]
        return self.wine.run(command, timeout=timeout)

    def linux_ctl(self, terminal, *arguments):
        return subprocess.run([self.args.ctl, *arguments, "--port", terminal, "--password-file",
                               self.password], capture_output=True, timeout=RUN_TIMEOUT_S)


def expect(result, code, what):
    if result.returncode != code:
        fail(f"{what}: exit {result.returncode}, expected {code}\n"
             f"stdout: {result.stdout.decode(errors='replace')}\n"
             f"stderr: {result.stderr.decode(errors='replace')}")


def json_outcome(result, what):
    try:
        return json.loads(result.stdout.decode().splitlines()[-1])
    except (ValueError, IndexError):
        fail(f"{what}: no JSON on stdout: {result.stdout!r}")


def check_cli(bench):
    with bench.simulator() as sim:
        status = bench.ctl("status")
        expect(status, 0, "status")
        if "Napájanie" not in status.stdout.decode():
            fail(f"status shows no supply voltage: {status.stdout.decode()}")
        print("status: exit 0, the diagnostics in Slovak")

        ours = bench.file("windows.cfg")
        expect(bench.ctl("read", "-o", windows_path(ours)), 0, "read")
        linux = bench.file("linux.cfg")
        expect(bench.linux_ctl(sim.terminal, "read", "-o", linux), 0, "Linux read")
        if not filecmp.cmp(ours, linux, shallow=False):
            fail("the .cfg of trq61ctl.exe differs from the Linux trq61ctl's")
        print("read: the .cfg byte for byte the Linux trq61ctl's")

        expect(bench.ctl("set", "PN1=+421911222333", "SMS_IN1_1=Dvere č. 1"), 0, "set")
        got = bench.ctl("get", "PN1", "SMS_IN1_1")
        expect(got, 0, "get")
        if got.stdout.decode().splitlines() != ["PN1=+421911222333", "SMS_IN1_1=Dvere č. 1"]:
            fail(f"get after set: {got.stdout.decode()!r}")
        print("set, get: the values changed, a Slovak letter whole")

        differs = bench.ctl("diff", "device", windows_path(ours))
        expect(differs, 1, "diff of a changed device")
        if "PN1" not in differs.stdout.decode():
            fail(f"diff names no PN1: {differs.stdout.decode()}")
        expect(bench.ctl("write", windows_path(ours)), 0, "write")
        back = bench.file("back.cfg")
        expect(bench.ctl("read", "-o", windows_path(back)), 0, "read back")
        if not filecmp.cmp(ours, back, shallow=False):
            fail("the read after the write differs from the file written")
        expect(bench.ctl("diff", "device", windows_path(ours)), 0, "diff after the write")
        print("diff, write, read back: equal to the file written")

        only = bench.file("only.cfg")
        with open(only, "wb") as out:
            out.write(b"[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN2=+421944555666\r\n")
        expect(bench.ctl("write", "--only", windows_path(only)), 0, "write --only")
        got = bench.ctl("get", "PN1", "PN2")
        if got.stdout.decode().splitlines() != ["PN1=+421905123456", "PN2=+421944555666"]:
            fail(f"write --only changed more or less than its key: {got.stdout.decode()!r}")
        print("write --only: only its key changed")

        report = bench.file("správa.pdf")
        expect(bench.ctl("report", "device", windows_path(report)), 0, "report")
        with open(report, "rb") as document:
            if not document.read(5) == b"%PDF-":
                fail("the report is no PDF")
        success = json_outcome(bench.ctl("status", "--json"), "status --json")
        if success.get("exitCode") != 0:
            fail(f"status --json: {success}")
        print("report to a file named with a diacritic, --json of a success")

    failures = (
        ("no device", None, EXIT_NO_ANSWER),
        ("a silent device", ("--silent",), EXIT_NO_ANSWER),
        ("a wrong password", ("--refuse-password",), EXIT_PASSWORD_REFUSED),
        ("another model", ("--model", "TRQ99-1X"), EXIT_OTHER_DEVICE),
    )
    for name, options, code in failures:
        if options is None:
            if os.path.lexists(bench.wine.com1):
                os.unlink(bench.wine.com1)
            result = bench.ctl("status", "--json")
        else:
            with bench.simulator(*options):
                result = bench.ctl("status", "--json")
        expect(result, code, f"status --json with {name}")
        outcome = json_outcome(result, name)
        if outcome.get("exitCode") != code:
            fail(f"--json with {name}: {outcome}")
        print(f"--json with {name}: exit {code}")

    # The line dropped mid-write: exit 8 and the count of blocks whose echo came, the same in
    # the JSON and the message; the echo of the block before the drop may be lost with the line.
    with bench.simulator("--hangup-after", str(HANGUP_AFTER_BLOCKS)):
        hung = bench.ctl("write", windows_path(ours), "--json")
    expect(hung, EXIT_WRITE_UNFINISHED, "write with a hang-up")
    confirmed = json_outcome(hung, "hang-up").get("confirmedBlocks")
    told = hung.stderr.decode()
    if confirmed not in (HANGUP_AFTER_BLOCKS - 1, HANGUP_AFTER_BLOCKS) or \
            f"confirmed {confirmed} of the " not in told:
        fail(f"hang-up after {HANGUP_AFTER_BLOCKS} blocks: {confirmed} confirmed: {told}")
    print(f"hang-up mid-write: exit 8, {confirmed} blocks confirmed, told")

    # Where SetupAPI lists nothing, ports says so and names --port.
    ports = bench.wine.run([bench.ctl_exe, "ports"])
    expect(ports, EXIT_NO_ANSWER, "ports")
    if "--port" not in ports.stderr.decode():
        fail(f"ports names no --port: {ports.stderr.decode()}")
    print("ports: none listed, --port named")


def check_setup(bench):
    setup = bench.args.setup
    expect(bench.wine.run([setup, "/S"]), 0, "silent install")
    bench.wine.wait()
    folder = bench.wine.drive_c("Program Files", "TRQ61-7N Programmer")
    installed = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    for program in ("trq61ctl.exe", "trq61-programmer.exe", "uninstall.exe", "Qt6Core.dll"):
        if program not in installed:
            fail(f"the silent install left out {program}: {installed}")
    menu = bench.wine.drive_c("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                              "TRQ61-7N Programmer")
    if not os.path.isdir(menu) or len(os.listdir(menu)) != 2:
        fail(f"the Start menu entries are missing: {menu}")
    version = bench.wine.run([os.path.join(folder, "trq61ctl.exe"), "--version"])
    expect(version, 0, "the installed trq61ctl.exe --version")
    print(f"silent install: {len(installed)} entries, {version.stdout.decode().strip()}")
    uninstall = bench.wine.run([os.path.join(folder, "uninstall.exe"), "/S"])
    expect(uninstall, 0, "silent uninstall")
    bench.wine.wait()
    left = [os.path.join(root, name) for root, _, names in os.walk(folder) for name in names]
    if os.path.exists(folder) or os.path.exists(menu):
        fail(f"the uninstall left files: {left} {menu}")
    key = bench.wine.run(["reg", "query", r"HKLM\Software\Microsoft\Windows\CurrentVersion"
                          r"\Uninstall\TRQ61-7N Programmer"])
    if key.returncode == 0:
        fail("the uninstall left its registry entry")
    print("silent uninstall: no file, menu entry or registry entry of it left")

    # For the current user only: into the user's own programs folder, and out again by the
    # uninstaller alone, as Windows' list of programs starts it.
    expect(bench.wine.run([setup, "/S", "/CurrentUser"]), 0, "silent install for the user")
    bench.wine.wait()
    own = [os.path.join(root, name) for root, _, names in os.walk(bench.wine.drive_c("users"))
           for name in names if name == "trq61ctl.exe"]
    if len(own) != 1 or os.sep.join(("AppData", "Local", "Programs")) not in own[0]:
        fail(f"the install for the user is not in the user's programs folder: {own}")
    expect(bench.wine.run([own[0], "--version"]), 0, "the user's trq61ctl.exe --version")
    expect(bench.wine.run([os.path.join(os.path.dirname(own[0]), "uninstall.exe"), "/S"]), 0,
           "silent uninstall for the user")
    bench.wine.wait()
    left = [os.path.join(root, name) for root, folders, names in
            os.walk(bench.wine.drive_c("users")) for name in names + folders if "TRQ61" in root
            or "TRQ61" in name]
    key = bench.wine.run(["reg", "query", r"HKCU\Software\Microsoft\Windows\CurrentVersion"
                          r"\Uninstall\TRQ61-7N Programmer"])
    if left or key.returncode == 0:
        fail(f"the user's uninstall left {left} (registry entry: {key.returncode == 0})")
    print("install for the current user and its silent uninstall: nothing of it left")


class Screen:
    """The window on the run's X server, driven by xdotool as a user drives it."""

    # Where "Súbor" and "Dáta" lie in the main window, and how far down their items are.
    FILE_MENU = (20, 10)
    DATA_MENU = (65, 10)
    FILE_ITEMS = {"Otvoriť": 2, "Uložiť nastavenia": 3}
    DATA_ITEMS = {"Načítať": 1, "Odoslať": 2}
    MAIN_TITLE = "Programátor TRQ61-7N"

    def __init__(self, wine):
        self.env = {**os.environ, "DISPLAY": wine.env["DISPLAY"]}

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True,
                              timeout=30).stdout.decode()

    def windows(self):
        return self.xdotool("search", "--onlyvisible", "--name", ".").split()

    def title(self, window):
        return self.xdotool("getwindowname", window).strip()

    def wait_for(self, what, condition, timeout=WINDOW_WAIT_S):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = condition()
            if found:
                return found
            time.sleep(0.2)
        fail(f"the window under Wine: no {what} within {timeout} s")

    def main_window(self):
        return next((w for w in self.windows() if self.title(w).startswith(self.MAIN_TITLE)),
                    None)

    def menu(self, place, downs):
        window = self.wait_for("main window", self.main_window)
        self.xdotool("mousemove", "--window", window, *map(str, place), "click", "1")
        time.sleep(0.5)
        self.xdotool("key", "--delay", "80", *["Down"] * downs, "Return")

    def file_command(self, item, path):
        """A command of "Súbor" that asks for a file, answered with `path` in the dialog."""
        self.menu(self.FILE_MENU, self.FILE_ITEMS[item])
        time.sleep(2)
        self.xdotool("type", "--delay", "30", windows_path(path))
        self.xdotool("key", "Return")
        time.sleep(2)

    def shot(self, path):
        subprocess.run(["import", "-window", self.wait_for("main window", self.main_window), path],
                       env=self.env,
                       timeout=30, check=False)


def check_window(bench):
    screen = Screen(bench.wine)
    saved = bench.file("Nastavenia č. 1 – Žilina.cfg")
    changed = bench.file("Zmenené – Košice.cfg")
    linux = bench.file("linux.cfg")
    with bench.simulator() as sim:
        # The reference, read while the window does not hold the port.
        expect(bench.linux_ctl(sim.terminal, "read", "-o", linux), 0, "Linux read")
        with open(linux, "rb") as original:
            text = original.read()
        if b"\r\nPN2=+421911222333\r\n" not in text:
            fail("the sample configuration has another PN2")
        with open(changed, "wb") as out:
            out.write(text.replace(b"\r\nPN2=+421911222333\r\n", b"\r\nPN2=+421900000000\r\n"))
        program = subprocess.Popen([bench.wine.wine,
                                    os.path.join(bench.args.windows, "trq61-programmer.exe")],
                                   env={**bench.wine.env, "TRQ61_PORT": "COM1"},
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            screen.wait_for("main window", screen.main_window)
            dialog = screen.wait_for("password dialog", lambda: next(
                (w for w in screen.windows() if screen.title(w) == ""), None))
            with open(bench.password, encoding="utf-8") as typed:
                screen.xdotool("type", "--delay", "40", typed.read().strip())
            screen.xdotool("key", "Return")
            screen.wait_for("login", lambda: dialog not in screen.windows())
            print("the window: started, logged in through the password dialog")
            time.sleep(2)
            screen.menu(Screen.DATA_MENU, Screen.DATA_ITEMS["Načítať"])
            time.sleep(3)
            screen.file_command("Uložiť nastavenia", saved)
            screen.wait_for("Save to a file named with diacritics",
                            lambda: os.path.exists(saved))
            if not filecmp.cmp(saved, linux, shallow=False):
                fail("the window's Save of its read differs from the Linux trq61ctl's read")
            print("the window: read, Save as a file named with diacritics, equal to the "
                  "Linux read")
            if bench.args.screenshot:
                screen.shot(bench.args.screenshot)
            screen.file_command("Otvoriť", changed)
            screen.menu(Screen.DATA_MENU, Screen.DATA_ITEMS["Odoslať"])
            time.sleep(WRITE_WAIT_S)
        finally:
            program.terminate()
            bench.wine.stop()
        back = bench.file("back.cfg")
        expect(bench.linux_ctl(sim.terminal, "read", "-o", back), 0, "Linux read back")
        if not filecmp.cmp(back, changed, shallow=False):
            fail("after the window's Open and write the device does not hold the file opened")
        print("the window: Open of a file named with diacritics and a write: the device holds it")


def check_bench(bench):
    """Read and write as each trq61ctl times them itself (durationMs of --json, the transfer
    without the program's start), taking turns on one simulator paced at the wire's speed."""
    ours = bench.file("bench.cfg")
    with bench.simulator("--baud", "115200") as sim:
        expect(bench.linux_ctl(sim.terminal, "read", "-o", ours), 0, "Linux read")
        times = {(side, command): [] for side in ("wine", "linux") for command in
                 ("read", "write")}
        for _ in range(bench.args.runs):
            for command, argument in (("read", ["-o", ours]), ("write", [ours])):
                wine = bench.ctl(command, *[windows_path(a) if a == ours else a
                                            for a in argument], "--json")
                expect(wine, 0, f"{command} under Wine")
                linux = bench.linux_ctl(sim.terminal, command, *argument, "--json")
                expect(linux, 0, f"Linux {command}")
                times["wine", command].append(json_outcome(wine, command)["durationMs"])
                times["linux", command].append(json_outcome(linux, command)["durationMs"])
    for command in ("read", "write"):
        wine, linux = min(times["wine", command]), min(times["linux", command])
        print(f"{command}: trq61ctl.exe under Wine {wine} ms, Linux trq61ctl {linux} ms, "
              f"ratio {wine / linux:.3f} (goal at most 1.05; best of {bench.args.runs})")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--windows", required=True, help="the staged Windows programs")
    parser.add_argument("--setup", help="the setup program")
    parser.add_argument("--sim", required=True, help="the Linux trq61-sim")
    parser.add_argument("--ctl", required=True, help="the Linux trq61ctl")
    parser.add_argument("--what", choices=("cli", "setup", "window", "bench"), required=True)
    parser.add_argument("--screenshot", help="where the window's picture goes")
    parser.add_argument("--runs", type=int, default=5, help="turns of the bench")
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.windows, "trq61ctl.exe")):
        print(f"SKIP: no Windows build in {args.windows} (scripts/windows makes it)")
        sys.exit(SKIPPED)
    with tempfile.TemporaryDirectory(prefix="trq61-wine-") as folder, display() as screen:
        bench = Bench(args, folder, screen)
        try:
            {"cli": check_cli, "setup": check_setup, "window": check_window,
         "bench": check_bench}[args.what](bench)
        finally:
            bench.wine.stop()


if __name__ == "__main__":
    main()
