"""The layout check on small trees: it passes a sound one and names each kind of fault."""
import os
import tempfile
import unittest

from check_layout import faults

README = """# A program

## The floors

| floor | folder | library | what it holds |
|---|---|---|---|
| 1 | `base/` | `lib_base` | the ground |
| 1 | `side/` | `lib_side` | beside the ground |
| 2 | `top/` | `lib_top`, `program` | on the ground |

## Next
"""

SOUND = {
    "base/Base.h": "#pragma once\n#include <QString>\n",
    "base/Base.cpp": '#include "base/Base.h"\n#include "Generated.moc"\n',
    "side/Side.cpp": '#include "side/Side.h"\n',
    "top/Top.cpp": '#include "base/Base.h"\n#include "side/Side.h"\n#include "top/Top.h"\n',
    "top/Top.h": "#pragma once\n",
    "top/main.cpp": '#include "top/Top.h"\n',
    "side/Side.h": "#pragma once\n",
    "tests/TopTest.cpp": '#include "top/Top.h"\n',
}
COMPILED = {
    "base/Base.cpp": "base/CMakeFiles/lib_base.dir/Base.cpp.o",
    "side/Side.cpp": "side/CMakeFiles/lib_side.dir/Side.cpp.o",
    "top/Top.cpp": "top/CMakeFiles/lib_top.dir/Top.cpp.o",
    "top/main.cpp": "top/CMakeFiles/program.dir/main.cpp.o",
    "tests/TopTest.cpp": "tests/CMakeFiles/test_top.dir/TopTest.cpp.o",
}


def run(files, compiled, readme=README):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                file.write(text)
        build = os.path.join(root, "build")
        commands = [{"directory": build, "file": os.path.join(root, path),
                     "command": f"c++ -o {output} -c {os.path.join(root, path)}"}
                    for path, output in compiled.items()]
        return faults(root, readme, commands)


class LayoutCheck(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        self.assertEqual(run(SOUND, COMPILED), [])

    def test_the_windows_twin_of_a_compiled_file_passes(self):
        self.assertEqual(run({**SOUND, "base/BaseWin.cpp": '#include "base/Base.h"\n'}, COMPILED),
                         [])

    def test_each_fault_is_named(self):
        cases = [
            ("an include up a floor", {"base/Base.h": '#include "top/Top.h"\n'}, {},
             "base/Base.h (floor 1) includes top/Top.h (floor 2, top/): up a floor"),
            ("an include beside", {"base/Base.cpp": '#include "side/Side.h"\n'}, {},
             "base/Base.cpp (floor 1) includes side/Side.h (floor 1, side/): beside it"),
            ("a folder of no floor", {"extra/Extra.h": "#pragma once\n"}, {},
             "extra/Extra.h: its folder extra/ is not in the table of floors"),
            ("an include of a folder of no floor",
             {"extra/Extra.h": "", "top/Top.h": '#include "extra/Extra.h"\n'}, {},
             "top/Top.h: includes extra/Extra.h, of no floor"),
            ("another folder's file in a library", {},
             {"side/Side.cpp": "base/CMakeFiles/lib_base.dir/__/side/Side.cpp.o"},
             "side/Side.cpp is compiled by lib_base, which is not the library of side/"),
            ("a file no target compiles", {"base/Stray.cpp": ""}, {},
             "base/Stray.cpp is compiled by no target"),
            ("a Windows file without its Linux twin", {"base/StrayWin.cpp": ""}, {},
             "base/StrayWin.cpp is compiled by no target"),
        ]
        for name, files, compiled, fault in cases:
            with self.subTest(name):
                problems = run({**SOUND, **files}, {**COMPILED, **compiled})
                self.assertIn(fault, problems)

    def test_a_readme_without_the_table_is_refused(self):
        with self.assertRaises(ValueError):
            run(SOUND, COMPILED, readme="# A program\n")


if __name__ == "__main__":
    unittest.main()
