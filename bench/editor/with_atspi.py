#!/usr/bin/python3
"""Runs a program with an accessibility client listening on the AT-SPI bus.

Run on a display and a private session bus:
  xvfb-run -a dbus-run-session -- with_atspi.py PROGRAM ARGS...
The client registers for text-change, caret and selection events (what a screen reader follows),
then starts the program with Qt's accessibility bridge on, and ends when the program ends.
"""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

events = 0


def on_event(_event):
    global events
    events += 1


def main():
    pyatspi.Registry.registerEventListener(
        on_event, "object:text-changed", "object:text-caret-moved",
        "object:text-selection-changed", "focus:")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen(sys.argv[1:], env=env)
    loop = GLib.MainLoop()
    GLib.child_watch_add(GLib.PRIORITY_DEFAULT, proc.pid, lambda *_: loop.quit())
    loop.run()
    code = proc.wait()
    print(f"(the client received {events} events)")
    return code


if __name__ == "__main__":
    sys.exit(main())
