#!/usr/bin/python3
"""The main window through AT-SPI, driven as a screen reader user drives it.

Run on a display and a private session bus with Qt's accessibility on:
  xvfb-run -a dbus-run-session -- env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 atspi_window_test.py HOST
where HOST is the atspi_window_host program. Exits 0 when every check passes.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


def wait_for(find, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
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
    raise SystemExit(f"atspi_window_test: timed out waiting for {what}")


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def find(root, name, role=None):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.name == name and (role is None or a.getRole() == role))


def do(accessible, action):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        failures.append(f"{accessible.name!r} offers {names}, not {action}")
        return
    actions.doAction(names.index(action))


def editor_text(app):
    editor = find(app, "代码编辑器")
    return editor.queryText().getText(0, -1)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def main():
    host = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    proc = subprocess.Popen([host, "90"], env=env)
    try:
        def started():
            if proc.poll() is not None:
                raise SystemExit(f"atspi_window_test: the program ended with {proc.returncode}")
            return application(proc.pid)

        app = wait_for(started, 60, "the program on the bus")
        wait_for(lambda: find(app, "工具"), 30, "the tools button")

        # A palette button, then a list picked by its label, then the insert button.
        do(find(app, "页面头部", pyatspi.ROLE_PUSH_BUTTON), "Press")
        theme = wait_for(lambda: find(app, "Theme 主题", pyatspi.ROLE_COMBO_BOX), 10,
                         "the theme list, named by its label")
        item = pyatspi.findDescendant(theme, lambda a: a is not None and a.name == "b (灰色)")
        if item is None:
            failures.append("the theme list has no item b (灰色)")
        else:
            do(item, "Toggle")
        do(find(app, "插入代码", pyatspi.ROLE_PUSH_BUTTON), "Press")
        text = wait_for(lambda: editor_text(app) or None, 10, "the inserted header")
        check("picked theme in the snippet", 'data-theme="b"' in text, True)

        # The tools menu opens from its button; an item runs and closes it.
        tools = find(app, "工具")
        do(tools, "ShowMenu")
        clear = wait_for(lambda: (lambda i: i if i is not None and showing(i) else None)(
            find(app, "清空内容")), 10, "the tools menu to open")
        do(clear, "Press")
        wait_for(lambda: editor_text(app) == "", 10, "the editor to be cleared")
        wait_for(lambda: not showing(find(app, "清空内容")), 10, "the menu to close")

        # Nothing in the tree is a text field the user never sees.
        hidden = []

        def walk(node, depth=0):
            if node is None or depth > 40:
                return
            if node.getRole() == pyatspi.ROLE_TEXT and not node.getState().contains(
                    pyatspi.STATE_VISIBLE):
                hidden.append(node.name or "(unnamed)")
            for child in node:
                walk(child, depth + 1)

        walk(app)
        check("invisible text fields in the tree", hidden, [])
    finally:
        proc.terminate()
        proc.wait(10)

    for f in failures:
        print("FAIL", f)
    print("atspi_window_test:", "failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
