// InsertSnippet on random texts, selections (any integers) and snippets, against a plain model of
// the insertion: the same text, the caret at the end with nothing selected, and one undo gives
// back the text before (and a redo the text after). Between insertions the text is typed into,
// undone, redone and set through QScintilla's own interface, so that every way a blank line can
// appear meets the next insertion.
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cstdint>

#include "editor/code_editor.h"
#include "editor/insert_snippet.h"
#include "fuzz/fuzz_qt.h"

namespace {

using tarnwick::fuzz::Fail;
using tarnwick::fuzz::Show;

// What SetSelText stores: lone CR or LF as CR LF, a lone surrogate as '?' (UTF-8 has none, and
// Qt's encoder writes a question mark for it), a noncharacter as U+FFFD.
QString Stored(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out += u"\r\n";
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (c == u'\n') {
            out += u"\r\n";
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, text[i + 1]);
            if ((code & 0xFFFE) == 0xFFFE) {
                out += QChar(QChar::ReplacementCharacter);
            } else {
                out += c;
                out += text[i + 1];
            }
            ++i;
        } else if (c.isSurrogate()) {
            out += u'?';
        } else if ((c.unicode() >= 0xFDD0 && c.unicode() <= 0xFDEF) || c.unicode() >= 0xFFFE) {
            out += QChar(QChar::ReplacementCharacter);
        } else {
            out += c;
        }
    }
    return out;
}

// An index clamped into the text and moved off the middle of a surrogate pair or a CR LF.
qint64 Clamp(const QString& text, qint64 index) {
    index = std::clamp<qint64>(index, 0, text.size());
    if (index > 0 && index < text.size() &&
        ((text[index - 1].isHighSurrogate() && text[index].isLowSurrogate()) ||
         (text[index - 1] == u'\r' && text[index] == u'\n')))
        --index;
    return index;
}

// The lines that are not blank (every character at most U+0020), joined by CR LF.
QString WithoutBlankLines(const QString& text) {
    QStringList kept;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const bool blank =
            std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() <= 0x20; });
        if (!blank) kept << line;
    }
    return kept.join(QStringLiteral("\r\n"));
}

// One insertion with a selection and a snippet from the input, checked against the model.
void InsertAndCheck(tarnwick::CodeEditor& editor, tarnwick::fuzz::Input& in) {
    const QString before = editor.Text();
    const int start = in.Int32();
    const int length = in.Int32();
    const QString snippet = tarnwick::fuzz::QText(in, 80);

    editor.SetSelStart(start);
    editor.SetSelLength(length);
    const qint64 anchor = Clamp(before, start);
    const qint64 caret = Clamp(before, anchor + length);
    const qint64 from = std::min(anchor, caret);
    const qint64 to = std::max(anchor, caret);
    if (editor.SelStart() != from || editor.SelLength() != to - from)
        Fail("selection " + std::to_string(editor.SelStart()) + "+" +
             std::to_string(editor.SelLength()) + ", the model " + std::to_string(from) + "+" +
             std::to_string(to - from) + " in \"" + Show(before) + "\"");

    tarnwick::InsertSnippet(editor, snippet);
    const QString expected =
        WithoutBlankLines(before.left(from) + Stored(snippet) + before.mid(to));
    if (editor.Text() != expected)
        Fail("text \"" + Show(editor.Text()) + "\", the model \"" + Show(expected) +
             "\", before \"" + Show(before) + "\"");
    if (editor.TextLength() != expected.size()) Fail("TextLength differs from the text");
    if (editor.SelStart() != expected.size() || editor.SelLength() != 0)
        Fail("the caret is not at the end");
    // An insertion that changed nothing leaves no undo step of its own.
    if (from == to && Stored(snippet).isEmpty() && expected == before) return;
    editor.undo();
    if (editor.Text() != before)
        Fail("undo gives \"" + Show(editor.Text()) + "\", before was \"" + Show(before) + "\"");
    editor.redo();
    if (editor.Text() != expected)
        Fail("redo gives \"" + Show(editor.Text()) + "\", the insertion gave \"" + Show(expected) +
             "\"");
}

// A key typed at a place (any integer, as a UTF-16 index).
void Type(tarnwick::CodeEditor& editor, tarnwick::fuzz::Input& in) {
    struct Key {
        int key;
        const char16_t* text;
    };
    static const Key keys[] = {{Qt::Key_A, u"a"},        {Qt::Key_Space, u" "},
                               {Qt::Key_Tab, u"\t"},     {Qt::Key_Return, u""},
                               {Qt::Key_Backspace, u""}, {Qt::Key_Delete, u""}};
    editor.SetSelStart(in.Int32());
    const Key& k = keys[in.Below(static_cast<int>(std::size(keys)))];
    QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, QString::fromUtf16(k.text));
    QApplication::sendEvent(&editor, &press);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tarnwick::fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tarnwick::CodeEditor* editor = new tarnwick::CodeEditor;
    tarnwick::fuzz::Input in(data, size);
    editor->Clear();
    editor->SetSelText(tarnwick::fuzz::QText(in, 80));
    editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    InsertAndCheck(*editor, in);
    // Then edits and insertions, as the rest of the input says.
    for (int step = 0; step < 64 && !in.Empty(); ++step) {
        switch (in.Below(7)) {
            case 0:
                InsertAndCheck(*editor, in);
                break;
            case 1:
            case 2:
                Type(*editor, in);
                break;
            case 3:
                editor->undo();
                break;
            case 4:
                editor->redo();
                break;
            case 5:  // text inserted at the caret through QScintilla's own interface
                editor->SetSelStart(in.Int32());
                editor->insert(Stored(tarnwick::fuzz::QText(in, 16)));
                break;
            default:  // the whole text replaced through QScintilla's own interface
                editor->setText(Stored(tarnwick::fuzz::QText(in, 80)));
                break;
        }
    }
    return 0;
}
