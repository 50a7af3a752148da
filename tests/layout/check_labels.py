#!/usr/bin/env python3
"""Every test of the build carries one of the labels the README's "Tests" names.

    check_labels.py CTEST BUILD_DIR
"""
import json
import subprocess
import sys

LABELS = {"unit", "widgets", "e2e", "desktop", "wine", "packaging"}


def unlabelled(tests):
    """The names of the tests whose labels are not exactly one of LABELS."""
    wrong = []
    for test in tests:
        labels = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"),
                      [])
        if len(set(labels) & LABELS) != 1:
            wrong.append(f"{test['name']} {labels}")
    return wrong


def main():
    ctest, build = sys.argv[1], sys.argv[2]
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    tests = json.loads(listing)["tests"]
    wrong = unlabelled(tests)
    for name in wrong:
        print(f"FAIL: {name}: no label of {sorted(LABELS)}", file=sys.stderr)
    if not tests:
        print("FAIL: no tests listed", file=sys.stderr)
    sys.exit(1 if wrong or not tests else 0)


if __name__ == "__main__":
    main()
