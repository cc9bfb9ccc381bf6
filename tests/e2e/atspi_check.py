#!/usr/bin/python3
"""What a screen reader finds of the running program's main window through the desktop's
accessibility bus (AT-SPI): every control named, no two of one role alike, the tab strip a
page tab list whose tabs are selected through their action, Print's confirmation with its
picture of the page named and described (answered No), and the Close button pressed the
same way. Usage: atspi_check.py PID. Exit 0 passed, 1 failed."""

import os
import shutil
import subprocess
import sys
import time
import traceback
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_common import application, main_frame, wait_for  # noqa: E402

# get_action_name is marked deprecated yet is the only way to read an action's
# untranslated name, which is what is matched here.
warnings.simplefilter("ignore", DeprecationWarning)

CONTROL_ROLES = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX,
    Atspi.Role.RADIO_BUTTON, Atspi.Role.COMBO_BOX, Atspi.Role.TEXT, Atspi.Role.ENTRY,
    Atspi.Role.SPIN_BUTTON, Atspi.Role.PAGE_TAB, Atspi.Role.PAGE_TAB_LIST,
}

EXPECTED = [
    (Atspi.Role.TEXT, "Delivery Address"),
    (Atspi.Role.TEXT, "Number to print"),
    (Atspi.Role.TEXT, "Start at column"),
    (Atspi.Role.PUSH_BUTTON, "Return address favorites"),
    (Atspi.Role.PUSH_BUTTON, "Delivery address font"),
    (Atspi.Role.COMBO_BOX, "Envelope printer"),
    (Atspi.Role.RADIO_BUTTON, "Feed upright at the left, face up"),
    (Atspi.Role.PAGE_TAB, "Options"),
]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def walk(node, nodes, depth=0):
    if node is None or depth > 40:
        return
    nodes.append(node)
    for i in range(node.get_child_count()):
        walk(node.get_child_at_index(i), nodes, depth + 1)


def walked(frame):
    """Every node under frame with its role read, or None when one vanished meanwhile."""
    nodes = []
    walk(frame, nodes)
    for node in nodes:
        node.get_role()
    return nodes


def states(node):
    return node.get_state_set()


def press(node):
    for i in range(node.get_n_actions()):
        if node.get_action_name(i) == "Press":
            node.do_action(i)
            return
    fail("%s has no Press action" % node.get_name())


def dialog_window(app):
    """The first window of the program that is not its main window."""
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and child.get_role() == Atspi.Role.DIALOG:
            return child
    return None


def press_button(nodes, name, where=""):
    """Presses the one push button named name (access key marks aside); False when there is
    not exactly one."""
    buttons = [n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON
               and n.get_name().replace("&", "") == name]
    if len(buttons) != 1:
        fail("%d %s buttons%s" % (len(buttons), name, where))
        return False
    press(buttons[0])
    return True


def check_confirmation(app, nodes):
    """Presses Print on the Envelopes page; the confirmation must name its picture and say
    in one sentence what it shows. Answers No, so nothing prints."""
    if not press_button(nodes, "Print"):
        return
    dialog = wait_for(lambda: dialog_window(app), 10)
    if dialog is None:
        fail("Print showed no confirmation")
        return
    found = []
    walk(dialog, found)
    for node in found:
        if node.get_role() in CONTROL_ROLES and not node.get_name().strip():
            fail("a %s without a name in the confirmation" % node.get_role().value_nick)
    pictures = [n for n in found if n.get_name() == "Page to print"]
    if len(pictures) != 1:
        fail("%d pictures named 'Page to print' in the confirmation" % len(pictures))
    else:
        description = pictures[0].get_description()
        expected = ("No. 10 envelope on Letter, fed upright at the left, face up; "
                    "nothing will be cut.")
        # The paper is the built-in printer's default, which follows the machine's locale.
        if not (description.startswith("No. 10 envelope on ")
                and description.endswith(", fed upright at the left, face up; "
                                         "nothing will be cut.")):
            fail("the picture is described as %r, not like %r" % (description, expected))
        else:
            print("confirmation picture: %s" % description)
    if not press_button(found, "No", " in the confirmation"):
        return
    # A closing dialog can vanish between listing the windows and asking one its role: the
    # bus then answers "No such object path", which wait_for takes as "not yet".
    if not wait_for(lambda: dialog_window(app) is None, 10):
        fail("the confirmation stayed open after No")


LIST_WINDOW_EXPECTED = [
    (Atspi.Role.TEXT, "Search addresses"),
    (Atspi.Role.PUSH_BUTTON, "Print all shown"),
    (Atspi.Role.PUSH_BUTTON, "Leave out all shown"),
    (Atspi.Role.TABLE, "Addresses to print"),
    (Atspi.Role.PUSH_BUTTON, "Print"),
    (Atspi.Role.PUSH_BUTTON, "Cancel"),
]


def check_list_window(app, nodes):
    """Opens the list remembered from an earlier run (the environment's PLIMBO_ATSPI_LIST)
    from the delivery address's favorites menu: the button pressed through the bus, the
    entry chosen with its access key, as the menu holds the keyboard. Every control of the
    list window must be named; Cancel closes it."""
    listed = os.environ.get("PLIMBO_ATSPI_LIST")
    if not listed or shutil.which("xdotool") is None:
        print("list window: not checked (no list or no xdotool)")
        return
    if not press_button(nodes, "Delivery address favorites"):
        return
    # The menu takes the keyboard once it is shown.
    time.sleep(1.0)
    subprocess.run(["xdotool", "key", "1"], check=False)
    dialog = wait_for(lambda: dialog_window(app), 10)
    if dialog is None:
        fail("the recent list's entry opened no list window")
        return
    found = []
    walk(dialog, found)
    seen = set()
    for node in found:
        if node.get_role() in CONTROL_ROLES | {Atspi.Role.TABLE}:
            if not node.get_name().strip():
                fail("a %s without a name in the list window" % node.get_role().value_nick)
            seen.add((node.get_role(), node.get_name()))
    for control in LIST_WINDOW_EXPECTED:
        if control not in seen:
            fail("no %s named %r in the list window" % (control[0].value_nick, control[1]))
    print("list window: %d controls named" % len(seen))
    if not press_button(found, "Cancel", " in the list window"):
        return
    if not wait_for(lambda: dialog_window(app) is None, 10):
        fail("the list window stayed open after Cancel")


def selected_tabs(tabs):
    return [t.get_name() for t in tabs if states(t).contains(Atspi.StateType.SELECTED)]


def main():
    pid = int(sys.argv[1])
    app = wait_for(lambda: application(pid), 20)
    if app is None:
        fail("the program did not appear on the accessibility bus")
        return
    frame = wait_for(lambda: main_frame(app), 10)
    if frame is None:
        fail("no window named Plimbo")
        return

    nodes = []
    walk(frame, nodes)
    controls = [(n.get_role(), n.get_name()) for n in nodes if n.get_role() in CONTROL_ROLES]
    print("controls found: %d" % len(controls))
    for role, name in controls:
        if not name.strip():
            fail("a %s without a name" % role.value_nick)
    seen = set()
    for control in controls:
        if control[1] and control in seen:
            fail("two %ss named %r" % (control[0].value_nick, control[1]))
        seen.add(control)
    for control in EXPECTED:
        if control not in seen:
            fail("no %s named %r" % (control[0].value_nick, control[1]))

    check_confirmation(app, nodes)
    nodes = wait_for(lambda: walked(frame), 10)
    if nodes:
        check_list_window(app, nodes)

    # Walked again: while the confirmation was open, controls of the window (a combo box's
    # items) may have been made anew, and the old ones are gone from the bus.
    nodes = wait_for(lambda: walked(frame), 10)
    if not nodes:
        fail("the window could not be walked after the confirmation")
        return
    lists = [n for n in nodes if n.get_role() == Atspi.Role.PAGE_TAB_LIST]
    if len(lists) != 1:
        fail("%d page tab lists" % len(lists))
        return
    tabs = [lists[0].get_child_at_index(i) for i in range(lists[0].get_child_count())]
    names = [t.get_name() for t in tabs]
    if names != ["Envelopes", "Labels", "Options"]:
        fail("page tabs %r" % names)
        return
    if not all(states(t).contains(Atspi.StateType.SELECTABLE) for t in tabs):
        fail("a page tab that is not selectable")
    if selected_tabs(tabs) != ["Envelopes"]:
        fail("selected at start: %r" % selected_tabs(tabs))

    press(tabs[1])
    if not wait_for(lambda: selected_tabs(tabs) == ["Labels"], 5):
        fail("after pressing Labels, selected: %r" % selected_tabs(tabs))

    press_button(nodes, "Close")


if __name__ == "__main__":
    try:
        main()
    except GLib.Error as error:
        # Where it happened, so that a failure seen once on a loaded machine can be placed.
        traceback.print_exc()
        fail("accessibility bus error: %s" % error.message)
    sys.exit(1 if failures else 0)
