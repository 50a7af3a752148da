"""Checks of the programmer's real window under Xvfb and openbox, as a user sees it.

    check_window.py focus   --programmer P --sim S [--display-from N]
    check_window.py windows --programmer P --sim S [--display-from N]

focus: the installer clicks into telephone number 7, runs a command, and types a digit; after
every command that takes the window's input while it works ("Uložiť nastavenia", "Otvoriť",
"Odoslať", "Načítať") the digit must land in number 7, never in the access password.

windows: on a small screen the main window opens within the screen, and the password dialog
and the progress window come without a title and without window buttons."""

import os
import sys

from desktop import (Desktop, Failure, PASSWORD, check_options, read_configuration, run_check,
                     tools_missing)

LARGE_SCREEN = (1600, 1000)
SMALL_SCREEN = (1024, 600)

# Telephone number 7 on the first tab, from the window's client origin; the grid is at the top.
NUMBER_7 = (99, 313)


def check_focus(desktop):
    folder = desktop.folder
    path = lambda name: os.path.join(folder, name)
    desktop.log_in()
    desktop.click(desktop.main_window, *NUMBER_7)
    desktop.type("1")

    # Each digit is typed right after a command; the next Save shows where it went.
    desktop.file_command("Uložiť nastavenia", path("a.cfg"))
    desktop.type("2")
    desktop.file_command("Uložiť nastavenia", path("b.cfg"))
    desktop.file_command("Otvoriť", path("a.cfg"))
    desktop.type("4")
    desktop.transfer("Odoslať")
    desktop.type("5")
    desktop.file_command("Uložiť nastavenia", path("c.cfg"))
    desktop.transfer("Načítať")
    desktop.type("6")
    desktop.file_command("Uložiť nastavenia", path("d.cfg"))

    if read_configuration(path("a.cfg")).get("PN7") != "1":
        raise Failure("the click did not land in telephone number 7 (has the layout moved?)")
    failures = []
    expected = [("b.cfg", "12", "Uložiť nastavenia"), ("c.cfg", "145", "Otvoriť, Odoslať"),
                ("d.cfg", "146", "Načítať")]
    for name, number, after in expected:
        settings = read_configuration(path(name))
        if settings.get("PN7") != number or settings.get("PWD") != PASSWORD:
            failures.append(f"after {after}: number 7 is {settings.get('PN7')!r} (expected "
                            f"{number!r}), the access password {settings.get('PWD')!r}")
    if failures:
        raise Failure("the typed digits went astray: " + "; ".join(failures))


def check_windows(desktop):
    problems = []
    x, y, width, height = desktop.outer_geometry(desktop.main_window)
    screen_width, screen_height = desktop.screen
    if x < 0 or y < 0 or x + width > screen_width or y + height > screen_height:
        problems.append(f"the main window ({width}x{height} at {x},{y}) does not fit the "
                        f"{screen_width}x{screen_height} screen")

    def undecorated(window, what):
        title = desktop.property(window, "_NET_WM_NAME").partition("=")[2].strip()
        if title.strip('" ') != "":
            problems.append(f"the {what} has the title {title}")
        extents = desktop.frame_extents(window)
        if extents is None or extents[2] != 0:
            problems.append(f"the {what} has a title bar with window buttons "
                            f"(frame {extents})")

    dialog = desktop.wait_for_password_dialog()
    undecorated(dialog, "password dialog")
    desktop.answer_password(dialog)
    try:
        desktop.transfer("Načítať", while_shown=lambda window: undecorated(window,
                                                                          "progress window"))
    except Failure as failure:
        problems.append(f"no read could be started to show the progress window ({failure})")
    if problems:
        raise Failure("; ".join(problems))


def main():
    options = check_options(["focus", "windows"])
    if tools_missing():
        return 1
    binaries = {"programmer": options.programmer, "sim": options.sim}
    screen, check = {"focus": (LARGE_SCREEN, check_focus),
                     "windows": (SMALL_SCREEN, check_windows)}[options.check]
    return run_check(Desktop(binaries, screen, options.display_from), check,
                     f"check_window-{options.check}")


if __name__ == "__main__":
    sys.exit(main())
