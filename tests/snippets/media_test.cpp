/*
 * Checks the image, audio and video builders by comparing whole snippets, each starting with its
 * header comment. Rows fill the field structs by position. The audio and video rows show that
 * source lines and flag words come out in a fixed order of their own, not in field order.
 */
#include "snippets/media.h"

#include <gtest/gtest.h>

#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

TEST(ImageSnippet, Cases) {
    struct Case {
        const char* name;
        ImageFields fields;
        Text want;
    };
    // Positions are source, link, width, width unit, height, height unit, align, display, target,
    // id, class, as the outputs show. The style is built by plain concatenation, so an empty width
    // gives "width:px" and an empty unit leaves a bare number. Align is written for Center, Right,
    // empty and lower-case left, though the initial row has none. display:inline needs the exact
    // "Inline", and target="_blank" needs the full Yes choice. Href is always written; id and
    // class appear when non-empty.
    const Case cases[] = {
        {"initial", PageOf<ImageFields>().Initial(),
         u"\r\n<!-- 图片 -->\r\n    <a href=\"\">\r\n        <div>\r\n"
         u"             <img style=\"width:288px; height:100px;\" src=\"\">\r\n"
         u"        </div>\r\n    </a>\r\n"},
        {"every member changed",
         {u"img/a.png", u"big.html", u"50", u"%", u"20", u"px", u"Center", u"Inline", u"Yes (是)",
          u"pic", u"round"},
         u"\r\n<!-- 图片 -->\r\n"
         u"    <a href=\"big.html\" target=\"_blank\" id=\"pic\" class=\"round\">\r\n"
         u"        <div align=\"Center\" style=\"display:inline;\">\r\n"
         u"             <img style=\"width:50%; height:20px;\" src=\"img/a.png\">\r\n"
         u"        </div>\r\n    </a>\r\n"},
        {"height unit on its own member",
         {u"a.png", u"#", u"1", u"px", u"2", u"%", u"Right", u"Block", u"No (否)", u"", u""},
         u"\r\n<!-- 图片 -->\r\n    <a href=\"#\">\r\n        <div align=\"Right\">\r\n"
         u"             <img style=\"width:1px; height:2%;\" src=\"a.png\">\r\n"
         u"        </div>\r\n    </a>\r\n"},
        {"empty align and lower-case inline; empty sizes and units",
         {u"", u"", u"", u"px", u"100", u"", u"", u"inline", u"Yes", u"", u""},
         u"\r\n<!-- 图片 -->\r\n    <a href=\"\">\r\n        <div align=\"\">\r\n"
         u"             <img style=\"width:px; height:100;\" src=\"\">\r\n"
         u"        </div>\r\n    </a>\r\n"},
        {"lower-case left is not Left; quotes copied",
         {u"a\"b", u"<x>", u"288", u"px", u"100", u"px", u"left", u"Block", u"No (否)", u" ", u" "},
         u"\r\n<!-- 图片 -->\r\n    <a href=\"<x>\" id=\" \" class=\" \">\r\n"
         u"        <div align=\"left\">\r\n"
         u"             <img style=\"width:288px; height:100px;\" src=\"a\"b\">\r\n"
         u"        </div>\r\n    </a>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildImageSnippet(c.fields), c.want);
    }
}

TEST(AudioSnippet, Cases) {
    struct Case {
        const char* name;
        AudioFields fields;
        Text want;
    };
    // Four Yes-or-No members produce the flag words, which are always written in the order
    // controls, autoplay, loop, preload. Only the full Yes choice counts, so "Yes", a lower-case
    // suffix, empty text and the suffix character alone are all off. The mp3 source line comes
    // before the ogg line, and an empty source still leaves its empty line; that is why the
    // initial output has two blank lines.
    const Case cases[] = {
        {"initial: controls only, two empty source lines", PageOf<AudioFields>().Initial(),
         u"\r\n<!-- 音频 -->\r\n    <audio controls>\r\n\r\n\r\n"
         u"    你的浏览器不支持HTML5的audio标签!\r\n    </audio>\r\n"},
        {"every member changed: mp3 first, flags in their order",
         {u"a.ogg", u"a.mp3", u"Yes (是)", u"Yes (是)", u"Yes (是)", u"Yes (是)", u"au"},
         u"\r\n<!-- 音频 -->\r\n    <audio id=\"au\" controls autoplay loop preload>\r\n"
         u"        <source src=\"a.mp3\" type=\"audio/mpeg\">\r\n"
         u"        <source src=\"a.ogg\" type=\"audio/ogg\">\r\n"
         u"    你的浏览器不支持HTML5的audio标签!\r\n    </audio>\r\n"},
        {"each flag on its own member",
         {u"", u"x.mp3", u"No (否)", u"No (否)", u"Yes (是)", u"No (否)", u""},
         u"\r\n<!-- 音频 -->\r\n    <audio loop>\r\n"
         u"        <source src=\"x.mp3\" type=\"audio/mpeg\">\r\n\r\n"
         u"    你的浏览器不支持HTML5的audio标签!\r\n    </audio>\r\n"},
        {"near misses count as no",
         {u"o.ogg", u"", u"Yes", u"yes (是)", u"", u"是", u""},
         u"\r\n<!-- 音频 -->\r\n    <audio>\r\n\r\n"
         u"        <source src=\"o.ogg\" type=\"audio/ogg\">\r\n"
         u"    你的浏览器不支持HTML5的audio标签!\r\n    </audio>\r\n"},
        {"autoplay and preload alone",
         {u"", u"", u"Yes (是)", u"No (否)", u"No (否)", u"Yes (是)", u""},
         u"\r\n<!-- 音频 -->\r\n    <audio autoplay preload>\r\n\r\n\r\n"
         u"    你的浏览器不支持HTML5的audio标签!\r\n    </audio>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildAudioSnippet(c.fields), c.want);
    }
}

TEST(VideoSnippet, Cases) {
    struct Case {
        const char* name;
        VideoFields fields;
        Text want;
    };
    // Width and height get "px" appended to whatever was typed, so "50%" becomes "50%px", and an
    // empty size leaves its attribute out. A non-empty poster comes after the id and before the
    // sizes. Flags are written in the order controls, preload, autoplay, loop, and a lower-case
    // "no" is off like any other non-Yes text. The mp4 line comes before the ogg line, and empty
    // sources leave blank lines as in audio.
    const Case cases[] = {
        {"initial: size with px and controls", PageOf<VideoFields>().Initial(),
         u"\r\n<!-- 视频 -->\r\n    <video width=\"288px\" height=\"100px\" controls>\r\n\r\n\r\n"
         u"        你的浏览器不支持HTML5的video标签!\r\n    </video>\r\n"},
        {"every member changed: mp4 first, flags in their order",
         {u"v.ogg", u"v.mp4", u"p.jpg", u"50%", u"9", u"Yes (是)", u"Yes (是)", u"Yes (是)",
          u"Yes (是)", u"vid"},
         u"\r\n<!-- 视频 -->\r\n    <video id=\"vid\" poster=\"p.jpg\" width=\"50%px\" "
         u"height=\"9px\" controls preload autoplay loop>\r\n"
         u"        <source src=\"v.mp4\" type=\"video/mp4\">\r\n"
         u"        <source src=\"v.ogg\" type=\"video/ogg\">\r\n"
         u"        你的浏览器不支持HTML5的video标签!\r\n    </video>\r\n"},
        {"empty sizes leave their attributes out; each flag on its own member",
         {u"v.ogg", u"", u"", u"", u"", u"No (否)", u"No (否)", u"Yes (是)", u"No (否)", u""},
         u"\r\n<!-- 视频 -->\r\n    <video loop>\r\n\r\n"
         u"        <source src=\"v.ogg\" type=\"video/ogg\">\r\n"
         u"        你的浏览器不支持HTML5的video标签!\r\n    </video>\r\n"},
        {"height alone, autoplay and preload",
         {u"", u"m.mp4", u"", u"", u"7", u"Yes (是)", u"no", u"No (否)", u"Yes (是)", u""},
         u"\r\n<!-- 视频 -->\r\n    <video height=\"7px\" preload autoplay>\r\n"
         u"        <source src=\"m.mp4\" type=\"video/mp4\">\r\n\r\n"
         u"        你的浏览器不支持HTML5的video标签!\r\n    </video>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT_EQ(BuildVideoSnippet(c.fields), c.want);
    }
}

}  // namespace
}  // namespace tarnwick
