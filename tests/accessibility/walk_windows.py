"""Walks the Qt editor the way a screen reader reaches it, over AT-SPI.

Usage: walk_windows.py EDITOR SEED_CORPUS_MAKER

Run on a display of its own with a session bus of its own (dbus-run-session, xvfb-run): the
accessibility bus is started on that session bus when the editor asks for it. The editor starts
on the realistic mission the tests use, with the Flight Group Editor open on its first flight
group; this script then opens, through what assistive technology offers (tab presses, a list
item's toggle, button presses and menu items), every page of the main window and of the Flight
Group Editor, the Radio Message Editor, the Check Mission window, the Mission Settings window, the
Teams window, the Global Goals window and the About box, and walks every object that is shown. It fails, naming each
problem by its path, on:

- a control that takes the focus and has no name, neither its own nor that of a label tied to it;
- a selector (combo box) that offers no value to read, neither as text of its own nor in an
  edit field;
- a label that reads as the caption of a control (words ending in a colon) but labels nothing
  (headings and the words of a sentence, such as "of", read otherwise, and are left alone);
- a pane that holds controls and has no name, such as a page that does not say which it is.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

# Long enough for a slow, shared machine; the waits end as soon as what they wait for is there.
PATIENCE_SECONDS = 30

CAPTION = re.compile(r"\w.*:$")


def wait_for(what, find):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.05)
    raise RuntimeError("gave up waiting for " + what)


def children(accessible):
    return [child for child in accessible if child is not None]


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def find(within, role, name=None, shown=True):
    """The first object of the role (and name) under within; a shown one unless shown is False,
    as for the items of a menu that is not open."""
    for accessible in descendants(within):
        if (accessible.getRole() == role and (name is None or accessible.name == name)
                and (showing(accessible) or not shown)):
            return accessible
    return None


def act(accessible):
    """Does what a screen reader user's activation does: a control's first action."""
    accessible.queryAction().doAction(0)


def describe(accessible):
    return f'{accessible.getRoleName()} "{accessible.name}"'


def related(accessible, relation):
    return [r.getTarget(i) for r in accessible.getRelationSet()
            if r.getRelationType() == relation for i in range(r.getNTargets())]


def heard_name(accessible):
    """The name a screen reader has for the control: its own, else its labels' texts."""
    return accessible.name.strip() or " ".join(
        label.name.strip() for label in related(accessible, pyatspi.RELATION_LABELLED_BY)).strip()


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def selector_value(selector):
    """What a selector offers as its value: its own text, else that of its edit field."""
    own = text_of(selector)
    if own is not None:
        return own
    for child in children(selector):
        if child.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            return text_of(child)
    return None


PANES = (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL)


def is_control(accessible):
    return accessible.getRole() not in PANES and accessible.getState().contains(
        pyatspi.STATE_FOCUSABLE)


def problems_of(accessible):
    role = accessible.getRole()
    named = heard_name(accessible) != ""
    if is_control(accessible) and not named:
        yield "takes the focus but has no name"
    if role == pyatspi.ROLE_COMBO_BOX and selector_value(accessible) is None:
        yield "offers no value"
    if (role == pyatspi.ROLE_LABEL and CAPTION.match(accessible.name)
            and not related(accessible, pyatspi.RELATION_LABEL_FOR)):
        yield "reads as a caption but labels nothing"
    if role in PANES and not named and any(is_control(child) for child in children(accessible)):
        yield "holds controls but has no name"


class Walk:
    """What the walks found: the problems of each control, by its path, and every path seen."""

    def __init__(self):
        self.problems = {}
        self.seen = set()

    def window(self, window):
        self.controls(window, [])

    def controls(self, accessible, path):
        here = path + [describe(accessible)]
        key = " > ".join(here)
        self.seen.add(key)
        for problem in problems_of(accessible):
            self.problems.setdefault(key, set()).add(problem)
        # What is hidden, such as the pages of other tabs and the list of a closed selector, is
        # walked when it is shown.
        for child in children(accessible):
            if showing(child):
                self.controls(child, here)

    def each_page(self, window):
        """Walks the window once for each tab of each tab strip it has, that tab chosen."""
        self.window(window)
        for strip in [a for a in descendants(window)
                      if a.getRole() == pyatspi.ROLE_PAGE_TAB_LIST]:
            # Qt makes the objects of the tabs anew when the current tab changes: each is
            # looked up again before it is pressed.
            for index in range(strip.childCount):
                tab = strip.getChildAtIndex(index)
                if tab is not None and tab.getRole() == pyatspi.ROLE_PAGE_TAB:
                    choose(tab)
                    self.window(window)

    def report(self):
        for path in sorted(self.problems):
            for problem in sorted(self.problems[path]):
                print(f"{path}: {problem}")
        print(f"{len(self.seen)} objects walked, {len(self.problems)} with problems")


def choose(tab):
    """Presses the tab and waits until it is the current one, which Qt marks as focused."""
    act(tab)
    wait_for(describe(tab) + " chosen", lambda: tab if any(
        tab.getState().contains(state)
        for state in (pyatspi.STATE_SELECTED, pyatspi.STATE_FOCUSED)) else None)


def main(editor, seed_corpus_maker):
    missions = tempfile.mkdtemp()
    subprocess.run([seed_corpus_maker, missions], check=True, stdout=subprocess.DEVNULL)
    environment = dict(os.environ,
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_QPA_PLATFORM="xcb",
                       SORTIECRAFT_OPEN_MISSION=os.path.join(missions, "realistic_mission.tie"),
                       SORTIECRAFT_OPEN_FLIGHT_GROUP="0")
    program = subprocess.Popen([editor], env=environment)
    try:
        return check(program)
    finally:
        program.kill()
        program.wait()


def application_of(program):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in children(desktop):
        if application.get_process_id() == program.pid:
            return application
    return None


def window_named(application, name):
    def shown():
        for window in children(application):
            if window.name == name and showing(window):
                return window
        return None
    return wait_for(f'the window "{name}"', shown)


def check(program):
    application = wait_for("the editor on the accessibility bus",
                           lambda: application_of(program))
    main_window = wait_for("the main window", lambda: next(
        (w for w in children(application) if w.getRole() == pyatspi.ROLE_FRAME and showing(w)),
        None))
    walk = Walk()
    try:
        walk.each_page(window_named(application, "Flight Group Editor"))
        walk.each_page(main_window)

        choose(find(main_window, pyatspi.ROLE_PAGE_TAB, "Radio Messages"))
        messages = wait_for("the radio message list",
                            lambda: find(main_window, pyatspi.ROLE_LIST, "Radio Message List"))
        message = wait_for("a radio message", lambda: find(messages, pyatspi.ROLE_LIST_ITEM))
        if not message.getState().contains(pyatspi.STATE_SELECTED):
            act(message)
        act(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Edit"))
        walk.window(window_named(application, "Radio Message Editor"))

        for item, window in (("Check Mission", "Check Mission"),
                             ("Mission Settings...", "Mission Settings"), ("Teams...", "Teams"),
                             ("Global Goals...", "Global Goals"), ("Map...", "Map"),
                             ("Briefing...", "Briefing"),
                             ("About", "About Sortiecraft")):
            act(find(main_window, pyatspi.ROLE_MENU_ITEM, item, shown=False))
            walk.window(window_named(application, window))
    finally:
        walk.report()
    return 1 if walk.problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
