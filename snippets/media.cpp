/*
 * Builds the image, audio and video snippets and their page tables. The image is an anchor
 * wrapping a div that wraps an img, whose inline style joins each size with its unit. Audio and
 * video each write their element with bare flag attributes, two optional source lines and a
 * fallback text. Flags and choices are tested against exact item texts, and OptionalAttr drops an
 * empty optional part while the CR LF around it stays. Each PageOf specialization returns a
 * function-local static table, built on the first call, binding every field to its control and
 * initial text.
 */
#include "snippets/media.h"

namespace tarnwick {

Snippet BuildImageSnippet(const ImageFields& f) {
    // Anything but exactly "Left" is written as read, an empty text or "left" included.
    const Text alignAttr =
        f.Align == kImageAlignItems[0] ? Text() : Concat({u" align=\"", f.Align, u"\""});
    // Only the second display item writes the inline style; the first item and any other text
    // write none.
    const Text inlineStyleAttr =
        IfExactly(f.Display, kImageDisplayItems[1], u" style=\"display:inline;\"");
    // Size and unit are joined with no blank and no check, so an empty width leaves just the unit,
    // and "50%" followed by a unit keeps both.
    const Text widthStyle = Concat({f.Width, f.WidthUnit});
    const Text heightStyle = Concat({f.Height, f.HeightUnit});
    // The anchor's href and the img's src are written even when empty; TargetAttr adds a target
    // only for exactly the Yes text, before the id and class.
    return Concat({u"\r\n<!-- 图片 -->\r\n    <a href=\"",
                   f.LinkPath,
                   u"\"",
                   TargetAttr(f.NewWindow),
                   IdAttr(f.Id),
                   ClassAttr(f.Class),
                   u">",
                   u"\r\n",
                   u"        <div",
                   alignAttr,
                   inlineStyleAttr,
                   u">",
                   u"\r\n",
                   u"             <img style=\"width:",
                   widthStyle,
                   u"; height:",
                   heightStyle,
                   u";\" src=\"",
                   f.ImagePath,
                   u"\">",
                   u"\r\n",
                   u"        </div>",
                   u"\r\n",
                   u"    </a>\r\n"});
}

// Flags are written in the order controls, autoplay, loop, preload, each only for exactly the Yes
// text; any other text omits it.
Snippet BuildAudioSnippet(const AudioFields& f) {
    // The mp3 source comes first although the page shows the ogg path above it.
    const Text mp3SourceLine =
        OptionalAttr(u"        <source src=\"", f.Mp3Path, u"\" type=\"audio/mpeg\">");
    // An empty path drops its whole source line, but the CR LF after it stays, so each empty path
    // leaves a blank line in the element.
    const Text oggSourceLine =
        OptionalAttr(u"        <source src=\"", f.OggPath, u"\" type=\"audio/ogg\">");
    // The flags are bare attribute words.
    return Concat({u"\r\n<!-- 音频 -->\r\n    <audio", IdAttr(f.Id),
                   IfExactly(f.Controls, kYes, u" controls"),
                   IfExactly(f.Autoplay, kYes, u" autoplay"), IfExactly(f.Loop, kYes, u" loop"),
                   IfExactly(f.Preload, kYes, u" preload"), u">", u"\r\n", mp3SourceLine, u"\r\n",
                   oggSourceLine, u"\r\n", u"    你的浏览器不支持HTML5的audio标签!", u"\r\n",
                   u"    </audio>\r\n"});
}

// Unlike the audio, the start tag can also carry poster, width and height before the flags.
Snippet BuildVideoSnippet(const VideoFields& f) {
    // Width and height are texts: px is appended whatever they hold, "50%" included.
    const Text posterAttr = OptionalAttr(u" poster=\"", f.Poster, u"\"");
    // Example: Width "288" gives width="288px"; an empty width drops the attribute instead of
    // writing px alone.
    const Text widthAttr = OptionalAttr(u" width=\"", f.Width, u"px\"");
    const Text heightAttr = OptionalAttr(u" height=\"", f.Height, u"px\"");
    // As in the audio, the mp4 line comes before the ogg one although the page lists the ogg path
    // first.
    const Text mp4SourceLine =
        OptionalAttr(u"        <source src=\"", f.Mp4Path, u"\" type=\"video/mp4\">");
    const Text oggSourceLine =
        OptionalAttr(u"        <source src=\"", f.OggPath, u"\" type=\"video/ogg\">");
    // The flags come in another order than the audio's.
    return Concat({u"\r\n<!-- 视频 -->\r\n    <video", IdAttr(f.Id), posterAttr, widthAttr,
                   heightAttr, IfExactly(f.Controls, kYes, u" controls"),
                   IfExactly(f.Preload, kYes, u" preload"),
                   IfExactly(f.Autoplay, kYes, u" autoplay"), IfExactly(f.Loop, kYes, u" loop"),
                   u">", u"\r\n", mp4SourceLine, u"\r\n", oggSourceLine, u"\r\n",
                   u"        你的浏览器不支持HTML5的video标签!", u"\r\n", u"    </video>\r\n"});
}

// Unchanged, the image is 288 by 100 in the first unit item. Align and Display start at their
// first items, so neither an align attribute nor the inline style is written, and NewWindow No
// writes no target.
template <>
const TypedPage<ImageFields>& PageOf<ImageFields>() {
    static const TypedPage<ImageFields> page{
        WidgetKind::Image,
        6,
        {"sSpeedButton1", TARNWICK_TRANSLATE_NOOP("PageTable", "Image图片"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Image 图片"), 1, 85, "photo"},
        {
            {TARNWICK_MEMBER(ImageFields, ImagePath),
             TARNWICK_TRANSLATE_NOOP("PageTable", "图片路径："), "sEdit20", u""},
            {TARNWICK_MEMBER(ImageFields, LinkPath),
             TARNWICK_TRANSLATE_NOOP("PageTable", "链接路径："), "sEdit21", u""},
            {TARNWICK_MEMBER(ImageFields, Width), TARNWICK_TRANSLATE_NOOP("PageTable", "宽度："),
             "sEdit23", u"288"},
            {TARNWICK_MEMBER(ImageFields, WidthUnit),
             TARNWICK_TRANSLATE_NOOP("PageTable", "单位："), "sComboBox19", kImageUnitItems[0],
             kImageUnitItems, false, kBesideAbove},
            {TARNWICK_MEMBER(ImageFields, Height), TARNWICK_TRANSLATE_NOOP("PageTable", "高度："),
             "sEdit22", u"100"},
            {TARNWICK_MEMBER(ImageFields, HeightUnit),
             TARNWICK_TRANSLATE_NOOP("PageTable", "单位："), "sComboBox20", kImageUnitItems[0],
             kImageUnitItems, false, kBesideAbove},
            {TARNWICK_MEMBER(ImageFields, Align),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Align对齐："), "sComboBox17",
             kImageAlignItems[0], kImageAlignItems},
            {TARNWICK_MEMBER(ImageFields, Display),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Display显示："), "sComboBox21",
             kImageDisplayItems[0], kImageDisplayItems},
            {TARNWICK_MEMBER(ImageFields, NewWindow),
             TARNWICK_TRANSLATE_NOOP("PageTable", "新窗口打开："), "sComboBox22", kNo,
             kYesNoChoice},
            {TARNWICK_MEMBER(ImageFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit18", u""},
            {TARNWICK_MEMBER(ImageFields, Class),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："), "sEdit19", u""},
        },
        {{"sBitBtn12", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildImageSnippet)}}};
    return page;
}

// Unchanged, Controls is the only flag set to Yes, so <audio controls> is written, and the two
// empty paths leave two blank lines before the fallback text.
template <>
const TypedPage<AudioFields>& PageOf<AudioFields>() {
    static const TypedPage<AudioFields> page{
        WidgetKind::Audio,
        7,
        {"sSpeedButton2", TARNWICK_TRANSLATE_NOOP("PageTable", "Audio音频"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Audio音频"), 1, 195, "music"},
        {
            {TARNWICK_MEMBER(AudioFields, OggPath),
             TARNWICK_TRANSLATE_NOOP("PageTable", "ogg音频路径："), "sEdit29", u""},
            {TARNWICK_MEMBER(AudioFields, Mp3Path),
             TARNWICK_TRANSLATE_NOOP("PageTable", "mp3音频路径："), "sEdit24", u""},
            {TARNWICK_MEMBER(AudioFields, Autoplay),
             TARNWICK_TRANSLATE_NOOP("PageTable", "autoplay自动："), "sComboBox24", kNo,
             kYesNoChoice},
            {TARNWICK_MEMBER(AudioFields, Controls),
             TARNWICK_TRANSLATE_NOOP("PageTable", "controls控制："), "sComboBox23", kYes,
             kYesNoChoice},
            {TARNWICK_MEMBER(AudioFields, Loop), TARNWICK_TRANSLATE_NOOP("PageTable", "loop循环："),
             "sComboBox27", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(AudioFields, Preload),
             TARNWICK_TRANSLATE_NOOP("PageTable", "preload预载："), "sComboBox30", kNo,
             kYesNoChoice},
            {TARNWICK_MEMBER(AudioFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit27", u""},
        },
        {{"sBitBtn13", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildAudioSnippet)}}};
    return page;
}

// Unchanged, the video gets width="288px" height="100px" and controls, with no poster and two
// blank lines where the empty source paths would go.
template <>
const TypedPage<VideoFields>& PageOf<VideoFields>() {
    static const TypedPage<VideoFields> page{
        WidgetKind::Video,
        8,
        {"sSpeedButton3", TARNWICK_TRANSLATE_NOOP("PageTable", "Video视频"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Video 视频"), 1, 305, "movie"},
        {
            {TARNWICK_MEMBER(VideoFields, OggPath),
             TARNWICK_TRANSLATE_NOOP("PageTable", "ogg视频路径："), "sEdit25", u""},
            {TARNWICK_MEMBER(VideoFields, Mp4Path),
             TARNWICK_TRANSLATE_NOOP("PageTable", "mp4视频路径："), "sEdit26", u""},
            {TARNWICK_MEMBER(VideoFields, Poster),
             TARNWICK_TRANSLATE_NOOP("PageTable", "poster图片："), "sEdit28", u""},
            {TARNWICK_MEMBER(VideoFields, Width), TARNWICK_TRANSLATE_NOOP("PageTable", "宽度："),
             "sEdit32", u"288"},
            {TARNWICK_MEMBER(VideoFields, Height),
             TARNWICK_TRANSLATE_NOOP("PageTable", "高度："),
             "sEdit33",
             u"100",
             {},
             false,
             kBesideAbove},
            {TARNWICK_MEMBER(VideoFields, Autoplay),
             TARNWICK_TRANSLATE_NOOP("PageTable", "autoplay自动："), "sComboBox25", kNo,
             kYesNoChoice},
            {TARNWICK_MEMBER(VideoFields, Controls),
             TARNWICK_TRANSLATE_NOOP("PageTable", "controls控制："), "sComboBox26", kYes,
             kYesNoChoice},
            {TARNWICK_MEMBER(VideoFields, Loop), TARNWICK_TRANSLATE_NOOP("PageTable", "loop循环："),
             "sComboBox28", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(VideoFields, Preload),
             TARNWICK_TRANSLATE_NOOP("PageTable", "preload预载："), "sComboBox29", kNo,
             kYesNoChoice},
            {TARNWICK_MEMBER(VideoFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit30", u""},
        },
        {{"sBitBtn14", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildVideoSnippet)}}};
    return page;
}

}  // namespace tarnwick
