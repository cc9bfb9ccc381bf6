"""What the checks that read the real program through AT-SPI share: finding it on the bus
and waiting for what it is about to show."""
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def wait_for(predicate, seconds=10.0):
    """predicate's first true answer within seconds (a node that vanishes while being read
    counts as no answer); None when there is none."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = predicate()
        except GLib.Error:
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def application(pid):
    """The accessible application of the process pid, None while it is not on the bus."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def main_frame(app):
    """The program's main window: the frame named after the program."""
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and child.get_name() == "Plimbo":
            return child
    return None
