#!/usr/bin/env python3
"""Times a program from exec to the map of its first top-level window on the X display of
$DISPLAY (no window manager), then ends it with SIGTERM and times its exit.

    map_timer.py [--settle SECONDS] -- COMMAND ARGS...

Prints one line: "<ms to map> <width> <height> <ms from SIGTERM to exit>"; the exit time is
-1 when the program did not end within 30 s. Exit code 1 when no window mapped within 30 s.
"""
import ctypes
import ctypes.util
import os
import select
import signal
import subprocess
import sys
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("rest", ctypes.c_char * 256)]


def main():
    args = sys.argv[1:]
    settle = 0.0
    if args and args[0] == "--settle":
        settle = float(args[1])
        args = args[2:]
    if args and args[0] == "--":
        args = args[1:]
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                         ctypes.POINTER(XWindowAttributes)]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("map_timer: no X display")
    root = x11.XDefaultRootWindow(display)
    x11.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    x11.XSync(display, 1)
    fd = x11.XConnectionNumber(display)

    start = time.perf_counter()
    process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    event = XEvent()
    deadline = start + 30
    while mapped is None and time.perf_counter() < deadline:
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            if event.type == MAP_NOTIFY and not event.xmap.override_redirect:
                mapped = (time.perf_counter(), event.xmap.window)
                break
        if mapped is None:
            select.select([fd], [], [], 0.05)
    if mapped is None:
        process.kill()
        process.wait()
        sys.exit(1)
    attributes = XWindowAttributes()
    x11.XGetWindowAttributes(display, mapped[1], ctypes.byref(attributes))
    map_ms = (mapped[0] - start) * 1000
    time.sleep(settle)
    stop = time.perf_counter()
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=30)
        exit_ms = (time.perf_counter() - stop) * 1000
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        exit_ms = -1
    print(f"{map_ms:.1f} {attributes.width} {attributes.height} {exit_ms:.1f}")


if __name__ == "__main__":
    main()
