// The main window's day of work: the kept session put back, the unsaved marker in the caption, the
// keys of the tools menu, the find bar and go to line, and the whole road by keys alone.
#include <Qsci/qscicommandset.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "app/find_bar.h"
#include "app/main_window.h"
#include "app/property_page.h"
#include "editor/code_editor.h"
#include "editor/editor_state.h"
#include "platform/program_files.h"
#include "project/kept_session.h"
#include "project/page_format.h"
#include "tests/fakes/fake_platform.h"
#include "tests/support/qt_test_app.h"

namespace tarnwick {
namespace {

// Each test builds main windows over a fake platform whose files, folder picker, question box,
// clipboard, error box and preview launcher the test steers beforehand and reads afterwards.
class WorkingDayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The framework files a first save copies, in the fake file system.
        const QString tools = ProgramFiles().ToolsHtmlDir();
        fakes_.files.folders.insert(tools + "/css");
        fakes_.files.files[tools + "/js/jquery.js"] = "jquery";
        fakes_.files.files[tools + "/js/mobile.js"] = "mobile";
        fakes_.files.folders.insert("/p");
        // Every picker question is answered with /p, so a first save writes /p/index.html, which
        // the tests then look for.
        fakes_.folderPicker.answer = "/p";
    }
    // Shows the window and waits until it is exposed, since focus and key tests need a window on
    // screen; a failed wait is recorded but the form is still returned.
    std::unique_ptr<TForm1> NewForm() {
        auto form = std::make_unique<TForm1>(platform_);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }
    // Runs a menu command by its action's object name, the way the menu would; N2 is the one bound
    // to the standard Save key.
    void Choose(TForm1& form, const char* item) { form.findChild<QAction*>(item)->trigger(); }
    // The marker is judged by the caption alone: any title other than the plain caption counts as
    // marked.
    bool Marked(const TForm1& form) const { return form.windowTitle() != TForm1::Caption(); }

    QApplication& app_ = TestApp();
    FakePlatform fakes_;
    // Declared after fakes_, because members are built in declaration order and platform_ is taken
    // from fakes_; app_ comes first so the application exists before either.
    Platform platform_ = fakes_.Get();
};

TEST_F(WorkingDayTest, TheSessionComesBackWithItsSaveTarget) {
    // Over a megabyte of UTF-8; one line of emoji (each line on screen is laid out with its
    // glyphs).
    QString text = QStringLiteral("<p>😀 emoji 🎉</p>\r\n");
    // Each Chinese character takes three UTF-8 bytes, so once the text passes 800000 characters
    // its bytes pass a megabyte, which the parsed size check confirms.
    while (text.size() < 800000)
        text += QStringLiteral("<p>中文 第 %1 行</p>\r\n").arg(text.size());
    // A last line broken by a bare LF and no final line break: the round trip must keep mixed line
    // endings byte for byte.
    text += QStringLiteral("lone LF\nend");
    SessionData kept;
    {
        auto form = NewForm();
        form->Editor().SetSelText(QStringLiteral("<p>saved</p>"));
        // The first save goes through the picker to /p, so the save target exists before the large
        // text replaces the page and leaves it unsaved.
        Choose(*form, "N2");
        ASSERT_EQ(fakes_.files.files.count("/p/index.html"), 1);
        LoadEditorText(form->Editor(), text.toUtf8());  // lone LF and all
        form->Editor().SetSelStart(form->Editor().TextLength());
        form->Editor().SetSelText(QStringLiteral("<!-- typed -->"));
        text += QStringLiteral("<!-- typed -->");
        // Anchor 120, caret 100: the caret stands before the anchor, so the restore must keep the
        // direction and not just the range.
        SetSelection(form->Editor(), {120, 100});  // selected backwards
        SetFirstVisibleLine(form->Editor(), 500);
        kept = form->SessionSnapshot();
    }
    // Goes through the file's bytes and back, so what is restored is what a session file would
    // hold, not the snapshot object itself.
    const auto parsed = ParseSessionFile(SessionFileBytes(kept));
    ASSERT_TRUE(parsed);
    EXPECT_GE(parsed->text.size(), 1 << 20);

    auto form = NewForm();
    form->RestoreSession(*parsed);
    EXPECT_EQ(form->Editor().Utf8().toByteArray(), text.toUtf8());
    const EditorSelection selection = Selection(form->Editor());
    EXPECT_EQ(selection.anchor, 120);
    EXPECT_EQ(selection.caret, 100);
    EXPECT_EQ(FirstVisibleLine(form->Editor()), 500);
    EXPECT_TRUE(Marked(*form)) << "the restored text differs from the saved page";
    EXPECT_FALSE(form->Editor().isUndoAvailable()) << "restoring is no step to undo";

    // The next save is a later one: a backup, no picker.
    const int picked = fakes_.folderPicker.captions.size();
    // The save target came back with the session, so this save opens no picker and the first page
    // is kept as index.html.bak.
    Choose(*form, "N2");
    EXPECT_EQ(fakes_.folderPicker.captions.size(), picked);
    // The backup must hold the bytes the first save wrote for <p>saved</p>, not the restored text.
    EXPECT_EQ(fakes_.files.files.value("/p/index.html.bak"),
              PageFileBytes(QStringLiteral("<p>saved</p>"), SaveKind::First));
    EXPECT_FALSE(Marked(*form));
    EXPECT_TRUE(fakes_.errorBox.shown.isEmpty()) << fakes_.errorBox.shown.join("\n").toStdString();
}

TEST_F(WorkingDayTest, TheUnsavedMarkerFollowsTheText) {
    auto form = NewForm();
    CodeEditor& editor = form->Editor();
    EXPECT_EQ(form->windowTitle(), TForm1::Caption()) << "an empty editor has nothing unsaved";
    editor.SetSelText(QStringLiteral("<p>a</p>"));
    // The marker follows the text through queued events, so they are run before each check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Marked(*form)) << "typed, never saved";
    EXPECT_TRUE(form->windowTitle().startsWith(TForm1::Caption()));
    // A window without an accessible name of its own is announced by its title, so either way the
    // marked caption is what is heard.
    EXPECT_EQ(form->accessibleName().isEmpty() ? form->windowTitle() : form->accessibleName(),
              form->windowTitle());

    Choose(*form, "N2");
    EXPECT_FALSE(Marked(*form)) << "saved";
    editor.SetSelText(QStringLiteral("<p>b</p>"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Marked(*form)) << "edited after the save";
    editor.undo();
    QCoreApplication::processEvents();
    // One undo takes the text back to what was saved; a second empties the editor, and an empty
    // editor never counts as unsaved.
    EXPECT_FALSE(Marked(*form)) << "undone back to the saved text";
    editor.undo();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Marked(*form)) << "undone to empty: nothing to save";
    editor.redo();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Marked(*form)) << "redone to the saved text";

    editor.SetSelText(QStringLiteral("x"));
    // N4 clears the editor; the cleared window is unmarked, as there is nothing to save.
    Choose(*form, "N4");
    QCoreApplication::processEvents();
    EXPECT_FALSE(Marked(*form)) << "cleared: nothing to save";

    // Reopening the saved project over an unchanged copy of its page asks nothing.
    Choose(*form, "N2");  // an empty editor does not save
    editor.SetSelText(QStringLiteral("<p>a</p>"));
    // Saved into /p again, the project's page now matches the editor, so reopening the project
    // with N7 loses nothing and must ask nothing.
    Choose(*form, "N2");
    fakes_.folderPicker.answer = "/p";
    Choose(*form, "N7");
    EXPECT_TRUE(fakes_.questionBox.asked.isEmpty()) << "asked over a saved text";
    EXPECT_EQ(editor.Text(), "<p>a</p>");
    EXPECT_FALSE(Marked(*form));
    editor.SetSelText(QStringLiteral("more"));
    QCoreApplication::processEvents();
    // The question is answered no, so the changed text stays in place and the window stays marked.
    fakes_.questionBox.answer = false;
    Choose(*form, "N7");
    EXPECT_EQ(fakes_.questionBox.asked.size(), 1) << "a changed text replaced without asking";
    EXPECT_TRUE(Marked(*form));
}

TEST_F(WorkingDayTest, TheSessionIsWrittenOnceTheTypingPauses) {
    QTemporaryDir dir;
    auto form = NewForm();
    const QString path = dir.filePath("s.session");
    // Writes the snapshot once the editor has been quiet for 50 ms; the pieces below come 10 ms
    // apart, so no write may land before the last one.
    KeptSession kept(
        path, form->Editor(), [&form] { return form->SessionSnapshot(); }, 50);
    for (const char* piece : {"<p>", "中", "</p>"}) {
        form->Editor().SetSelText(QString::fromUtf8(piece));
        QTest::qWait(10);
    }
    EXPECT_FALSE(QFile::exists(path)) << "written while typing";
    // 150 ms of quiet is well past the 50 ms wait; WaitForWrites then lets any write in progress
    // finish before the file is read.
    QTest::qWait(150);
    kept.WaitForWrites();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto data = ParseSessionFile(file.readAll());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text, QStringLiteral("<p>中</p>").toUtf8());
    // 8 matches the length of <p>中</p> in characters, 3 + 1 + 4, where its UTF-8 bytes number 10.
    EXPECT_EQ(data->caret, 8);
    EXPECT_TRUE(data->unsaved);
    // A steady typist who never pauses is kept all the same, at the longest wait.
    QFile::remove(path);
    // Typing every 50 ms never leaves 200 ms of quiet, so only the longest wait of 300 ms can
    // bring a write about here.
    KeptSession steady(
        dir.filePath("steady.session"), form->Editor(), [&form] { return form->SessionSnapshot(); },
        200, 300);
    // At most 12 rounds of 50 ms, about 600 ms or twice the longest wait; the loop stops as soon
    // as the file appears.
    for (int i = 0; i < 12 && !QFile::exists(dir.filePath("steady.session")); ++i) {
        form->Editor().SetSelText(QStringLiteral("x"));
        QTest::qWait(50);
        steady.WaitForWrites();
    }
    EXPECT_TRUE(QFile::exists(dir.filePath("steady.session"))) << "not kept while typing on";
}

TEST_F(WorkingDayTest, EveryToolsCommandButClearHasAKeyTheEditorLeavesAlone) {
    auto form = NewForm();
    QList<QKeySequence> editorKeys;
    // Gathers every key and alternate key of the editor's standard commands; a key of zero means
    // none and is skipped.
    for (QsciCommand* command : form->Editor().standardCommands()->commands())
        for (int key : {command->key(), command->alternateKey()})
            if (key) editorKeys.append(QKeySequence(key));
    QList<QKeySequence> taken;
    // Each key must be free of the editor's own bindings and of every action before it in this
    // list, so no key can reach two commands.
    for (const char* name : {"N1", "N6", "N2", "N7", "N3", "N4", "N5", "FindKey", "ReplaceKey",
                             "FindNextKey", "FindPreviousKey", "GoToLineKey"}) {
        SCOPED_TRACE(name);
        auto* item = form->findChild<QAction*>(name);
        ASSERT_NE(item, nullptr);
        // Compared as text through QByteArrayView; comparing the two const char* values would
        // compare addresses.
        if (QByteArrayView(name) == "N4") {
            EXPECT_TRUE(item->shortcut().isEmpty()) << "clear empties the editor with no question";
            continue;
        }
        ASSERT_FALSE(item->shortcuts().isEmpty());
        for (const QKeySequence& key : item->shortcuts()) {
            EXPECT_FALSE(editorKeys.contains(key)) << key.toString().toStdString();
            EXPECT_FALSE(taken.contains(key)) << key.toString().toStdString();
            taken.append(key);
        }
    }
    EXPECT_EQ(form->findChild<QAction*>("N2")->shortcut(), QKeySequence(QKeySequence::Save));

    // Pressed in the editor, a key runs its command.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Editor().setFocus();
    form->Editor().SetSelText(QStringLiteral("<p>key</p>"));
    // Pressed in the editor, Ctrl+Shift+C must reach a window command rather than the editor, and
    // that command puts the editor's text on the fake clipboard.
    QTest::keyClick(&form->Editor(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(fakes_.clipboard.text, "<p>key</p>");
}

TEST_F(WorkingDayTest, FindAndReplaceByKeys) {
    auto form = NewForm();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    CodeEditor& editor = form->Editor();
    editor.SetSelText(QStringLiteral("<p>one</p>\r\n<p>two</p>\r\n<p>one</p>"));
    editor.SetSelStart(0);
    editor.setFocus();
    auto* bar = form->findChild<FindBar*>("FindBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());

    QTest::keySequence(&editor, QKeySequence::Find);
    ASSERT_TRUE(bar->isVisible());
    auto* pattern = bar->findChild<QLineEdit*>("FindText");
    EXPECT_EQ(QApplication::focusWidget(), pattern);
    QTest::keyClicks(pattern, "one");
    EXPECT_EQ(editor.SelText(), "one") << "found as typed";
    EXPECT_EQ(bar->Status(), "第 1 个，共 2 个 1 of 2");
    EXPECT_EQ(bar->findChild<QLabel*>("FindStatus")->accessibleName(), bar->Status());
    QTest::keyClick(pattern, Qt::Key_Return);
    // 27 is where the second one starts: "<p>one</p>\r\n" and "<p>two</p>\r\n" take 12 characters
    // each, then 3 for "<p>".
    EXPECT_EQ(editor.SelStart(), 27);
    EXPECT_EQ(bar->Status(), "第 2 个，共 2 个 2 of 2");

    // Escape closes the bar; find next and previous go on without it.
    QTest::keyClick(pattern, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &editor);
    QTest::keySequence(&editor, QKeySequence::FindNext);
    // With the bar closed, find next still runs from the last match at 27 and wraps round to the
    // first one at 3.
    EXPECT_EQ(editor.SelStart(), 3) << "wrapped to the first";
    QTest::keySequence(&editor, QKeySequence::FindPrevious);
    EXPECT_EQ(editor.SelStart(), 27);

    // An invalid pattern says so.
    QTest::keySequence(&editor, QKeySequence::Find);
    bar->findChild<QCheckBox*>("RegularExpression")->setChecked(true);
    pattern->selectAll();
    // An unbalanced parenthesis, so the pattern cannot compile and the bar reports it as it is
    // typed.
    QTest::keyClicks(pattern, "o(n");
    EXPECT_TRUE(bar->Status().startsWith("正则表达式无效")) << bar->Status().toStdString();

    // Replace all through the bar, undone in one step.
    QTest::keySequence(&editor, QKeySequence::Replace);
    pattern->selectAll();
    // The group captures an optional slash, and \1 in the replacement puts it back, so both <p>
    // and </p> become div tags.
    QTest::keyClicks(pattern, "<(/?)p>");
    QTest::keyClicks(bar->findChild<QLineEdit*>("ReplaceText"), "<\\1div>");
    bar->ReplaceAll();
    EXPECT_EQ(editor.Text(), "<div>one</div>\r\n<div>two</div>\r\n<div>one</div>");
    // A single undo restores all three lines, so replace all is one step in the undo history.
    editor.undo();
    EXPECT_EQ(editor.Text(), "<p>one</p>\r\n<p>two</p>\r\n<p>one</p>");
    // Every control the keyboard can reach, labels aside, must carry an accessible name for a
    // screen reader.
    for (QWidget* control : bar->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(control)) {
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << control->objectName().toStdString();
        }
    }

    // Go to line: out of range goes to the last line.
    QTest::keyClick(&editor, Qt::Key_I, Qt::ControlModifier);
    auto* line = form->findChild<QLineEdit*>("GoToLineNumber");
    ASSERT_TRUE(line->isVisible());
    line->selectAll();
    QTest::keyClicks(line, "99");
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(editor.SelStart(), 24);
    EXPECT_EQ(QApplication::focusWidget(), &editor);
}

// Palette -> page -> insert -> save -> preview, with the keyboard alone.
TEST_F(WorkingDayTest, TheWholeRoadByKeysAlone) {
    auto form = NewForm();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Presses Tab from the focused widget, or from the window when nothing has focus, until the
    // named widget holds focus; the 200-press limit turns a Tab road that never reaches it into a
    // false result instead of an endless loop.
    auto tabTo = [&form](const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        for (int i = 0; i < 200; ++i) {
            QWidget* focus = QApplication::focusWidget();
            if (focus && focus->objectName() == name) return true;
            QTest::keyClick(focus ? focus : form.get(), Qt::Key_Tab, modifiers);
        }
        return false;
    };
    ASSERT_TRUE(tabTo("sSpeedButton24")) << "the palette's page button is not on the Tab road";
    // Space presses the focused palette button, which opens property page 22.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(form->CurrentPropertyPage(), 22);
    // The first button of page 22, whatever its object name, is the one pressed to insert.
    const QString insert = form->PropertyPageAt(22).Buttons().front()->objectName();
    ASSERT_TRUE(tabTo(insert));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(form->Editor().Text().isEmpty());
    ASSERT_TRUE(tabTo("SynMemo1")) << "the editor is not on the Tab road";
    // Tab is the editor's own (indenting); Ctrl+Shift+Tab leaves it, backwards to the page.
    QTest::keyClick(&form->Editor(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(QApplication::focusWidget(), &form->Editor());
    ASSERT_TRUE(tabTo("sSpeedButton24", Qt::ShiftModifier)) << "not back to the palette";

    // Sent to whichever widget has focus, so the Save key must work across the window; the first
    // save asks the picker exactly once.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Save);
    EXPECT_EQ(fakes_.folderPicker.captions.size(), 1);
    EXPECT_TRUE(fakes_.files.files.contains("/p/index.html"));
    // F5 previews the page just saved, and only that file goes to the launcher.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(fakes_.previewLauncher.launched, QStringList{"/p/index.html"});
    EXPECT_TRUE(fakes_.errorBox.shown.isEmpty()) << fakes_.errorBox.shown.join("\n").toStdString();
}

}  // namespace
}  // namespace tarnwick
