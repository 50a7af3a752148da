#!/usr/bin/env python3
"""trq61ctl against a faulty device, cycle after cycle: does every outcome match the device?

Each cycle writes a configuration unlike the one before to trq61-sim with one fault of the
simulator, chosen at random (every fault equally often, in a random order, with a random
count), and then reads it back:

    hang-up after N blocks   wrong echoes every N blocks   short frames every N blocks
    long frames every N      silence                       a refused write

The simulator's memory image is read after each cycle and checked against what trq61ctl said:

- the write: exit 0 only with all 239 blocks in the device; an unfinished write (exit 8)
  with exactly the blocks it says the device confirmed, none beyond; a write that wrote
  nothing (no answer, refused) with the device's blocks as they were;
- the read: exit 0 only with a whole file of exactly the device's settings; a failed read
  leaves no file;
- the next cycle's trq61ctl connects at once: its write command goes out within a second of
  its start, whatever the cycle before left behind.

It prints the count of cycles whose outcome matched the device, each fault's tally, and every
cycle that did not match; it fails when any did not.

    bench/soak/cli_soak.py --sim build/sim/trq61-sim --trq61ctl build/cli/trq61ctl \\
        --password 7395 --cycles 1000 --jobs 4
"""

import argparse
import concurrent.futures
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

BLOCK, FRAME = 16, 18
WRITE_BLOCKS = 239
TIMERS_WRITE, TIMERS_READ = 4096, 8192
WRITE_UNFINISHED = 8
NOTHING_WRITTEN = (3, 5)  # no answer, write refused
CONNECT_AT_ONCE_S = 1.0
# Far beyond a cycle that works, however the fault goes.
RUN_TIMEOUT_S = 60
SIM_TIMEOUT_S = 10

# name -> simulator options, given the random generator
FAULTS = {
    "hang-up": lambda rng: ["--hangup-after", str(rng.randint(1, WRITE_BLOCKS + 513))],
    "wrong echoes": lambda rng: ["--bad-echo-every", str(rng.randint(1, 60))],
    # Each bad frame costs the simulator's pause of 150 ms before it sends the block again.
    "short frames": lambda rng: ["--short-frame-every", str(rng.randint(20, 100))],
    "long frames": lambda rng: ["--long-frame-every", str(rng.randint(20, 100))],
    "silence": lambda rng: ["--silent"],
    "refused write": lambda rng: ["--refuse-write"],
}


def variant(base, rng):
    """The configuration `base` with new numbers, permissions, texts, codes and timers."""
    section = None
    lines = []
    for line in base.split(b"\r\n"):
        if line.startswith(b"["):
            section = line
        elif b"=" in line and section != b"[GENERAL]":
            key = line.split(b"=", 1)[0]
            if section == b"[PN]":
                digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 14)))
                line = key + b"=" + (("+" if rng.random() < 0.5 and digits else "") +
                                     digits).encode()
            elif section in (b"[IN]", b"[OUT]", b"[SSMS]"):
                line = key + b"=" + str(rng.randint(0, 1)).encode()
            elif section == b"[SMS]":
                words = ["Vstup", "poplach", "dvere", "kotol", "brana", "servis", "ok", "220V"]
                text = " ".join(rng.choice(words) for _ in range(rng.randint(0, 16)))[:127]
                line = key + b"=" + text.strip().encode()
            elif section == b"[DTMF]":
                line = key + b"=" + "".join(rng.choice("0123456789*#")
                                            for _ in range(rng.randint(0, 15))).encode()
            elif section == b"[Timers]":
                line = key + b"=" + str(rng.randint(0, 255)).encode()
        lines.append(line)
    return b"\r\n".join(lines)


def written_blocks(image, frames):
    """For each frame of a write, whether the image holds its data where the write stores it."""
    held = []
    for at in range(0, len(frames), FRAME):
        address = frames[at] << 8 | frames[at + 1]
        place = TIMERS_READ if address == TIMERS_WRITE else address
        held.append(image[place:place + BLOCK] == frames[at + 2:at + FRAME])
    return held


def first_line_time(trace, text):
    with open(trace, encoding="ascii", errors="replace") as file:
        for line in file:
            if text in line:
                return float(line.split(" ", 1)[0])
    return None


class Cycle:
    def __init__(self, options, folder, rng, number):
        self.options, self.folder, self.rng, self.number = options, folder, rng, number
        self.problems = []

    def path(self, name):
        return os.path.join(self.folder, name)

    def ctl(self, *arguments, **kwargs):
        return subprocess.run([self.options.trq61ctl, *arguments], stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              timeout=RUN_TIMEOUT_S, **kwargs)

    def run(self, fault, base):
        with open(self.path("new.cfg"), "wb") as file:
            file.write(variant(base, self.rng))
        if self.ctl("encode", self.path("new.cfg"), self.path("frames")).returncode != 0:
            raise RuntimeError("trq61ctl encode refused the configuration of cycle %d"
                               % self.number)
        with open(self.path("frames"), "rb") as file:
            frames = file.read()
        with open(self.path("device.img"), "rb") as file:
            before = file.read()
        arguments = FAULTS[fault](self.rng)
        sim = subprocess.Popen([self.options.sim, "--image", self.path("device.img"),
                                "--password", self.options.password, *arguments],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               stdin=subprocess.DEVNULL, text=True)
        port = sim.stdout.readline().strip()
        if os.path.exists(self.path("read.cfg")):
            os.remove(self.path("read.cfg"))
        common = ["--port", port, "--password-file", self.path("password"), "--json"]
        write = self.ctl("write", self.path("new.cfg"), *common, "--trace", self.path("trace"))
        read = self.ctl("read", "-o", self.path("read.cfg"), *common)
        if sim.poll() is None:
            sim.terminate()
        sim.wait(SIM_TIMEOUT_S)
        with open(self.path("device.img"), "rb") as file:
            after = file.read()
        self.check_write(fault, arguments, write, frames, before, after)
        self.check_read(read, after)
        return first_line_time(self.path("trace"), " > 0e 0e")

    def problem(self, text):
        self.problems.append(text)

    def check_write(self, fault, arguments, write, frames, before, after):
        try:
            confirmed = json.loads(write.stdout)["confirmedBlocks"]
        except (ValueError, KeyError):
            self.problem("write: no JSON outcome (exit %d)" % write.returncode)
            return
        held = written_blocks(after, frames)
        unchanged = [a == b for a, b in zip(written_blocks(before, frames), held)]
        new_held = sum(held)
        if write.returncode == 0:
            if confirmed != WRITE_BLOCKS or not all(held):
                self.problem("write reported success; the device holds %d of %d new blocks"
                             % (new_held, WRITE_BLOCKS))
        elif write.returncode == WRITE_UNFINISHED:
            # Blocks the new configuration shares with the old one cannot tell.
            beyond = [i for i in range(confirmed, WRITE_BLOCKS) if held[i] and not unchanged[i]]
            if not all(held[:confirmed]) or beyond:
                self.problem("write said %d blocks confirmed; the device holds %d of the first"
                             " %d and %d beyond" % (confirmed, sum(held[:confirmed]), confirmed,
                                                    len(beyond)))
        elif write.returncode in NOTHING_WRITTEN:
            if confirmed != 0 or after[:TIMERS_WRITE] != before[:TIMERS_WRITE]:
                self.problem("write exit %d said nothing was written; %d blocks changed"
                             % (write.returncode, sum(1 for i in range(0, TIMERS_WRITE, BLOCK)
                                                      if after[i:i + BLOCK] != before[i:i + BLOCK])))
        else:
            self.problem("write: unexpected exit %d under %s" % (write.returncode,
                                                                 " ".join(arguments)))

    def check_read(self, read, after):
        exists = os.path.exists(self.path("read.cfg"))
        if read.returncode != 0:
            if exists:
                self.problem("read failed (exit %d) but left a file" % read.returncode)
            return
        if not exists:
            self.problem("read reported success without a file")
            return
        with open(self.path("after.img"), "wb") as file:
            file.write(after)
        # The file must be whole and hold exactly the device's settings.
        diff = self.ctl("diff", self.path("read.cfg"), self.path("after.img"))
        if diff.returncode != 0:
            self.problem("read reported success; its file and the device differ (diff exit %d)"
                         % diff.returncode)


def run_stream(options, stream, cycles):
    """`cycles` cycles on a device of their own; (fault, problems) of each."""
    rng = random.Random(options.seed * 1000 + stream)
    outcomes = []
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "password"), "w", encoding="utf-8") as file:
            file.write(options.password + "\n")
        # The sample configuration, as the simulator's first image holds it.
        subprocess.run([options.sim, "--image", os.path.join(folder, "device.img"),
                        "--password", options.password, "--show-password"], check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run([options.trq61ctl, "decode", os.path.join(folder, "device.img"),
                        os.path.join(folder, "base.cfg")], check=True)
        with open(os.path.join(folder, "base.cfg"), "rb") as file:
            base = file.read()
        order = []
        previous_fault = None
        for number in range(1, cycles + 1):
            if not order:
                order = list(FAULTS)
                rng.shuffle(order)
            fault = order.pop()
            cycle = Cycle(options, folder, rng, number)
            connect = cycle.run(fault, base)
            if connect is not None and connect > CONNECT_AT_ONCE_S:
                cycle.problem("connected only after %.2f s, after a cycle of %s"
                              % (connect, previous_fault))
            previous_fault = fault
            outcomes.append((fault, cycle.problems, connect))
    return outcomes


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sim", required=True)
    parser.add_argument("--trq61ctl", required=True)
    parser.add_argument("--password", required=True,
                        help="the password of the simulator's sample image")
    parser.add_argument("--cycles", type=int, default=1000)
    parser.add_argument("--jobs", type=int, default=1,
                        help="devices soaked side by side, each with its share of the cycles")
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    started = time.monotonic()
    jobs = max(1, min(options.jobs, options.cycles))
    shares = [options.cycles // jobs + (stream < options.cycles % jobs) for stream in range(jobs)]
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        streams = list(pool.map(lambda stream: run_stream(options, stream, shares[stream]),
                                range(jobs)))
    tally = {fault: [0, 0] for fault in FAULTS}  # matched, cycles
    failures = []
    connects = []
    for stream, outcomes in enumerate(streams):
        for number, (fault, problems, connect) in enumerate(outcomes, 1):
            tally[fault][1] += 1
            tally[fault][0] += not problems
            if connect is not None:
                connects.append(connect)
            if problems:
                failures.append((stream, number, fault, problems))
    matched = sum(m for m, _ in tally.values())
    print("trq61ctl against trq61-sim, %d cycles of write and read, one fault each, on %d "
          "devices side by side (seed %d, %.0f s)"
          % (options.cycles, jobs, options.seed, time.monotonic() - started))
    print("  cycles whose outcome matched the device: %d of %d" % (matched, options.cycles))
    for fault, (ok, cycles) in tally.items():
        print("    %-14s %4d of %4d" % (fault, ok, cycles))
    if connects:
        print("  connection, start to the write command: median %.3f s, slowest %.3f s "
              "(at once: under %.1f s)" % (statistics.median(connects), max(connects),
                                          CONNECT_AT_ONCE_S))
    for stream, number, fault, problems in failures:
        print("  device %d, cycle %d (%s): %s" % (stream + 1, number, fault, "; ".join(problems)))
    return 0 if not failures else 1


if __name__ == "__main__":
    sys.exit(main())
