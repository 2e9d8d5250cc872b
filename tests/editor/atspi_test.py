#!/usr/bin/python3
"""The code editor through AT-SPI, as a screen reader uses it.

Run on a display and a private session bus with Qt's accessibility on:
  xvfb-run -a dbus-run-session -- env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 atspi_test.py HOST
where HOST is the atspi_host program. Exits 0 when every check passes.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TEXT = "<!-- 按钮 -->\r\n<a href=\"#\">按钮 😀 ok</a>\r\nlast line"
NAME = "代码编辑器"
failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


def utf16_len(s):
    return len(s.encode("utf-16-le")) // 2


def wait_for(find, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        GLib.MainContext.default().iteration(False)
        time.sleep(0.05)
    raise SystemExit(f"atspi_test: timed out waiting for {what}")


def find_editor(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        found = pyatspi.findDescendant(app, lambda a: a is not None and a.name == NAME)
        if found is not None:
            return found
    return None


def main():
    host = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    proc = subprocess.Popen([host, TEXT, "60"], env=env)
    events = []

    def on_event(event):
        events.append((event.type, event.detail1, event.detail2, event.any_data))

    pyatspi.Registry.registerEventListener(on_event, "object:text-changed",
                                           "object:text-caret-moved")
    try:
        editor = wait_for(lambda: find_editor(proc.pid), 30, "the editor on the bus")
        check("role", editor.getRole(), pyatspi.ROLE_TEXT)
        states = editor.getState()
        check("editable", states.contains(pyatspi.STATE_EDITABLE), True)
        check("multi-line", states.contains(pyatspi.STATE_MULTI_LINE), True)

        text = editor.queryText()
        check("character count", text.characterCount, utf16_len(TEXT))
        check("whole text", text.getText(0, -1), TEXT)

        # Caret, and the character, word and line there.
        at = utf16_len("<!-- 按钮 -->\r\n<a href=\"#\">按钮 😀 o")
        text.setCaretOffset(at)
        check("caret", text.caretOffset, at)
        check("character", text.getTextAtOffset(at, pyatspi.TEXT_BOUNDARY_CHAR)[0], "k")
        check("word", text.getTextAtOffset(at, pyatspi.TEXT_BOUNDARY_WORD_START)[0], "ok")
        check("line", text.getTextAtOffset(at, pyatspi.TEXT_BOUNDARY_LINE_START),
              ("<a href=\"#\">按钮 😀 ok</a>\r\n", utf16_len("<!-- 按钮 -->\r\n"),
               utf16_len("<!-- 按钮 -->\r\n<a href=\"#\">按钮 😀 ok</a>\r\n")))
        check("last line", text.getTextAtOffset(utf16_len(TEXT), pyatspi.TEXT_BOUNDARY_LINE_START)[0],
              "last line")

        # Selection.
        text.setSelection(0, 5, 7)
        check("selection", text.getNSelections(), 1)
        check("selection range", tuple(text.getSelection(0)), (5, 7))

        # Editing, and the change reported with its offset.
        events.clear()
        editable = editor.queryEditableText()
        editable.insertText(4, "XY", 2)
        check("after insert", text.getText(0, -1), TEXT[:4] + "XY" + TEXT[4:])
        wait_for(lambda: next((e for e in events if e[0].startswith("object:text-changed:insert")),
                              None), 10, "the insertion event")
        inserted = [e for e in events if e[0].startswith("object:text-changed:insert")]
        check("insertion event", (inserted[0][1], inserted[0][2], inserted[0][3]), (4, 2, "XY"))
        editable.deleteText(4, 6)
        check("after delete", text.getText(0, -1), TEXT)
        editable.setTextContents("new\ntext")
        check("after set", text.getText(0, -1), "new\r\ntext")
    finally:
        proc.terminate()
        proc.wait(10)

    for f in failures:
        print("FAIL", f)
    print("atspi_test:", "failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
