// Documents the editor benchmarks type into: generated markup as the builders write it.
#pragma once

#include <QString>
#include <algorithm>
#include <iterator>

namespace tarnwick {

// The button snippet with every field at its initial value.
inline const QString kButton =
    u"\r\n<!-- 按钮 -->\r\n    <a href=\"#\" data-role=\"button\" data-iconpos=\"Left\" "
    "data-icon=\"Left arrow\">按钮</a>\r\n"_qs;

// Lines of generated markup, as the builders write them.
inline const char* const kMarkup[] = {
    "<!-- 页面 -->",
    "<div data-role=\"page\" id=\"page1\">",
    "<!-- 头部 -->",
    "    <div data-role=\"header\" data-position=\"fixed\" data-theme=\"a\">",
    "        <h1>标题</h1>",
    "    </div>",
    "<!-- 按钮 -->",
    "    <a href=\"#\" data-role=\"button\" data-iconpos=\"Left\" data-icon=\"Left "
    "arrow\">按钮</a>",
    "        <ul data-role=\"listview\" data-inset=\"true\" data-filter=\"true\">",
    "            <li data-role=\"list-divider\">分类</li>",
    "            <li><a href=\"#\">列表项</a></li>",
    "        </ul>",
    "        <div>",
    "            <a href=\"#\">链接</a>",
    "        </div>",
    "</div>",
};

// A document of `lines` lines of markup with a few blank and blank-looking lines spread over it.
inline QString MarkupDocument(int lines) {
    QString text;
    text.reserve(static_cast<qsizetype>(lines) * 56);
    const int blankEvery = std::max(lines / 6, 2);
    for (int i = 0; i < lines; ++i) {
        if (i > 0) text += u"\r\n"_qs;
        if (i % blankEvery == blankEvery / 2)
            text += (i / blankEvery) % 2 ? u"\t "_qs : QString();
        else
            text += QString::fromUtf8(kMarkup[i % std::size(kMarkup)]);
    }
    return text;
}

}  // namespace tarnwick
