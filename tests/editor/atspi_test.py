#!/usr/bin/python3
"""The code editor through AT-SPI, as a screen reader uses it.

  tests/support/run_on_xvfb.sh dbus-run-session -- python3 atspi_test.py HOST
where HOST is the atspi_host program. Exits 0 when every check passes.
"""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_session import Session, find  # noqa: E402

TEXT = "<!-- 按钮 -->\r\n<a href=\"#\">按钮 😀 ok</a>\r\nlast line"
NAME = "代码编辑器"


def utf16_len(s):
    return len(s.encode("utf-16-le")) // 2


def main():
    with Session("atspi_test", [sys.argv[1], TEXT, "60"]) as session:
        check = session.check
        events = []

        def on_event(event):
            events.append((event.type, event.detail1, event.detail2, event.any_data))

        pyatspi.Registry.registerEventListener(on_event, "object:text-changed",
                                               "object:text-caret-moved")
        editor = session.wait_for(lambda: find(session.application(), NAME),
                                  30, "the editor on the bus")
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
        def inserted():
            return [e for e in events if e[0].startswith("object:text-changed:insert")] or None

        session.wait_for(inserted, 10, "the insertion event")
        first = inserted()[0]
        check("insertion event", (first[1], first[2], first[3]), (4, 2, "XY"))
        editable.deleteText(4, 6)
        check("after delete", text.getText(0, -1), TEXT)
        editable.setTextContents("new\ntext")
        check("after set", text.getText(0, -1), "new\r\ntext")
    return session.report()


if __name__ == "__main__":
    sys.exit(main())
