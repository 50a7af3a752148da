#!/usr/bin/env python3
"""Holds the source tree to the README's table of floors.

    check_layout.py SOURCE_DIR COMPILE_COMMANDS_JSON

Fails, naming each fault, when
- a file includes a file of a higher floor, or of another folder of its own floor;
- a folder with sources is missing from the table;
- a folder's files are compiled by a target that the table does not give that folder, or a
  target of the table compiles a file of another folder;
- a source file of a folder is compiled by no target at all (the Windows twin of a platform
  pair, FooWin.cpp beside Foo.cpp, by the Windows build).
"""
import json
import os
import re
import sys

WINDOWS_SUFFIX = "Win.cpp"

SOURCE_SUFFIXES = (".cpp", ".h")
# Folders of the checkout that hold no floor of the programs (nor do hidden and build folders).
NOT_FLOORS = ("tests", "bench", "packaging", "scripts", "docs")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def floors_table(readme):
    """{folder: (floor, {targets})} from the README's "The floors" table."""
    section = readme.split("## The floors", 1)
    if len(section) < 2:
        raise ValueError('the README has no section "The floors"')
    table = {}
    row = re.compile(r"^\| *([0-9]+) *\| *`([^`]+)/` *\| *([^|]+)\|", re.M)
    for floor, folder, targets in row.findall(section[1].split("\n## ", 1)[0]):
        table[folder] = (int(floor), set(re.findall(r"`([^`]+)`", targets)))
    if not table:
        raise ValueError('the README\'s "The floors" has no rows')
    return table


def outside_floors(top):
    """Whether a folder at the top of the checkout holds no floor: tests, build folders, …"""
    return top in NOT_FLOORS or top.startswith((".", "build"))


def source_files(root):
    """Paths relative to root of every source file outside the folders that are no floors."""
    files = []
    for folder, subfolders, names in os.walk(root):
        relative = os.path.relpath(folder, root)
        if relative == ".":
            subfolders[:] = [name for name in subfolders if not outside_floors(name)]
            continue
        files += [os.path.normpath(os.path.join(relative, name)) for name in names
                  if name.endswith(SOURCE_SUFFIXES)]
    return sorted(files)


def target_of(entry):
    """The CMake target an entry of compile_commands.json builds its object for."""
    output = entry.get("output")
    if output is None:
        match = re.search(r"\s-o\s+(\S+)", entry["command"])
        output = match.group(1) if match else ""
    for part in output.split("/"):
        if part.endswith(".dir"):
            return part[: -len(".dir")]
    raise ValueError(f"no target in the object path {output}")


def faults(root, readme, compile_commands):
    table = floors_table(readme)
    problems = []
    files = source_files(root)
    for path in files:
        folder = os.path.dirname(path)
        if folder not in table:
            problems.append(f"{path}: its folder {folder}/ is not in the table of floors")
            continue
        floor = table[folder][0]
        with open(os.path.join(root, path), encoding="utf-8") as source:
            text = source.read()
        for included in INCLUDE.findall(text):
            other = os.path.dirname(included)
            # Generated files and the folder's own files by their bare name.
            if not os.path.isfile(os.path.join(root, included)) or other == folder:
                continue
            if other not in table:
                problems.append(f"{path}: includes {included}, of no floor")
            elif table[other][0] >= floor:
                where = "beside it" if table[other][0] == floor else "up a floor"
                problems.append(f"{path} (floor {floor}) includes {included} "
                                f"(floor {table[other][0]}, {other}/): {where}")

    compiled = {}
    for entry in compile_commands:
        path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
        if path.startswith("..") or outside_floors(path.split(os.sep, 1)[0]):
            continue
        compiled.setdefault(path, set()).add(target_of(entry))
    for path, targets in sorted(compiled.items()):
        folder = os.path.dirname(path)
        owners = table.get(folder, (0, set()))[1]
        for target in sorted(targets - owners):
            problems.append(f"{path} is compiled by {target}, which is not the library of "
                            f"{folder}/")
    for path in files:
        # The Windows side of a platform pair (LinkWin.cpp beside Link.cpp) is compiled by the
        # Windows build, in place of its Linux twin.
        twin = path[:-len(WINDOWS_SUFFIX)] + ".cpp" if path.endswith(WINDOWS_SUFFIX) else None
        if path.endswith(".cpp") and path not in compiled and twin not in compiled:
            problems.append(f"{path} is compiled by no target")
    return problems


def main():
    root, commands = sys.argv[1], sys.argv[2]
    with open(os.path.join(root, "README.md"), encoding="utf-8") as file:
        readme = file.read()
    with open(commands, encoding="utf-8") as file:
        compile_commands = json.load(file)
    problems = faults(root, readme, compile_commands)
    for problem in problems:
        print("FAIL:", problem, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
