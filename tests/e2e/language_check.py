#!/usr/bin/python3
"""The running program in one language, window by window, through the desktop's accessibility
bus (AT-SPI): the main window's three pages and every dialog reached from them are walked,
their controls' names and descriptions recorded and each window screenshot; the program is
closed with its Close button at the end.

  language_check.py PID MAIN_WINDOW --lang LANG --shots DIR --record OUT.json
                    [--english EN.json --ts plimbo_LANG.ts [--qt-ts qtbase_LANG.ts]]

MAIN_WINDOW is the main window's X id. The first run, in English, only records. A run given
the English record compares control by control (the same place in the same window): where
the English text has a finished translation in the .ts file (access keys aside), the
translation must be shown instead. Qt's own texts (standard buttons, the font panel) are
looked up in Qt's catalogue, for the windows that show them. Enough of the finished entries of
the contexts shown must be seen translated, so that a catalogue left out of the program fails;
a .ts file with no finished entry for the texts shown fails unless PLIMBO_LANGUAGES_ALLOW_EMPTY=1.
Exit 0 passed, 1 failed.
"""

import argparse
import collections
import json
import math
import os
import re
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

# The .ts reader of the translation files' check; the source tree gets no byte code.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations"))
from check_translations import entries  # noqa: E402

# get_action_name is marked deprecated yet is the only way to read an action's untranslated
# name ("Press"), which is what is matched here.
warnings.simplefilter("ignore", DeprecationWarning)

# The share of a shown context's finished entries that must be seen translated. A context
# holds messages and tooltips too, which no walk of the windows shows, so the share is well
# below one (about two fifths of the dialogs' contexts are seen when all is translated); a
# catalogue that is not loaded shows none at all. PLIMBO_LANGUAGES_MIN_FRACTION changes it.
MIN_FRACTION = float(os.environ.get("PLIMBO_LANGUAGES_MIN_FRACTION", "0.2"))

PAGES = ["envelopes", "labels", "options"]
MENU_CONTEXT = "frmMain"

# The dialogs reached by keyboard, each from a page of the main window: the button pressed
# (named by its English accessible name; the shown name is that or its translation), and
# where the button opens a menu, the entry's caption whose access key (the translated one) is
# typed, or a key of its own. qt names the contexts of Qt's catalogue whose texts the dialog
# shows (only there, since the program's own texts may repeat Qt's English ones).
Dialog = collections.namedtuple("Dialog", "page shot button entry key menu_shot qt",
                                defaults=(None, None, None, ()))
DIALOGS = [
    Dialog(0, "envelope-type", "Change envelope type"),
    Dialog(0, "font", "Delivery address font", qt=("QFontDialog", "QPlatformTheme")),
    Dialog(0, "favorites", "Delivery address favorites", entry="&Modify Favorites...",
           menu_shot="favorites-menu"),
    # The lists printed from before stand numbered in the same menu: "1" is the first.
    Dialog(0, "list", "Delivery address favorites", key="1"),
    Dialog(0, "confirmation", "Print", qt=("QPlatformTheme",)),
    Dialog(0, "about", "Help", entry="&About...", menu_shot="help-menu"),
    Dialog(1, "label-type", "Change label type"),
    Dialog(2, "barcode", "More options", entry="&Barcode...", menu_shot="options-menu"),
    Dialog(2, "printer-adjustment", "More options", entry="Printer &Adjustment..."),
]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def plain(text):
    """A caption as a control's accessible name gives it: access-key marks gone, and the
    colon that ends a field's caption, since the field is named after the caption without it
    (French puts a blank before it)."""
    return re.sub(r"&(.)", r"\1", text or "").strip().rstrip(":").rstrip()


def access_key(caption):
    found = re.search(r"&([^&\s])", (caption or "").replace("&&", ""))
    return found.group(1).lower() if found else None


class Catalogue:
    """The program's finished translations (from its .ts file) and Qt's (from its catalogue
    converted to .ts), by the English text as a control shows it."""

    def __init__(self, ts_file=None, qt_ts_file=None):
        self.own = collections.defaultdict(set)  # shown English -> shown translations
        self.contexts = collections.defaultdict(set)  # shown English -> its contexts
        self.finished_in = collections.Counter()  # context -> finished entries
        self.raw = collections.defaultdict(list)  # caption -> (context, translation)
        self.qt = collections.defaultdict(lambda: collections.defaultdict(set))
        if ts_file:
            for (context, source, _), (text, kind, forms) in entries(ts_file).items():
                self.contexts[plain(source)].add(context)
                if kind or forms or not text:
                    continue
                self.finished_in[context] += 1
                self.own[plain(source)].add(plain(text))
                self.raw[source].append((context, text))
        if qt_ts_file:
            for (context, source, _), (text, kind, forms) in entries(qt_ts_file).items():
                if not kind and not forms and text:
                    self.qt[context][plain(source)].add(plain(text))

    def names(self, english):
        """What a control named english in English may be named in this language."""
        return {english} | self.own.get(english, set())

    def key(self, caption):
        """The access key of a menu entry: its translation's (the main window's, whose menus
        they are, before any other context's), else the English one."""
        for _, text in sorted(self.raw.get(caption, []), key=lambda t: t[0] != MENU_CONTEXT):
            if access_key(text):
                return access_key(text)
        return access_key(caption)

    def expected(self, english, qt_contexts):
        """The translations one of which must stand where english stood; empty where the text
        is not translated (or translated as itself). A window showing Qt's texts beside the
        program's may show either translation of a text both have (a title "Font" and Qt's
        caption "Font"); a text the .ts file has but not yet translated is left alone, as
        the program shows it in English."""
        if english in self.contexts and not self.own.get(english):
            return set()
        found = set(self.own.get(english, set()))
        for context in qt_contexts:
            found |= self.qt[context].get(english, set())
        return set() if found <= {english} else found


# --- the accessibility bus ---------------------------------------------------------------

def dialog_window(app):
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and child.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT):
            return child
    return None


def walk(node, found, path="0", depth=0):
    """The shown nodes under node, with their places in the tree; a hidden node (another
    page, Qt's unused buttons in a panel) is left out with all it holds."""
    if node is None or depth > 40 or not node.get_state_set().contains(Atspi.StateType.VISIBLE):
        return
    found.append((path, node))
    for i in range(node.get_child_count()):
        walk(node.get_child_at_index(i), found, "%s.%d" % (path, i), depth + 1)


def snapshot(window):
    """Every node of a window with a text, by its place in the tree: path -> [role, name,
    description]. None when a node vanished meanwhile (the caller tries again)."""
    found = []
    walk(window, found)
    texts = {}
    for path, node in found:
        name, description = node.get_name() or "", node.get_description() or ""
        if name.strip() or description.strip():
            texts[path] = [node.get_role().value_nick, name, description]
    return texts


def nodes_of(window):
    found = []
    walk(window, found)
    for _, node in found:
        node.get_role()
    return [node for _, node in found]


def press(node):
    for i in range(node.get_n_actions()):
        if node.get_action_name(i) == "Press":
            node.do_action(i)
            return True
    fail("%r has no Press action" % node.get_name())
    return False


def find_button(window, names):
    nodes = wait_for(lambda: nodes_of(window), 10) or []
    buttons = [n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON
               and n.get_name() in names]
    return buttons[0] if len(buttons) == 1 else None


def select_page(window, index):
    nodes = wait_for(lambda: nodes_of(window), 10) or []
    lists = [n for n in nodes if n.get_role() == Atspi.Role.PAGE_TAB_LIST]
    if len(lists) != 1:
        fail("%d page tab lists in the main window" % len(lists))
        return False
    tab = lists[0].get_child_at_index(index)
    press(tab)
    if not wait_for(lambda: tab.get_state_set().contains(Atspi.StateType.SELECTED), 5):
        fail("the page tab %d (%r) was not selected by its action" % (index, tab.get_name()))
        return False
    return True


# --- the X display -----------------------------------------------------------------------

def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout


def other_x_window(pid, main):
    for line in run("xdotool", "search", "--onlyvisible", "--pid", str(pid),
                    "--name", ".").split():
        if line != main:
            return line
    return None


def shoot_window(window, path):
    """The window with the frame openbox drew around it (the frame is its parent)."""
    frame = re.search(r"Parent window id: (0x[0-9a-f]+)", run("xwininfo", "-id", window, "-tree"))
    target = frame.group(1) if frame else window
    if subprocess.run(["import", "-window", target, path], check=False).returncode != 0:
        fail("no screenshot %s" % path)


def shoot_screen(path):
    """The screen cut to what is shown on it: for a menu, which is a window of its own."""
    if subprocess.run(["import", "-window", "root", "-trim", "+repage", path],
                      check=False).returncode != 0:
        fail("no screenshot %s" % path)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=False)
    time.sleep(0.2)


def type_key(char):
    # type rather than key: an access key may be a letter no keysym name is at hand for.
    subprocess.run(["xdotool", "type", "--delay", "50", "--", char], check=False)


# --- the tour ----------------------------------------------------------------------------

def open_dialog(app, frame, dialog, catalogue, args):
    """Opens a dialog from the main window, records and screenshots it, closes it with Esc."""
    button = find_button(frame, catalogue.names(dialog.button))
    if button is None:
        fail("%s: no one button named %s" % (dialog.shot, sorted(catalogue.names(dialog.button))))
        return None
    press(button)
    if dialog.entry or dialog.key:
        # The menu is not on the bus: its window is waited for on the display, and a moment
        # more for it to take the keyboard.
        if not wait_for(lambda: other_x_window(args.pid, args.main), 5):
            fail("%s: the menu did not open" % dialog.shot)
            return None
        time.sleep(0.3)
        if dialog.menu_shot:
            shoot_screen(os.path.join(args.shots, dialog.menu_shot + ".png"))
        key = dialog.key or catalogue.key(dialog.entry)
        type_key(key)
    window = wait_for(lambda: dialog_window(app), 10)
    if window is None:
        fail("%s: no dialog opened" % dialog.shot)
        keys("Escape")
        return None
    # Shown before it is painted: a moment for the screenshot.
    time.sleep(0.5)
    texts = wait_for(lambda: snapshot(window), 10)
    xid = other_x_window(args.pid, args.main)
    if xid:
        shoot_window(xid, os.path.join(args.shots, dialog.shot + ".png"))
        subprocess.run(["xdotool", "windowactivate", "--sync", xid], check=False)
    else:
        fail("%s: no X window besides the main one" % dialog.shot)
    keys("Escape")
    if not wait_for(lambda: dialog_window(app) is None
                    and other_x_window(args.pid, args.main) is None, 10):
        fail("%s: Esc did not close it" % dialog.shot)
    return texts


def tour(app, frame, catalogue, args):
    """window name -> its texts, every window visited; the program closed at the end."""
    record = {"main": {}}
    for index, page in enumerate(PAGES):
        if not select_page(frame, index):
            return record
        time.sleep(0.3)
        record["main"].update(wait_for(lambda: snapshot(frame), 10) or {})
        shoot_window(args.main, os.path.join(args.shots, "main-%s.png" % page))
        for dialog in DIALOGS:
            if dialog.page == index:
                texts = open_dialog(app, frame, dialog, catalogue, args)
                if texts is not None:
                    record[dialog.shot] = texts
    close = find_button(frame, catalogue.names("Close"))
    if close is None:
        fail("no one Close button")
    else:
        press(close)
    return record


# --- the comparison ----------------------------------------------------------------------

def compare(english, shown, catalogue):
    """Fails every place where a translated English text still stands, or any other text
    than its translation; returns the English texts seen translated, by the program's own
    catalogue and by Qt's."""
    own, qt = set(), set()
    qt_contexts = {d.shot: d.qt for d in DIALOGS}
    for window, texts in english.items():
        here = shown.get(window)
        if here is None:
            fail("%s: not visited in this language" % window)
            continue
        contexts = qt_contexts.get(window, ())
        for path, (role, *english_texts) in texts.items():
            if path not in here or here[path][0] != role:
                continue
            for field, source, text in zip(("name", "description"), english_texts,
                                           here[path][1:]):
                wanted = catalogue.expected(plain(source), contexts)
                if not wanted:
                    continue
                if plain(text) in wanted:
                    mine = plain(text) in catalogue.own.get(plain(source), ())
                    (own if mine else qt).add(plain(source))
                elif plain(text) == plain(source):
                    fail("%s: %s %s still English %r (translation: %s)"
                         % (window, role, field, source, " | ".join(sorted(wanted))))
                else:
                    fail("%s: %s %s %r shown for %r (translation: %s)"
                         % (window, role, field, text, source, " | ".join(sorted(wanted))))
        # A place not there in English (the tree changed): its text must not be an English
        # one that has a translation, unless it is itself a translation.
        translations = set().union(*catalogue.own.values(),
                                   *(t for c in contexts for t in catalogue.qt[c].values()))
        for path, (role, *texts_here) in here.items():
            if path in texts and texts[path][0] == role:
                continue
            for text in texts_here:
                if catalogue.expected(plain(text), contexts) and plain(text) not in translations:
                    fail("%s: %s still English %r (at a place not seen in English)"
                         % (window, role, text))
    return own, qt


def judge(lang, english, shown, catalogue):
    own, qt = compare(english, shown, catalogue)
    seen = {plain(t) for texts in english.values() for _, *ts in texts.values() for t in ts}
    contexts = sorted({c for text in seen for c in catalogue.contexts.get(text, ())})
    finished = sum(catalogue.finished_in[c] for c in contexts)
    print("%s: %d English texts seen; the program's own translated: %d; Qt's own translated: "
          "%d (%s)" % (lang, len(seen), len(own), len(qt), ", ".join(sorted(qt)) or "none"))
    if finished == 0:
        message = ("plimbo_%s.ts has no finished translation in the contexts of the texts shown"
                   " (%s): nothing of the program's own to check" % (lang, ", ".join(contexts)))
        if os.environ.get("PLIMBO_LANGUAGES_ALLOW_EMPTY") == "1":
            print("NOTE: %s (allowed by PLIMBO_LANGUAGES_ALLOW_EMPTY=1)" % message)
        else:
            fail(message)
        return
    minimum = math.ceil(MIN_FRACTION * finished)
    print("%s: %d finished entries in the contexts shown (%s); %d seen translated (%.0f%%), "
          "at least %d wanted" % (lang, finished, ", ".join(contexts), len(own),
                                 100.0 * len(own) / finished, minimum))
    if len(own) < minimum:
        fail("%s: only %d of %d finished translations seen (at least %d wanted): is the "
             "catalogue loaded?" % (lang, len(own), finished, minimum))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("pid", type=int)
    parser.add_argument("main")
    parser.add_argument("--lang", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--record", required=True)
    parser.add_argument("--english")
    parser.add_argument("--ts")
    parser.add_argument("--qt-ts")
    args = parser.parse_args()
    os.makedirs(args.shots, exist_ok=True)
    catalogue = Catalogue(args.ts, args.qt_ts)

    app = wait_for(lambda: application(args.pid), 20)
    frame = app and wait_for(lambda: main_frame(app), 10)
    if frame is None:
        fail("the program's main window did not appear on the accessibility bus")
        return
    record = tour(app, frame, catalogue, args)
    with open(args.record, "w", encoding="utf-8") as out:
        json.dump(record, out, ensure_ascii=False, indent=0)
    print("%s: %d windows visited, %d texts" % (args.lang, len(record),
                                                sum(len(t) for t in record.values())))
    if args.english:
        with open(args.english, encoding="utf-8") as stored:
            judge(args.lang, json.load(stored), record, catalogue)


if __name__ == "__main__":
    try:
        main()
    except GLib.Error as error:
        traceback.print_exc()
        fail("accessibility bus error: %s" % error.message)
    sys.exit(1 if failures else 0)
