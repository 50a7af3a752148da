"""The programmer as a screen reader reads it: its accessibility tree over AT-SPI, from a client
of its own on a private D-Bus session, the window under Xvfb and openbox against trq61-sim.

    check_accessibility.py names|keyboard --programmer P --sim S [--display-from N]

keyboard: the keys of the table KEYBOARD pressed with xdotool, and the focus after each step
as a screen reader hears of it, with the objects it passed on the way.

names: checked in Slovak, Czech and English:
- every interactive object of every page of the main window has a name, and after a language
  switch the same running client reads it in the new language (a name left as it was in Slovak
  is a name the switch did not announce), a grid cell it had read before included;
- the password dialog and its field are named, the field labelled by the prompt above it;
- the progress window is named, and its gauge is a progress bar whose value moves with the
  transfer."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from desktop import PASSWORD, WAIT_S, Desktop, Failure, check_options, run_check, tools_missing, wait_for

LANGUAGES = ["sk", "cs", "en"]  # by the index the program settings file keeps
SCREEN = (1600, 1000)

PASSWORD_DIALOG = {
    "sk": ("Prihlásenie k TRQ61-7N", "Zadajte heslo"),
    "cs": ("Přihlášení k TRQ61-7N", "Zadejte heslo"),
    "en": ("Log in to the TRQ61-7N", "Enter the password"),
}
PROGRESS_WINDOW = {
    "sk": ("Prenášajú sa dáta. Prosím, čakajte.", "Priebeh prenosu"),
    "cs": ("Přenášejí se data. Prosím, čekejte.", "Průběh přenosu"),
    "en": ("Transferring data. Please wait.", "Transfer progress"),
}
# The connection's status while the password dialog is up, and once the device took it.
LOGGING_IN = "Pripájam sa k TRQ61-7N - zadajte heslo"
CONNECTED = "Komunikujem s TRQ61-7N"

# Objects a user acts on or reads as a field; each must have a name.
INTERACTIVE_ROLES = {
    "push button", "text", "password text", "spin button", "scroll bar", "page tab",
    "page tab list", "menu item", "popup menu", "table", "table cell", "check box",
    "progress bar", "dialog",
}
# A grid cell read before the switch: number 7, its first permission.
GRID_CELL = (6, 0)
GRID_COLUMNS = 27


def in_private_session():
    """Runs this script again inside a D-Bus session of its own, with a runtime folder of its
    own for the accessibility bus, so that no other session's screen reader or bus is met."""
    if os.environ.get("TRQ61_ACCESSIBILITY_SESSION"):
        return None
    runtime = tempfile.mkdtemp(prefix="trq61-a11y-")
    os.chmod(runtime, 0o700)
    environment = dict(os.environ, TRQ61_ACCESSIBILITY_SESSION="1", XDG_RUNTIME_DIR=runtime)
    environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
    environment.pop("AT_SPI_BUS_ADDRESS", None)
    try:
        return subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv],
                              env=environment, timeout=170).returncode
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


class Reader:
    """A screen reader's view: the programmer's objects as AT-SPI gives them."""

    def __init__(self, running=False):
        """A `running` client keeps what it has read, as Orca does, and follows the events
        that tell it of changes. Started before the programmer, as a screen reader is: a
        program learns of the events a client listens to as it starts."""
        import pyatspi
        from gi.repository import Atspi, GLib
        self.pyatspi = pyatspi
        self.atspi = Atspi
        self.glib = GLib
        self.running = running
        self.focused = []  # the objects that took the focus, in order
        pyatspi.Registry.registerEventListener(
            lambda event: event.detail1 and self.focused.append(event.source),
            "object:state-changed:focused")
        if running:
            pyatspi.Registry.registerEventListener(lambda event: None,
                                                   "object:property-change:accessible-name")

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == "trq61-programmer":
                if self.running:
                    # The names are what is checked; the windows' states are read anew.
                    application.set_cache_mask(self.atspi.Cache.NAME | self.atspi.Cache.ROLE)
                return application
        return None

    def follow_events(self, seconds=0.5, until=None):
        """Takes in the events for `seconds`; with `until`, for up to WAIT_S until it holds,
        then `seconds` more for what follows it."""
        context = self.glib.MainContext.default()

        def take_in(deadline, done=lambda: False):
            while time.monotonic() < deadline and not done():
                while context.pending() and time.monotonic() < deadline:
                    context.iteration(False)
                time.sleep(0.02)

        if until is not None:
            take_in(time.monotonic() + WAIT_S, until)
        take_in(time.monotonic() + seconds)

    def windows(self):
        application = self.application()
        if application is None:
            return []
        return [application.getChildAtIndex(i) for i in range(application.childCount)]

    def window(self, role):
        """The window of `role` on the screen; a hidden one stays listed once it was shown."""
        for window in self.windows():
            if window is not None and window.getRoleName() == role and \
                    window.getState().contains(self.pyatspi.STATE_SHOWING):
                return window
        return None

    def objects(self, root, path=()):
        """(path, object) of `root` and everything below it but a table's cells."""
        yield path, root
        if root.getRoleName() == "table":
            return
        for index in range(root.childCount):
            child = root.getChildAtIndex(index)
            if child is not None:
                yield from self.objects(child, path + (index,))

    def names(self, root):
        """{path: (role, name)} of the objects below `root`."""
        return {path: (o.getRoleName(), o.name) for path, o in self.objects(root)}

    def first(self, root, role):
        for _, found in self.objects(root):
            if found.getRoleName() == role:
                return found
        return None

    def labelled_by(self, accessible):
        labels = []
        for relation in accessible.getRelationSet():
            if relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        return labels


def unnamed(names):
    return [f"{role} at {path}" for path, (role, name) in names.items()
            if role in INTERACTIVE_ROLES and not name.strip()]


def main_window_names():
    """What a client that has only now started reads in the main window."""
    reader = Reader()
    frame = wait_for("the main window over AT-SPI", lambda: reader.window("frame"))
    return {path: role_name for path, role_name in reader.names(frame).items()}


def new_client_names():
    answer = subprocess.run([sys.executable, os.path.abspath(__file__), "--main-window-names"],
                            capture_output=True, text=True, timeout=60, check=True)
    return {tuple(path): tuple(role_name) for path, role_name in json.loads(answer.stdout)}


def check_main_window(reader, language, problems):
    frame = wait_for("the main window over AT-SPI", lambda: reader.window("frame"))
    names = reader.names(frame)
    if not frame.name.strip():
        problems.append(f"{language}: the main window has no name")
    problems += [f"{language}: {what} has no name" for what in unnamed(names)]
    # A name that a new client reads otherwise is one whose change was never announced. Some
    # names follow the device (the signal history's), so one may change while the new client
    # reads: the running client takes in what was announced meanwhile and they compare again.
    for _ in range(3):
        reader.follow_events()
        names = reader.names(frame)
        fresh = new_client_names()
        reader.follow_events()
        later = reader.names(frame)
        stale = sorted({f"{name!r} (new client: {fresh[path][1]!r})"
                        for path, (role, name) in names.items()
                        if path in fresh and fresh[path][1] not in (name, later.get(path, (None, None))[1])})
        if not stale:
            return
    problems.append(f"{language}: a running client still reads {', '.join(stale)}")


def grid_cell(reader):
    table = reader.first(reader.window("frame"), "table")
    return table.getChildAtIndex(GRID_CELL[0] * GRID_COLUMNS + GRID_CELL[1])


def named(problems, language, what, accessible, name):
    """Whether `accessible` is there; tells when it is not named `name`."""
    if accessible is None:
        problems.append(f"{language}: {what} is missing")
        return False
    if accessible.name != name:
        problems.append(f"{language}: {what} is named {accessible.name!r}, not {name!r}")
    return True


def named_window(reader, problems, language, window_what, part_what, role, names):
    """The dialog on the screen and its part of `role`, both named as `names` says; None, None
    when either is missing."""
    dialog = wait_for(f"{window_what} over AT-SPI", lambda: reader.window("dialog"))
    part = reader.first(dialog, role)
    window_name, part_name = names
    if named(problems, language, window_what, dialog, window_name) and \
            named(problems, language, part_what, part, part_name):
        return dialog, part
    return None, None


def check_password_dialog(desktop, reader, language, problems):
    desktop.wait_for_password_dialog()
    prompt = PASSWORD_DIALOG[language][1]
    dialog, field = named_window(reader, problems, language, "the password dialog",
                                 "the password field", "password text", PASSWORD_DIALOG[language])
    if dialog is None:
        return
    if reader.labelled_by(field) != [prompt]:
        problems.append(f"{language}: the password field is labelled by "
                        f"{reader.labelled_by(field)}, not by {prompt!r}")
    problems += [f"{language}: in the password dialog, {what} has no name"
                 for what in unnamed(reader.names(dialog))]


def check_progress_window(desktop, reader, language, problems):
    values = []

    def while_shown(window):
        _, bar = named_window(reader, problems, language, "the progress window",
                              "the progress bar", "progress bar", PROGRESS_WINDOW[language])
        if bar is None:
            return
        value = bar.queryValue()
        if value.maximumValue != 100:
            problems.append(f"{language}: the progress bar goes to {value.maximumValue}, not 100")
        try:
            while window in desktop.visible_windows():
                values.append(value.currentValue)
                time.sleep(0.05)
        except Exception:
            pass  # the window went at the end of the transfer

    desktop.transfer("Načítať", while_shown=while_shown)
    if len(set(values)) < 2:
        problems.append(f"{language}: the progress bar's value did not move: {sorted(set(values))}")


def choose_language(desktop, language):
    desktop._open_file_menu()
    desktop.keys("Right", "Right", *["Down"] * LANGUAGES.index(language), "Return")
    wait_for(f"the window in {language}", lambda: desktop.title(desktop.main_window) == {
        "sk": "Programátor TRQ61-7N v1.1", "cs": "Programátor TRQ61-7N v1.1",
        "en": "TRQ61-7N Programmer v1.1"}[language])


def check_names(desktop, reader):
    problems = []
    # One running client through the three languages, from Slovak.
    check_password_dialog(desktop, reader, "sk", problems)
    # Read before the login too: the connection's status text changes with it.
    frame = reader.window("frame")
    reader.names(frame)
    status = next(o for _, o in reader.objects(frame) if o.name == LOGGING_IN)
    desktop.answer_password(desktop.wait_for_password_dialog())
    reader.follow_events(until=lambda: status.name == CONNECTED)
    check_main_window(reader, "sk", problems)
    cell = grid_cell(reader)
    cell_slovak = cell.name
    check_progress_window(desktop, reader, "sk", problems)
    for language in ("cs", "en"):
        cell_before = cell.name
        choose_language(desktop, language)
        # The grid's cell is told first; the window's names follow at once.
        reader.follow_events(1.0, until=lambda: cell.name != cell_before)
        check_main_window(reader, language, problems)
        if cell.name in (cell_slovak, cell_before):
            problems.append(f"{language}: the grid cell read before reads {cell.name!r} still")
        check_progress_window(desktop, reader, language, problems)
    # The login in the other languages, each from a start in it.
    for language in ("cs", "en"):
        desktop.stop_programmer()
        desktop.start_programmer(LANGUAGES.index(language))
        check_password_dialog(desktop, reader, language, problems)
    if problems:
        raise Failure("\n  " + "\n  ".join(problems))


# The keyboard, step by step from the grid as the window starts: the keys pressed, then the
# object that must have the focus, by role and name, as a screen reader hears it.
TAB_BAR = ("page tab list", "page tab")
KEYBOARD = [
    (["shift+Tab"], ("text", "Číslo 1")),
    (["Down"] * 6, ("text", "Číslo 7")),
    # Tab from the number being edited: the boxes of its row.
    (["Tab"], ("check box", "Číslo 7, Volať pri zopnutí 1.vstupu na zem.")),
    # Ctrl+Tab from the grid: the tab bar, and nowhere else on the way; so for every step.
    (["ctrl+Tab"], (TAB_BAR, "Vstupy a výstupy")),
    (["Tab"], ("text", "Text SMS odoslaný pri zopnutí vstupu 1. na zem")),
    # Ctrl+Tab from an SMS text, which takes no Tab of its own.
    (["ctrl+Tab"], (TAB_BAR, " Denník ")),
    # The arrow keys on the tab bar keep the focus there, not in the page's first field.
    (["Right"], (TAB_BAR, " Diagnostika ")),
    (["ctrl+shift+Tab"], (TAB_BAR, " Denník ")),
    (["ctrl+shift+Tab", "ctrl+shift+Tab"], (TAB_BAR, " Tel. čísla a oprávnenia ")),
    (["shift+Tab"], ("password text", "Nové heslo")),
    # Ctrl+Tab from the access password.
    (["ctrl+Tab"], (TAB_BAR, "Vstupy a výstupy")),
]


def check_keyboard(desktop, reader):
    focused = reader.focused
    desktop.log_in()
    reader.follow_events(1.0)
    failures = []
    print("keys | focus after them | on the way", flush=True)
    for keys, (roles, name) in KEYBOARD:
        before = focused[-1:]
        focused.clear()
        desktop.keys(*keys)
        # Until the focus has gone where expected, or as long as any step may take.
        reader.follow_events(until=lambda: any(o.name == name for o in (focused or before)))
        # A field that stays focused under a new name (the number column's edit, moved to
        # another row) is read again; the grid takes the focus after its current cell.
        steps = [(o.getRoleName(), o.name) for o in (focused or before)]
        cells = [step for step in steps if step[0] == "check box"]
        now = cells[-1] if steps and steps[-1][0] == "table" and cells else \
            (steps[-1] if steps else None)
        way = [f"{n!r}" for _, n in steps[:-1]]
        focused[:] = (focused or before)
        print(f"{' '.join(keys)} | {now} | {', '.join(way)}", flush=True)
        roles = roles if isinstance(roles, tuple) else (roles,)
        if now is None or now[0] not in roles or now[1] != name:
            failures.append(f"after {' '.join(keys)} the focus is on {now}, not on {name!r}")
        elif any(role not in roles + ("table",) for role, _ in steps[:-1]):
            # A screen reader announces each of them: "Nové heslo" or a field of the page.
            failures.append(f"{' '.join(keys)} passed the focus through {', '.join(way)}")
    if failures:
        raise Failure("\n  " + "\n  ".join(failures))


def password_field_events(reader):
    """The events whose source is a password text, as (type, any_data) kept in a list that
    grows while the reader takes its events in."""
    events = []

    def keep(event):
        try:
            if event.source.getRoleName() == "password text":
                events.append((event.type, event.any_data, event.source.name))
        except Exception:
            pass  # gone meanwhile

    reader.pyatspi.Registry.registerEventListener(keep, "object")
    return events


def exposed_characters(reader, field, events):
    """What of the typed password reaches a screen reader: in the field's text, its selection,
    and every event of a password field."""
    exposed = []
    text = field.queryText()
    whole = text.getText(0, -1)
    if any(c.isdigit() for c in whole):
        exposed.append(f"its text {whole!r}")
    for index in range(text.getNSelections()):
        start, end = text.getSelection(index)
        if any(c.isdigit() for c in text.getText(start, end)):
            exposed.append(f"its selection {text.getText(start, end)!r}")
    for offset in range(text.characterCount + 1):
        for boundary in (reader.pyatspi.TEXT_BOUNDARY_CHAR, reader.pyatspi.TEXT_BOUNDARY_WORD_START,
                         reader.pyatspi.TEXT_BOUNDARY_LINE_START):
            chunk = text.getTextAtOffset(offset, boundary)[0]
            if any(c.isdigit() for c in chunk):
                exposed.append(f"its text at {offset}: {chunk!r}")
    exposed += [f"{kind} {data!r}" for kind, data, _ in events
                if isinstance(data, str) and any(c.isdigit() for c in data)]
    return exposed


def check_password(desktop, reader):
    """The password typed into the login dialog and into "Nové heslo", a digit deleted from
    each: nothing a screen reader receives holds a digit, while it hears that keys went in."""
    events = password_field_events(reader)
    problems = []
    dialog = desktop.wait_for_password_dialog()
    login_field = reader.first(wait_for("the password dialog over AT-SPI",
                                        lambda: reader.window("dialog")), "password text")
    desktop.type(PASSWORD)
    desktop.keys("BackSpace")
    desktop.type(PASSWORD[-1])
    reader.follow_events(1.0, until=lambda: login_field.queryText().characterCount == 4)
    problems += [f"the login field: {what}" for what in exposed_characters(reader, login_field, events)]
    typed = [data for kind, data, _ in events if kind.startswith("object:text-changed:insert")]
    if len(typed) < len(PASSWORD) + 1:
        problems.append(f"the login field told of {len(typed)} insertions, not of each key")
    desktop.keys("Return")
    wait_for("the password dialog to close", lambda: dialog not in desktop.visible_windows())
    desktop.wait_until_main_window_active()
    reader.follow_events(1.0)

    frame = reader.window("frame")
    new_password = next(o for _, o in reader.objects(frame)
                        if o.getRoleName() == "password text" and o.name == "Nové heslo")
    events.clear()
    new_password.queryComponent().grabFocus()
    reader.follow_events(0.5, until=lambda: new_password.getState().contains(
        reader.pyatspi.STATE_FOCUSED))
    desktop.keys("ctrl+a", "BackSpace")
    desktop.type(PASSWORD)
    desktop.keys("Left", "BackSpace", "shift+Home")
    reader.follow_events(1.0, until=lambda: new_password.queryText().characterCount == 3)
    problems += [f'"Nové heslo": {what}' for what in exposed_characters(reader, new_password, events)]
    if not any(kind.startswith("object:text-changed:delete") for kind, _, _ in events):
        problems.append('"Nové heslo" told of no deletion')
    if problems:
        raise Failure("\n  " + "\n  ".join(problems))


def check_grid(desktop, reader):
    """A box of the grid ticked and cleared by Space: a check box to a screen reader (by its
    role, and by its action named "toggle" as a cell), its checked state read before and after
    each press and told as it changes; the window taking the keyboard back after the login puts
    the focus on the grid's current cell last, not on the grid."""
    checked_events = []
    reader.pyatspi.Registry.registerEventListener(
        lambda event: checked_events.append((event.source.name, event.detail1)),
        "object:state-changed:checked")
    focused = reader.focused
    desktop.log_in()
    reader.follow_events(1.0)
    problems = []
    current = "Číslo 1, Volať pri zopnutí 1.vstupu na zem."
    if not focused or (focused[-1].getRoleName(), focused[-1].name) != ("check box", current):
        last = (focused[-1].getRoleName(), focused[-1].name) if focused else None
        raise Failure(f"after the login the focus went last to {last}, not to {current!r}")
    cell = focused[-1]
    actions = cell.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "toggle" not in names:
        problems.append(f"the cell's actions are {names}, none named 'toggle'")
    checked = lambda: cell.getState().contains(reader.pyatspi.STATE_CHECKED)
    states = [checked()]
    for _ in range(2):
        desktop.keys("space")
        reader.follow_events(0.3, until=lambda: checked() != states[-1])
        states.append(checked())
    if states != [states[0], not states[0], states[0]]:
        problems.append(f"Space twice: checked {states}")
    told = [detail for name, detail in checked_events if name == cell.name]
    if told != [int(states[1]), int(states[2])]:
        problems.append(f"the checked state was told as {told}")
    if problems:
        raise Failure("\n  " + "\n  ".join(problems))


def check_transfer(desktop, reader):
    """The login and a read as a screen reader hears them: the connection's new status, the
    progress window as it opens, its progress every tenth and the blocks read at the end, as
    notifications; no flood of state changes as the window is locked for the read and
    unlocked; and the numbers read, row by row."""
    announced = []
    state_changes = []

    def keep(event):
        try:
            if event.source.getRoleName() == "notification" and event.detail1:
                announced.append(event.source.name)
        except Exception:
            pass  # gone meanwhile

    reader.pyatspi.Registry.registerEventListener(keep, "object:state-changed:showing")
    reader.pyatspi.Registry.registerEventListener(
        lambda event: state_changes.append(event.source.getRoleName()),
        "object:state-changed:enabled")
    hidden_texts = []

    def keep_hidden(event):
        try:
            if not event.source.getState().contains(reader.pyatspi.STATE_SHOWING):
                hidden_texts.append(event.source.name)
        except Exception:
            pass  # gone meanwhile

    reader.pyatspi.Registry.registerEventListener(keep_hidden, "object:text-changed")
    desktop.log_in()
    reader.follow_events(1.0, until=lambda: CONNECTED in announced)
    problems = [] if CONNECTED in announced else [f"the login told {announced}"]
    announced.clear()
    reader.follow_events(2.5)  # the polls' own changes settle
    state_changes.clear()
    hidden_texts.clear()
    desktop.transfer("Načítať")
    outcome = "Načítané bloky: 513"
    reader.follow_events(1.0, until=lambda: outcome in announced)
    steps = [text for text in announced if text.endswith(" %")]
    if announced[:1] != [PROGRESS_WINDOW["sk"][0]] or outcome not in announced or \
            not 5 <= len(steps) <= 10:
        problems.append(f"the read told {announced}")
    # The main window's and its menus', not those of each control in it.
    if len(state_changes) > 12:
        problems.append(f"the read enabled and disabled {len(state_changes)} objects: "
                        f"{sorted(set(state_changes))}")
    if hidden_texts:
        problems.append(f"fields out of view told {len(hidden_texts)} text changes: "
                        f"{sorted(set(hidden_texts))}")
    # Down in the numbers, read: the row moved to and its number, though the field is the same.
    announced.clear()
    desktop.keys("shift+Tab", "Down", "Down")
    expected = ["Číslo 2: +421911222333", "Číslo 3: 0903456789"]  # of the sample image
    reader.follow_events(0.5, until=lambda: announced[-1:] == expected[-1:])
    if announced != expected:
        problems.append(f"Down twice in the numbers told {announced}, not {expected}")
    if problems:
        raise Failure("\n  " + "\n  ".join(problems))


def check_event_log(desktop, reader):
    """The event log after a read, as a screen reader reads it line by line: the caret moves
    to its start with Ctrl+Home, a line down with Down, and to its end with Ctrl+End."""
    desktop.log_in()
    desktop.transfer("Načítať")
    reader.follow_events(1.0)
    frame = reader.window("frame")
    log = next(o for _, o in reader.objects(frame)
               if o.getRoleName() == "text" and o.name.strip() == "Denník")
    text = log.queryText()
    lines = text.getText(0, -1).split("\n")
    if len(lines) < 2:
        raise Failure(f"the read left {len(lines)} lines in the event log")
    # From the grid to the log's page, and Tab into the log.
    desktop.keys("ctrl+Tab", "Right", "Tab")
    reader.follow_events(0.5, until=lambda: log.getState().contains(reader.pyatspi.STATE_FOCUSED))
    last_line = text.characterCount - len(lines[-1])
    # Up from the end of the last line: the line above, as far in as it goes.
    above = last_line - 1 - len(lines[-2]) + min(len(lines[-1]), len(lines[-2]))
    problems = []
    for keys, offset in ((["ctrl+Home"], 0), (["Down"], len(lines[0]) + 1),
                         (["ctrl+End"], text.characterCount), (["Up"], above)):
        desktop.keys(*keys)
        reader.follow_events(0.3)
        if text.caretOffset != offset:
            problems.append(f"after {' '.join(keys)} the caret is at {text.caretOffset}, not at "
                            f"{offset}")
    if problems:
        raise Failure("\n  " + "\n  ".join(problems))


def check_diagnostics(desktop, reader):
    """The diagnostics page by Tab as a screen reader hears it: the signal gauge and each input
    and output, one object named by what it is and its state once the device has told it; the
    lamps drawn for them out of the reader's way; the signal history's summary reached by Tab and
    not told again while it stays the same; the clock moving without being told."""
    focused = reader.focused
    desktop.log_in()
    desktop.keys("ctrl+Tab", "Right", "Right")
    reader.follow_events(2.5)  # a status poll
    heard = []
    for _ in range(16):
        focused.clear()
        desktop.keys("Tab")
        reader.follow_events(0.2, until=lambda: focused)
        heard += [o.name for o in focused]
    expected = ["Úroveň 4G/LTE signálu"] + \
        [rf"Vstup {n}: (Zopnutý|Rozopnutý)" for n in range(1, 6)] + \
        [rf"Výstup {k}: (Zapnutý|Vypnutý)" for k in (1, 2)] + [HISTORY_SUMMARY]
    problems = [f"Tab never reached {name!r}" for name in expected
                if not any(re.fullmatch(name, said) for said in heard)]
    # The clock, which every poll sets anew, is read when the reader asks for it, not told.
    frame = reader.window("frame")
    polled = [o for _, o in reader.objects(frame)
              if o.name == "Systémový dátum a čas" and o.getRoleName() == "text"]
    told = []
    reader.pyatspi.Registry.registerEventListener(
        lambda event: told.append(event.source.name) if event.source in polled else None,
        "object:text-changed")
    clock = polled[0].queryText()
    before = clock.getText(0, -1)
    reader.follow_events(5.0)  # two polls
    if clock.getText(0, -1) == before:
        problems.append(f"the clock stood at {before!r} for 5 s")
    if told:
        problems.append(f"the polls told text changes of {sorted(set(told))}")
    lamps = [o for _, o in reader.objects(frame) if o.name.strip() == "Vstupy / výstupy" and
             o.getRoleName() != "panel" and o.getState().contains(reader.pyatspi.STATE_VISIBLE)]
    if lamps:
        problems.append(f"{len(lamps)} objects named ' Vstupy / výstupy ' besides the box")
    problems += history_retold(desktop, reader)
    if problems:
        raise Failure("\n  " + "\n  ".join(problems + [f"heard: {heard}"]))


HISTORY_SUMMARY = r"História signálu: teraz \d+% \((\w+)\), minimum \d+%, maximum \d+%"


def history_retold(desktop, reader):
    """Resting on the signal history for two polls of the simulator's signal, which moves a
    little within its band at every poll: it tells its name or description again only with a
    new band, not every 2 s as Orca would read it out."""
    focused = reader.focused
    for _ in range(16):
        if focused and re.fullmatch(HISTORY_SUMMARY, focused[-1].name):
            break
        focused.clear()
        desktop.keys("Tab")
        reader.follow_events(0.2, until=lambda: focused)
    else:
        return ["Tab found no signal history to rest on"]
    plot = focused[-1]
    bands = [re.fullmatch(HISTORY_SUMMARY, plot.name).group(1)]
    retold = []

    def told(event):
        if event.source != plot:
            return
        if event.type.endswith("accessible-name"):
            said = re.fullmatch(HISTORY_SUMMARY, event.any_data or "")
            bands.append(said.group(1) if said else None)
            if bands[-1] != bands[-2]:
                return
        elif len(set(bands)) > 1:
            return  # the mean told with a new band
        retold.append(f"{event.type.split(':')[-1]} {event.any_data!r}")

    for change in ("accessible-name", "accessible-description"):
        reader.pyatspi.Registry.registerEventListener(told, f"object:property-change:{change}")
    reader.follow_events(5.0)  # two polls
    if retold:
        return [f"resting on the signal history ({plot.name!r}) heard again: {retold}"]
    return []


def main():
    if sys.argv[1:] == ["--main-window-names"]:
        print(json.dumps([[path, role_name] for path, role_name in main_window_names().items()]))
        return 0
    options = check_options(list(CHECKS))
    if tools_missing("dbus-run-session"):
        return 1
    in_session = in_private_session()
    if in_session is not None:
        return in_session
    binaries = {"programmer": options.programmer, "sim": options.sim}
    desktop = Desktop(binaries, SCREEN, options.display_from,
                      {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}, LANGUAGES.index("sk"))
    reader = Reader(running=options.check == "names")
    check = CHECKS[options.check]
    return run_check(desktop, lambda started: check(started, reader),
                     f"check_accessibility-{options.check}")


CHECKS = {"names": check_names, "keyboard": check_keyboard, "password": check_password,
          "grid": check_grid, "transfer": check_transfer, "event_log": check_event_log,
          "diagnostics": check_diagnostics}


if __name__ == "__main__":
    sys.exit(main())
