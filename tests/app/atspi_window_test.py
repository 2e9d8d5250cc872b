#!/usr/bin/python3
"""The main window through AT-SPI, driven as a screen reader user drives it.

  tests/support/run_on_xvfb.sh dbus-run-session -- python3 atspi_window_test.py HOST
where HOST is the atspi_window_host program. Exits 0 when every check passes.
"""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_session import Session, find  # noqa: E402


def do(session, accessible, action):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        session.fail(f"{accessible.name!r} offers {names}, not {action}")
        return
    actions.doAction(names.index(action))


def editor_text(app):
    editor = find(app, "代码编辑器")
    return editor.queryText().getText(0, -1)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def main():
    with Session("atspi_window_test", [sys.argv[1], "90"]) as session:
        check, wait_for = session.check, session.wait_for
        app = wait_for(session.application, 60, "the program on the bus")
        wait_for(lambda: find(app, "工具"), 30, "the tools button")

        # A palette button, then a list picked by its label, then the insert button.
        do(session, find(app, "页面头部", pyatspi.ROLE_PUSH_BUTTON), "Press")
        theme = wait_for(lambda: find(app, "Theme 主题", pyatspi.ROLE_COMBO_BOX), 10,
                         "the theme list, named by its label")
        item = pyatspi.findDescendant(theme, lambda a: a is not None and a.name == "b (灰色)")
        if item is None:
            session.fail("the theme list has no item b (灰色)")
        else:
            do(session, item, "Toggle")
        do(session, find(app, "插入代码", pyatspi.ROLE_PUSH_BUTTON), "Press")
        text = wait_for(lambda: editor_text(app) or None, 10, "the inserted header")
        check("picked theme in the snippet", 'data-theme="b"' in text, True)

        # The tools menu opens from its button; an item runs and closes it.
        tools = find(app, "工具")
        do(session, tools, "ShowMenu")
        clear = wait_for(lambda: (lambda i: i if i is not None and showing(i) else None)(
            find(app, "清空内容")), 10, "the tools menu to open")
        do(session, clear, "Press")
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
    return session.report()


if __name__ == "__main__":
    sys.exit(main())
