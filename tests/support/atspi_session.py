"""What the AT-SPI tests share: the program under test started on the accessibility bus, waits
for what it shows there, the checks that failed, and the report.

A test runs on a display of its own and a private session bus:
  tests/support/run_on_xvfb.sh dbus-run-session -- python3 TEST.py HOST
"""
import os
import subprocess
import time

import pyatspi
from gi.repository import GLib


class Session:
    """One run of `command`, with Qt's accessibility on, on the display (not offscreen)."""

    def __init__(self, name, command):
        self.name = name
        self.failures = []
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)
        self.proc = subprocess.Popen(command, env=env)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait(10)
        return False

    def check(self, what, got, want):
        if got != want:
            self.fail(f"{what}: got {got!r}, want {want!r}")

    def fail(self, message):
        self.failures.append(message)

    def wait_for(self, find, seconds, what):
        """Returns find()'s first answer that is neither None nor False, while serving the bus.
        The tree is built while it is read: an error from AT-SPI counts as nothing found yet.
        Gives up when the program ends or `seconds` pass."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise SystemExit(f"{self.name}: the program ended with {self.proc.returncode} "
                                 f"while waiting for {what}")
            try:
                found = find()
            except SystemExit:
                raise
            except Exception:
                found = None
            if found is not None and found is not False:
                return found
            GLib.MainContext.default().iteration(False)
            time.sleep(0.05)
        raise SystemExit(f"{self.name}: timed out waiting for {what}")

    def application(self):
        """The program's application object on the bus, or None before it is there."""
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.proc.pid:
                    return app
            except Exception:
                continue
        return None

    def report(self):
        """Prints the failures and returns the exit code."""
        for f in self.failures:
            print("FAIL", f)
        print(f"{self.name}:", "failed" if self.failures else "passed")
        return 1 if self.failures else 0


def find(root, name, role=None):
    """The first accessible below `root` of that name (and role)."""
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.name == name and (role is None or a.getRole() == role))
