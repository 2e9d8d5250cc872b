#include "media.h"

namespace tarnwick {

Snippet BuildImageSnippet(const ImageFields& f) {
    // Anything but exactly "Left" is written as read, an empty text or "left" included.
    const Text alignAttr =
        f.Align == kImageAlignItems[0] ? Text() : Concat({u" align=\"", f.Align, u"\""});
    const Text inlineStyleAttr =
        IfExactly(f.Display, kImageDisplayItems[1], u" style=\"display:inline;\"");
    const Text widthStyle = Concat({f.Width, f.WidthUnit});
    const Text heightStyle = Concat({f.Height, f.HeightUnit});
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

Snippet BuildAudioSnippet(const AudioFields& f) {
    // The mp3 source comes first although the page shows the ogg path above it.
    const Text mp3SourceLine =
        OptionalAttr(u"        <source src=\"", f.Mp3Path, u"\" type=\"audio/mpeg\">");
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

Snippet BuildVideoSnippet(const VideoFields& f) {
    // Width and height are texts: px is appended whatever they hold, "50%" included.
    const Text posterAttr = OptionalAttr(u" poster=\"", f.Poster, u"\"");
    const Text widthAttr = OptionalAttr(u" width=\"", f.Width, u"px\"");
    const Text heightAttr = OptionalAttr(u" height=\"", f.Height, u"px\"");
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

template <>
const TypedPage<ImageFields>& PageOf<ImageFields>() {
    static const TypedPage<ImageFields> page{
        WidgetKind::Image,
        6,
        "sTabSheet10",
        {
            {&ImageFields::ImagePath, {"ImagePath", u"图片路径：", "sEdit20", u""}},
            {&ImageFields::LinkPath, {"LinkPath", u"链接路径：", "sEdit21", u""}},
            {&ImageFields::Width, {"Width", u"宽度：", "sEdit23", u"288"}},
            {&ImageFields::WidthUnit,
             {"WidthUnit", u"单位：", "sComboBox19", kImageUnitItems[0], kImageUnitItems}},
            {&ImageFields::Height, {"Height", u"高度：", "sEdit22", u"100"}},
            {&ImageFields::HeightUnit,
             {"HeightUnit", u"单位：", "sComboBox20", kImageUnitItems[0], kImageUnitItems}},
            {&ImageFields::Align,
             {"Align", u"Align对齐：", "sComboBox17", kImageAlignItems[0], kImageAlignItems}},
            {&ImageFields::Display,
             {"Display", u"Display显示：", "sComboBox21", kImageDisplayItems[0],
              kImageDisplayItems}},
            {&ImageFields::NewWindow,
             {"NewWindow", u"新窗口打开：", "sComboBox22", kNo, kYesNoChoice}},
            {&ImageFields::Id, {"Id", u"ID 标识：", "sEdit18", u""}},
            {&ImageFields::Class, {"Class", u"Class 类：", "sEdit19", u""}},
        },
        {{"sBitBtn12", u"插入代码", "BuildImageSnippet"}}};
    return page;
}

template <>
const TypedPage<AudioFields>& PageOf<AudioFields>() {
    static const TypedPage<AudioFields> page{
        WidgetKind::Audio,
        7,
        "sTabSheet11",
        {
            {&AudioFields::OggPath, {"OggPath", u"ogg音频路径：", "sEdit29", u""}},
            {&AudioFields::Mp3Path, {"Mp3Path", u"mp3音频路径：", "sEdit24", u""}},
            {&AudioFields::Autoplay,
             {"Autoplay", u"autoplay自动：", "sComboBox24", kNo, kYesNoChoice}},
            {&AudioFields::Controls,
             {"Controls", u"controls控制：", "sComboBox23", kYes, kYesNoChoice}},
            {&AudioFields::Loop, {"Loop", u"loop循环：", "sComboBox27", kNo, kYesNoChoice}},
            {&AudioFields::Preload,
             {"Preload", u"preload预载：", "sComboBox30", kNo, kYesNoChoice}},
            {&AudioFields::Id, {"Id", u"ID 标识：", "sEdit27", u""}},
        },
        {{"sBitBtn13", u"插入代码", "BuildAudioSnippet"}}};
    return page;
}

template <>
const TypedPage<VideoFields>& PageOf<VideoFields>() {
    static const TypedPage<VideoFields> page{
        WidgetKind::Video,
        8,
        "sTabSheet12",
        {
            {&VideoFields::OggPath, {"OggPath", u"ogg视频路径：", "sEdit25", u""}},
            {&VideoFields::Mp4Path, {"Mp4Path", u"mp4视频路径：", "sEdit26", u""}},
            {&VideoFields::Poster, {"Poster", u"poster图片：", "sEdit28", u""}},
            {&VideoFields::Width, {"Width", u"宽度：", "sEdit32", u"288"}},
            {&VideoFields::Height, {"Height", u"高度：", "sEdit33", u"100"}},
            {&VideoFields::Autoplay,
             {"Autoplay", u"autoplay自动：", "sComboBox25", kNo, kYesNoChoice}},
            {&VideoFields::Controls,
             {"Controls", u"controls控制：", "sComboBox26", kYes, kYesNoChoice}},
            {&VideoFields::Loop, {"Loop", u"loop循环：", "sComboBox28", kNo, kYesNoChoice}},
            {&VideoFields::Preload,
             {"Preload", u"preload预载：", "sComboBox29", kNo, kYesNoChoice}},
            {&VideoFields::Id, {"Id", u"ID 标识：", "sEdit30", u""}},
        },
        {{"sBitBtn14", u"插入代码", "BuildVideoSnippet"}}};
    return page;
}

}  // namespace tarnwick
