// The saved page: a fixed head and tail around the editor text.
#pragma once

#include <QByteArray>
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

enum class SaveKind {
    First,  // "</body>" follows the text's last line directly
    Later,  // a CR LF goes before "</body>"
};

// The bytes of index.html: UTF-8 byte-order mark, head, editor text, tail, CR LF.
QByteArray PageFileBytes(const QString& editorText, SaveKind kind);
// The same from the editor text already in UTF-8.
QByteArray PageFileBytesFromUtf8(QByteArrayView editorText, SaveKind kind);

}  // namespace tarnwick
