#!/usr/bin/env python3
"""How close a read and a write come to the ideal client and to the wire at 115200 baud.

Starts trq61-sim pacing its bytes as the wire does and, a few times in turn against it, runs
`trq61ctl read`, `trq61ctl write` of what was read, the ideal client (IdealClient.cpp: the
least a program must do for the same read and write) and the programmer's window given its read
and send commands (WindowClient.cpp, offscreen unless QT_QPA_PLATFORM says otherwise). It
prints the best time of each against the ideal client's and against the wire limit:

    read  = (16 + 513 x 34) bytes x 10 bits / 115200 + 50 ms after the read command
    write = (32 + 239 x 34) bytes x 10 bits / 115200 + 239 x 5 ms after each echo

The time of a transfer is taken from the trace of the link (trq61ctl's --trace, the window
client's trace file), so that opening the port and the login are left out: a read from its read
command to its last acknowledgement, a write from its write command to its last echo. The ideal
client times itself the same way. Run it pinned, for
instance `taskset -c 2,3 ninja -C build bench_transfer`.
"""

import argparse
import os
import subprocess
import sys
import tempfile

BAUD = 115200
BITS_PER_BYTE = 10
FRAME, BLOCK_FRAME = 16, 18
READ_BLOCKS, WRITE_BLOCKS = 513, 239
READ_PAUSE_S = 0.050
ECHO_PAUSE_S = 0.005
GOAL_RATIO = 1.02  # trq61ctl and the window against the ideal client
CLIENTS = ("ideal", "trq61ctl", "window")
REPETITIONS = 5
# Far beyond a transfer that works.
RUN_TIMEOUT_S = 60
SIM_START_TIMEOUT_S = 10

READ_LIMIT_S = ((FRAME + READ_BLOCKS * (BLOCK_FRAME + FRAME)) * BITS_PER_BYTE / BAUD
                + READ_PAUSE_S)
WRITE_LIMIT_S = ((2 * FRAME + WRITE_BLOCKS * (BLOCK_FRAME + FRAME)) * BITS_PER_BYTE / BAUD
                 + WRITE_BLOCKS * ECHO_PAUSE_S)

READ_COMMAND = " ".join(["0f"] * FRAME)
WRITE_COMMAND = " ".join(["0e"] * FRAME)
ACKNOWLEDGEMENT = " ".join(["06"] * FRAME)


def trace_lines(path):
    """(seconds, direction, hex bytes) for every byte line of a trace."""
    with open(path, encoding="ascii") as file:
        for line in file:
            fields = line.rstrip("\n").split(" ", 2)
            if len(fields) == 3 and fields[1] in ("<", ">"):
                yield float(fields[0]), fields[1], fields[2]


def is_block(data):
    return len(data.split()) == BLOCK_FRAME or data.startswith("(password block)")


def read_time(trace):
    lines = list(trace_lines(trace))
    start = next(t for t, way, data in lines if way == ">" and data == READ_COMMAND)
    end = max(t for t, way, data in lines if way == ">" and data == ACKNOWLEDGEMENT)
    blocks = sum(1 for _, way, data in lines if way == "<" and is_block(data))
    if blocks != READ_BLOCKS:
        raise RuntimeError("the read received %d blocks, not %d" % (blocks, READ_BLOCKS))
    return end - start


def write_time(trace):
    lines = list(trace_lines(trace))
    start_index = next(i for i, (_, way, data) in enumerate(lines)
                       if way == ">" and data == WRITE_COMMAND)
    after = lines[start_index:]
    sent = sum(1 for _, way, data in after if way == ">" and is_block(data))
    if sent != WRITE_BLOCKS:
        raise RuntimeError("the write sent %d blocks, not %d" % (sent, WRITE_BLOCKS))
    end = max(t for t, way, _ in after if way == "<")
    return end - after[0][0]


class Simulator:
    def __init__(self, sim, folder, password):
        self.process = subprocess.Popen(
            [sim, "--baud", str(BAUD), "--image", os.path.join(folder, "device.img"),
             "--password", password], stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, text=True)
        self.port = self.process.stdout.readline().strip()
        if not self.port:
            raise RuntimeError("trq61-sim did not start")

    def stop(self):
        self.process.terminate()
        self.process.wait(SIM_START_TIMEOUT_S)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sim", required=True)
    parser.add_argument("--trq61ctl", required=True)
    parser.add_argument("--ideal-client", required=True)
    parser.add_argument("--window-client", required=True)
    parser.add_argument("--password", required=True,
                        help="the password of the simulator's sample image")
    parser.add_argument("--repetitions", type=int, default=REPETITIONS)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        def path(name):
            return os.path.join(folder, name)

        def run(*command):
            subprocess.run(command, check=True, stdin=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=RUN_TIMEOUT_S)

        with open(path("password"), "w", encoding="utf-8") as file:
            file.write(options.password + "\n")
        sim = Simulator(options.sim, folder, options.password)
        try:
            def transfer(*arguments):
                run(options.trq61ctl, *arguments, "--port", sim.port,
                    "--password-file", path("password"), "--trace", path("trace"))

            times = {(who, way): [] for who in CLIENTS for way in ("read", "write")}
            window_environment = dict(os.environ)
            window_environment.setdefault("QT_QPA_PLATFORM", "offscreen")
            for _ in range(options.repetitions):
                transfer("read", "-o", path("device.cfg"))
                times["trq61ctl", "read"].append(read_time(path("trace")))
                # Writing back what was read keeps the password for the next login.
                transfer("write", path("device.cfg"))
                times["trq61ctl", "write"].append(write_time(path("trace")))
                run(options.trq61ctl, "encode", path("device.cfg"), path("frames"))
                ideal = subprocess.run(
                    [options.ideal_client, sim.port, path("password"), path("frames")],
                    check=True, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True,
                    timeout=RUN_TIMEOUT_S).stdout.split()
                for way, seconds in zip(ideal[0::2], ideal[1::2]):
                    times["ideal", way].append(float(seconds))
                subprocess.run([options.window_client, sim.port, path("password"), path("trace")],
                               check=True, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=window_environment, timeout=RUN_TIMEOUT_S)
                times["window", "read"].append(read_time(path("trace")))
                times["window", "write"].append(write_time(path("trace")))
        finally:
            sim.stop()

    print("Against trq61-sim --baud %d, best of %d; a transfer's time runs from its command to "
          "its last answer, the login left out" % (BAUD, options.repetitions))
    print("%-5s %8s %8s %8s %8s   %-27s %-27s %10s" % ("", "wire", "ideal", "trq61ctl", "window",
                                                     "trq61ctl/ideal", "window/ideal",
                                                     "ideal/wire"))

    def against_goal(ratio):
        return "%.3f (goal %.2f: %-8s" % (ratio, GOAL_RATIO,
                                          "met)" if ratio <= GOAL_RATIO else "NOT met)")

    for way, limit in (("read", READ_LIMIT_S), ("write", WRITE_LIMIT_S)):
        ideal, ours, window = (min(times[who, way]) for who in CLIENTS)
        print("%-5s %6.3f s %6.3f s %6.3f s %6.3f s   %-27s %-27s %10.3f" %
              (way, limit, ideal, ours, window, against_goal(ours / ideal),
               against_goal(window / ideal), ideal / limit))
    for (who, way), runs in sorted(times.items()):
        print("  %-8s %-5s runs (s): %s; spread %.1f %%" %
              (who, way, " ".join("%.3f" % t for t in runs),
               100 * (max(runs) - min(runs)) / min(runs)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
