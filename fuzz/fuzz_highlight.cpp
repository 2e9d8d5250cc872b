// The highlighter on random text and random edits: every byte gets a known style, and the styles
// after the edits (restyled from each edit onward, as the editor does) equal those of the final
// text styled from scratch.
#include <cstdint>
#include <string>

#include "editor/code_editor.h"
#include "editor/highlight.h"
#include "fuzz/fuzz_qt.h"

namespace {

using Sci = QsciScintillaBase;

std::string Styles(tarnwick::CodeEditor& editor) {
    editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    std::string styles(static_cast<std::size_t>(length), '\0');
    for (long p = 0; p < length; ++p)
        styles[static_cast<std::size_t>(p)] = static_cast<char>(
            editor.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(p)));
    return styles;
}

// Text with some of the markup the highlighter looks for, picked by the input, and some noise.
QString Piece(tarnwick::fuzz::Input& in) {
    static const char16_t* const kWords[] = {
        u"<style type=\"text/css\">",
        u"</style>",
        u"<style>",
        u"<script>",
        u"</script>",
        u"<script language=\"JavaScript\" type=\"text/javascript\">",
        u"<!--",
        u"-->",
        u"/*",
        u"*/",
        u"//",
        u"\"",
        u"'",
        u"<div class=\"a\">",
        u"&amp;",
        u"p{color:red}",
        u"\r\n",
        u"@media",
        u"var x = /re/g;"};
    const std::uint8_t pick = in.Byte();
    if (pick < 2 * std::size(kWords)) return QString::fromStdU16String(kWords[pick / 2]);
    return tarnwick::fuzz::QText(in, 16);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tarnwick::fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tarnwick::fuzz::Fail;
    static tarnwick::CodeEditor* edited = new tarnwick::CodeEditor;
    static tarnwick::CodeEditor* fresh = new tarnwick::CodeEditor;
    tarnwick::fuzz::Input in(data, size);

    edited->Clear();
    for (int n = in.Below(8); n > 0; --n) edited->SetSelText(Piece(in));
    Styles(*edited);
    // Edits anywhere: replace a range (possibly empty) with a piece (possibly empty).
    for (int edits = in.Below(6); edits > 0 && !in.Empty(); --edits) {
        const int length = edited->TextLength();
        const int at = length > 0 ? static_cast<int>(static_cast<std::uint32_t>(in.Int32()) %
                                                     static_cast<std::uint32_t>(length + 1))
                                  : 0;
        edited->SetSelStart(at);
        edited->SetSelLength(in.Below(12));
        edited->SetSelText(in.Byte() % 3 == 0 ? QString() : Piece(in));
        if (in.Byte() % 2 == 0) Styles(*edited);  // sometimes styled between edits
    }
    const std::string styles = Styles(*edited);
    for (const char s : styles)
        if (static_cast<std::uint8_t>(s) >= tarnwick::highlight::kStyleCount)
            Fail("unknown style " + std::to_string(static_cast<int>(s)));

    fresh->Clear();
    fresh->SetSelText(edited->Text());
    if (Styles(*fresh) != styles) Fail("styles after edits differ from styling from scratch");
    return 0;
}
