#!/usr/bin/python3
"""What a real screen reader (Orca) says on the running program's main window: presses keys
with xdotool, collects what Orca spoke after each from its debug log ("SPEECH OUTPUT" lines),
and checks each step against the words that must and must not be spoken.
Usage: orca_speech.py ORCA_DEBUG_LOG. Exit 0 passed, 1 failed."""

import re
import subprocess
import sys
import time

# (what is done, keys pressed in turn, phrases that must be spoken, phrases that must not).
# Phrases are matched without regard to case, in everything spoken after the keys.
STEPS = [
    # Drop-down lists say their chosen entry, on focus and on every change.
    ("Envelope Type, reached by its access key", ["alt+e"],
     ["Envelope Type combo box", "No. 10"], []),
    ("the next envelope type, by arrow", ["Down"], ["Com10"], ["No. 10"]),
    ("the envelope type before it, by arrow", ["Up"], ["No. 10"], ["Com10"]),
    # Buttons that open a menu say so (Orca 43 hears no has-popup state from Qt 6.4, but
    # collapsed and expanded), and a menu opened from the keyboard says its first entry.
    ("Return Address, reached by its access key", ["alt+r"], ["Return Address text"], []),
    ("the favorites button after it", ["Tab"],
     ["Return address favorites collapsed push button"], []),
    ("its menu, opened with Space", ["space"], ["Add to Favorites"], []),
    ("the menu closed with Escape", ["Escape"], ["Return address favorites"], []),
    # Number boxes are read whole.
    # A page switch says the page.
    ("the Labels page", ["ctrl+Tab"], ["Labels page", "Label address"], []),
    ("Number to print, reached by its access key", ["alt+n"],
     ["Number to print text. 1"], []),
    ("25 typed, left and entered again", ["2", "5", "shift+Tab", "Tab"],
     ["Number to print text. 25"], ["2 selected", "text. 2."]),
    # Option buttons: the orientation, labelled by its caption, moved by Up and Down; the
    # face and feed pictures as radio buttons with their own names, in the Tab order.
    ("the Options page", ["ctrl+Tab"], ["Options page"], []),
    ("the label printer, reached by its access key", ["alt+p"], ["combo box"], []),
    ("the orientation after it", ["Tab"], ["Orientation: Portrait", "radio button"],
     ["Labels"]),
    ("the other orientation, by Down", ["Down"], ["Landscape"], ["Portrait"]),
    ("back, by Up", ["Up"], ["Portrait"], ["Landscape"]),
    ("the face pictures, reached by their caption's access key", ["alt+f"],
     ["Face up", "radio button"], ["check box"]),
    ("face down, by arrow", ["Down"], ["Face down"], ["not checked", "check box"]),
    ("the feed pictures after them", ["Tab"],
     ["Feed method", "Feed upright at the left, face down", "radio button"], ["check box"]),
    ("back to the face pictures", ["shift+Tab"], ["Face down"], []),
    ("face up again, by arrow", ["Up"], ["Face up"], []),
    ("the feed pictures again", ["Tab"], ["Feed upright at the left, face up", "radio button"],
     []),
    ("the control after the pictures", ["Tab"], ["Close"], []),
    # Print's confirmation: the question and its default answer; No closes it.
    ("the Envelopes page", ["ctrl+Tab"], ["Envelopes page"], []),
    ("Print, by its access key", ["alt+p"],
     ["dialog", "Are you sure you want to print this envelope?", "Yes push button"], []),
    ("No, by its access key", ["alt+n"], ["Return Address text"], []),
]

# A line of Orca's debug log: SPEECH OUTPUT: 'what is said'{'established': False}
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established")


class Log:
    def __init__(self, path):
        self.path = path
        self.seen = 0

    def spoken(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return [m.group(1) for m in SPEECH.finditer(log.read())]

    def new(self):
        """What was spoken since the last call."""
        all_spoken = self.spoken()
        fresh = all_spoken[self.seen:]
        self.seen = len(all_spoken)
        return fresh

    def settle(self, quiet=1.5, longest=10.0):
        """Waits until Orca has said something and then stayed quiet for a while. The echo
        of a key comes at once, what the key did may come a second later on a slow (or
        sanitizer) build: hence the long quiet."""
        start = time.monotonic()
        count = len(self.spoken())
        last_change = start
        while time.monotonic() - start < longest:
            time.sleep(0.1)
            now = len(self.spoken())
            if now != count:
                count = now
                last_change = time.monotonic()
            elif count > self.seen and time.monotonic() - last_change >= quiet:
                return
        return


def press(keys):
    for key in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        time.sleep(0.3)


def main():
    log = Log(sys.argv[1])
    failures = 0
    log.settle(quiet=2.0, longest=15)
    log.new()
    for what, keys, must, must_not in STEPS:
        press(keys)
        log.settle()
        said = " ".join(" ".join(log.new()).split())
        lowered = said.lower()
        missing = [p for p in must if p.lower() not in lowered]
        wrong = [p for p in must_not if p.lower() in lowered]
        if missing or wrong:
            failures += 1
            print("FAIL: %s (%s): said %r" % (what, " ".join(keys), said))
            for phrase in missing:
                print("  not said: %r" % phrase)
            for phrase in wrong:
                print("  said, and must not be: %r" % phrase)
        else:
            print("ok: %s (%s): %s" % (what, " ".join(keys), said))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
