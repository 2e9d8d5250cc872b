// The saved page, index.html: a fixed head and tail around the editor text, UTF-8 after a
// byte-order mark, ending in CR LF. This module is the one writer of those bytes (the save, the
// live preview and the page check all take them from here) and the one reader of them back.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tarnwick {

// 349 characters in eleven lines, each ending in CR LF.
inline constexpr QStringView kPageHead =
    u"<!doctype html>\r\n"
    u"<html>\r\n"
    u"<head>\r\n"
    u"<meta charset=\"utf-8\">\r\n"
    u"<title>首页</title>\r\n"
    u"<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"/>\r\n"
    u"<link href=\"html/css/mobile.css\" rel=\"stylesheet\" />\r\n"
    u"<script type=\"text/javascript\" src=\"html/js/jquery.js\"></script>\r\n"
    u"<script type=\"text/javascript\" src=\"html/js/mobile.js\"></script>\r\n"
    u"</head>\r\n"
    u"<body>\r\n";

inline constexpr QStringView kPageTail = u"</body>\r\n</html>";

// The lines of the head: editor line n is line n + kPageHeadLines of the page (both from 0).
inline constexpr int kPageHeadLines = 11;

enum class SaveKind {
    First,  // "</body>" follows the text's last line directly
    Later,  // a CR LF goes before "</body>"
};

// The bytes of index.html: UTF-8 byte-order mark, head, editor text, tail, CR LF.
QByteArray PageFileBytes(const QString& editorText, SaveKind kind);
// The same from the editor text in UTF-8 as the editor holds it. Bytes that are not UTF-8 are
// written as the editor's text shows them (each as U+FFFD), exactly as from the text.
QByteArray PageFileBytesFromUtf8(QByteArrayView editorText, SaveKind kind);
// The same from the text in two runs, as the editor holds it on either side of its buffer gap
// (CodeEditor::Utf8InPlace), copied once.
QByteArray PageFileBytesFromUtf8(QByteArrayView first, QByteArrayView second, SaveKind kind);

// True when every line break of `text` is a CR LF: a lone CR or LF would come back from the editor
// as a CR LF, so a page holding one is not in the saved form.
bool OnlyCrLfBreaks(QByteArrayView text);

// A page file read back for the editor.
struct ReopenedPage {
    enum Form {
        Saved,              // exactly as saved, a line break before "</body>"
        SavedWithoutBreak,  // exactly as a first save writes it, "</body>" right after the text
        Other,              // any other page: the text between the body tags
        NotText,            // not UTF-8 text (or holding NUL characters): nothing to edit
    };
    Form form = Other;
    QByteArray utf8;  // the editor text: valid UTF-8 without NUL characters
    QString Body() const;
};

// The page file's editor text. A page in exactly the saved form gives back its body byte for
// byte; any other gives the text between "<body ...>" and the last "</body>" (the whole text when
// there are none), without one line break right after the start tag and one right before the end
// tag. The file's own byte-order mark is not text; a U+FEFF after it is. Linear in the size.
ReopenedPage ReadPage(QByteArrayView bytes);

}  // namespace tarnwick
