// Image, audio and video: media placed by the paths the user types (never opened or checked).
#pragma once

#include <array>

#include "snippets/page_table.h"

namespace tarnwick {

struct ImageFields {
    Text ImagePath;
    Text LinkPath;
    Text Width;
    Text WidthUnit;
    Text Height;
    Text HeightUnit;
    Text Align;
    Text Display;
    Text NewWindow;
    Text Id;
    Text Class;
};

struct AudioFields {
    Text OggPath;
    Text Mp3Path;
    Text Autoplay;
    Text Controls;
    Text Loop;
    Text Preload;
    Text Id;
};

struct VideoFields {
    Text OggPath;
    Text Mp4Path;
    Text Poster;
    Text Width;
    Text Height;
    Text Autoplay;
    Text Controls;
    Text Loop;
    Text Preload;
    Text Id;
};

inline constexpr std::array<TextView, 2> kImageUnitItems{u"px", u"%"};
inline constexpr std::array<TextView, 3> kImageAlignItems{u"Left", u"Center", u"Right"};
inline constexpr std::array<TextView, 2> kImageDisplayItems{u"Block", u"Inline"};

// Comment line, then an anchor (href always present, target, id, class) around a div (align unless
// "Left", inline display style) around an image sized by an inline style (number then unit, no
// test) with its src.
Snippet BuildImageSnippet(const ImageFields& f);
// Comment line, an audio element (id, then bare controls, autoplay, loop, preload), an mp3 and an
// ogg source line (each empty when its path is), the fallback text and the end tag.
Snippet BuildAudioSnippet(const AudioFields& f);
// Comment line, a video element (id, poster, width and height with px appended, then bare
// controls, preload, autoplay, loop), an mp4 and an ogg source line (each empty when its path
// is), the fallback text and the end tag.
Snippet BuildVideoSnippet(const VideoFields& f);

template <>
const TypedPage<ImageFields>& PageOf<ImageFields>();
template <>
const TypedPage<AudioFields>& PageOf<AudioFields>();
template <>
const TypedPage<VideoFields>& PageOf<VideoFields>();

}  // namespace tarnwick
