#!/usr/bin/env python3
"""Instructions of each timed call of a benchmark, counted by callgrind, which a busy machine
cannot disturb:

    bench/support/instructions.py build/bench/bench_editor --runs 3

runs the benchmark under callgrind with collection off but for the calls that bench::timeCall
times, each dumped under its name, and prints for each name the calls counted and the fewest,
median and most instructions a call took.
"""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    if shutil.which("valgrind") is None:
        print("valgrind is not installed (Debian: apt-get install valgrind)", file=sys.stderr)
        return 2
    counts = {}
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no",
                        "--callgrind-out-file=" + out, *sys.argv[1:]],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as dump:
                text = dump.read()
            trigger = re.search(r"^desc: Trigger: Client Request: (.*)$", text, re.M)
            total = re.search(r"^(?:summary|totals): (\d+)", text, re.M)
            if trigger and total:
                counts.setdefault(trigger.group(1), []).append(int(total.group(1)))
    print("%-28s %6s %14s %14s %14s" % ("instructions a call", "calls", "fewest", "median",
                                         "most"))
    for name in sorted(counts):
        calls = counts[name]
        print("%-28s %6d %14s %14s %14s" % (name, len(calls), format(min(calls), ","),
                                             format(int(statistics.median(calls)), ","),
                                             format(max(calls), ",")))
    return 0


if __name__ == "__main__":
    sys.exit(main())
