/*
 * Finds, counts, selects, replaces and highlights matches of a search in the editor's UTF-8 bytes.
 * SearchQuery chooses, at construction, among a plain byte search, an ASCII case-folded byte
 * search and a QRegularExpression. Every match it returns is a byte range [start, end), converted
 * from the UTF-16 offsets that the regex reports. EditorSearch keeps one query and reads the
 * editor's bytes at each call. It selects matches through Scintilla's selection and replaces them
 * through its target range. While marking is on, it draws an indicator over the matches in the
 * lines in view and redraws it on text changes and on scrolls.
 */
#include "editor/editor_search.h"

#include <QChar>
#include <QColor>
#include <QRegularExpressionMatchIterator>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "editor/code_editor.h"

namespace tarnwick {

namespace {

using Sci = QsciScintillaBase;

// One pass over the bytes: the C library's memmem where there is one (vectorised in glibc).
const char* FindBytes(const char* hay, qsizetype hayLen, const char* needle, qsizetype needleLen) {
    // A needle longer than the haystack cannot occur in it, which also keeps the length arithmetic
    // below from going negative.
    if (needleLen > hayLen) return nullptr;
#if defined(__GLIBC__) || defined(__APPLE__)
    return static_cast<const char*>(memmem(hay, size_t(hayLen), needle, size_t(needleLen)));
#else
    const std::boyer_moore_horspool_searcher searcher(needle, needle + needleLen);
    const char* found = std::search(hay, hay + hayLen, searcher);
    return found == hay + hayLen ? nullptr : found;
#endif
}

// ASCII letters to lower case, as a plain loop the compiler vectorises.
void FoldAscii(const char* in, qsizetype n, char* out) {
    for (qsizetype i = 0; i < n; ++i) {
        // Only A..Z change, because the unsigned subtraction wraps every other byte to 26 or more.
        // For example, 'A' (65) gives 0, so 32 is added and the result is 'a'. '@' (64) wraps to
        // 255 and is left as is. Bytes from 0x80 up are never changed, so UTF-8 sequences are
        // untouched.
        const auto c = static_cast<unsigned char>(in[i]);
        out[i] = static_cast<char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
    }
}

}  // namespace

// A block of the text with its ASCII letters folded, kept for the next search of one pass over
// the text (every match of a page, say), so each block is folded once.
struct SearchQuery::FoldedBlock {
    // A base of -1 means that no block has been folded yet.
    qsizetype base = -1;
    qsizetype length = 0;
    std::vector<char> bytes;
};

namespace {

// The first place at or after `from` where `text`, its ASCII letters folded, holds `folded`
// (already folded), or -1. The text is folded a block at a time and searched with the byte search,
// blocks overlapping by the needle's length less one.
qsizetype FindFolded(QByteArrayView text, qsizetype from, const QByteArray& folded,
                     SearchQuery::FoldedBlock& block) {
    // 64 KiB of text is folded at a time; each block is n - 1 bytes longer so that matches
    // straddling two blocks are not lost.
    constexpr qsizetype kBlock = qsizetype(1) << 16;
    const qsizetype n = folded.size();
    for (qsizetype base = from; base + n <= text.size();) {
        // The cached block is refolded only when the search window leaves it. For example, with n
        // = 3 and nothing found in block 0..65538, the next base is 65536, so the last two bytes
        // are searched again together with the following text.
        if (block.base < 0 || base < block.base || base + n > block.base + block.length) {
            block.base = base;
            block.length = std::min(kBlock + n - 1, text.size() - base);
            block.bytes.resize(std::size_t(block.length));
            FoldAscii(text.data() + base, block.length, block.bytes.data());
        }
        const qsizetype offset = base - block.base;
        if (const char* hit =
                FindBytes(block.bytes.data() + offset, block.length - offset, folded.data(), n))
            return block.base + (hit - block.bytes.data());
        base = block.base + block.length - n + 1;  // where a match could still start
    }
    return -1;
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The code point that starts at `at` (valid UTF-8 assumed; anything else reads as U+FFFD).
char32_t CodePointAt(QByteArrayView text, qsizetype at) {
    const auto b = static_cast<unsigned char>(text[at]);
    // The lead byte's class gives the number of continuation bytes: 0 for ASCII, then 1, 2 or 3. A
    // stray continuation byte (0x80..0xBF) gives -1.
    int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || at + extra >= text.size()) return 0xFFFD;
    if (extra == 0) return b;
    // The mask keeps the lead byte's payload bits. For example, C3 A9 gives 0x03 and then (0x03 <<
    // 6) | 0x29 = 0xE9.
    char32_t c = b & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return c;
}

bool IsWordChar(char32_t c) {
    return c == U'_' || QChar::isLetterOrNumber(c);
}

// UTF-16 units of the UTF-8 bytes [from, to): one per lead byte, two for a four-byte sequence.
qsizetype Utf16Units(QByteArrayView text, qsizetype from, qsizetype to) {
    qsizetype units = 0;
    for (qsizetype i = from; i < to; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // For example, "€" (E2 82 AC) counts 1 unit, and an F0 9F 98 80 sequence counts 1 + 1 = 2
        // units.
        units += !IsContinuation(b) + (b >= 0xF0);
    }
    return units;
}

// Walks `units` UTF-16 units forward from byte `at`.
qsizetype BytesForward(QByteArrayView text, qsizetype at, qsizetype units) {
    // For example, in 61 F0 9F 98 80 62, walking 3 units from byte 0 passes 'a' (1 unit) and the
    // four-byte sequence (2 units), and stops at byte 5.
    while (units > 0 && at < text.size()) {
        const auto b = static_cast<unsigned char>(text[at]);
        units -= 1 + (b >= 0xF0);
        ++at;
        while (at < text.size() && IsContinuation(static_cast<unsigned char>(text[at]))) ++at;
    }
    return at;
}

}  // namespace

SearchQuery::SearchQuery(const QString& pattern, SearchOptions options)
    : options_(options), needle_(pattern.toUtf8()) {
    // An empty pattern sets up nothing. Every search method checks Empty() before using the kind.
    if (needle_.isEmpty()) return;
    const bool ascii = std::all_of(needle_.begin(), needle_.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // A case-sensitive literal is searched as raw bytes. A case-insensitive literal made only of
    // ASCII is searched as folded bytes, with its needle folded in place once. Anything else
    // becomes a regex, including a case-insensitive literal with non-ASCII characters, which is
    // escaped first.
    if (!options.regex && options.matchCase) {
        kind_ = Kind::Bytes;
    } else if (!options.regex && ascii) {
        kind_ = Kind::AsciiNoCase;
        FoldAscii(needle_.data(), needle_.size(), needle_.data());
    } else {
        kind_ = Kind::Regex;
        QString source = options.regex ? pattern : QRegularExpression::escape(pattern);
        // For regex kinds, whole-word matching is done by \b in the pattern; literal kinds check
        // word bounds afterwards in WordBoundsAt.
        if (options.wholeWord) source = QStringLiteral("\\b(?:%1)\\b").arg(source);
        QRegularExpression::PatternOptions flags =
            QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
        if (!options.matchCase) flags |= QRegularExpression::CaseInsensitiveOption;
        regex_ = QRegularExpression(source, flags);
        // An invalid regex keeps its error text, and every search then returns nothing.
        if (!regex_.isValid()) error_ = regex_.errorString();
    }
}

// The character before the match is found by stepping back over continuation bytes to its lead
// byte. The match counts as a whole word when neither neighbouring code point is '_' or a letter
// or digit. The start and the end of the text count as non-word neighbours.
bool SearchQuery::WordBoundsAt(QByteArrayView text, SearchMatch match) const {
    if (match.start > 0) {
        qsizetype before = match.start - 1;
        while (before > 0 && IsContinuation(static_cast<unsigned char>(text[before]))) --before;
        if (IsWordChar(CodePointAt(text, before))) return false;
    }
    return match.end >= text.size() || !IsWordChar(CodePointAt(text, match.end));
}

std::optional<SearchMatch> SearchQuery::NextLiteral(QByteArrayView text, qsizetype from,
                                                    FoldedBlock* block) const {
    // A caller that passes no block gets a local one that is dropped on return, so the text is
    // folded afresh on each call.
    FoldedBlock own;
    if (!block) block = &own;
    const qsizetype n = needle_.size();
    while (from + n <= text.size()) {
        qsizetype at = -1;
        if (kind_ == Kind::Bytes) {
            const char* hit = FindBytes(text.data() + from, text.size() - from, needle_.data(), n);
            if (hit) at = hit - text.data();
        } else {
            at = FindFolded(text, from, needle_, *block);
        }
        if (at < 0) return std::nullopt;
        const SearchMatch match{at, at + n};
        if (!options_.wholeWord || WordBoundsAt(text, match)) return match;
        // A hit that fails the whole-word check is skipped by resuming one byte later, so a later
        // hit overlapping it can still be found.
        from = at + 1;
    }
    return std::nullopt;
}

std::vector<SearchMatch> SearchQuery::AllRegex(QByteArrayView text, qsizetype from, qsizetype to,
                                               qsizetype limit) const {
    std::vector<SearchMatch> found;
    // Matching only the slice means that anchors and lookbehinds do not see the text before
    // `from`.
    const QByteArrayView part = text.sliced(from, to - from);
    const QString subject = DocumentUtf8ToText(part.data(), part.size());
    // Offsets come back in UTF-16 units; walk the bytes forward alongside them.
    qsizetype unit = 0, byte = 0;
    QRegularExpressionMatchIterator it = regex_.globalMatch(subject);
    // A limit of text size + 1 is never reached by non-empty matches, so for the callers in this
    // file it does not cut the list short.
    while (it.hasNext() && qsizetype(found.size()) < limit) {
        const QRegularExpressionMatch m = it.next();
        // Empty matches are skipped, so every returned match has a length of at least one byte.
        if (m.capturedLength() == 0) continue;
        // The global matches come in increasing order, so the byte position only walks forward
        // from the previous match's start. This keeps the whole walk to one pass over the slice.
        byte = BytesForward(part, byte, m.capturedStart() - unit);
        unit = m.capturedStart();
        const qsizetype end = BytesForward(part, byte, m.capturedLength());
        found.push_back({from + byte, from + end});
    }
    return found;
}

std::optional<SearchMatch> SearchQuery::Next(QByteArrayView text, qsizetype from) const {
    if (Empty() || !error_.isEmpty()) return std::nullopt;
    from = std::clamp<qsizetype>(from, 0, text.size());
    if (kind_ != Kind::Regex) return NextLiteral(text, from);
    // The whole text is the subject, so that anchors and lookbehinds see what lies before `from`.
    const QString subject = DocumentUtf8ToText(text.data(), text.size());
    // The byte start is converted to a UTF-16 offset into the decoded text by counting every lead
    // byte before it.
    qsizetype unitFrom = Utf16Units(text, 0, from);
    while (unitFrom <= subject.size()) {
        const QRegularExpressionMatch m = regex_.match(subject, unitFrom);
        if (!m.hasMatch()) return std::nullopt;
        // After an empty match the search restarts one unit later; otherwise the same empty match
        // would be found forever.
        if (m.capturedLength() == 0) {
            unitFrom = m.capturedStart() + 1;
            continue;
        }
        const qsizetype start = BytesForward(text, 0, m.capturedStart());
        return SearchMatch{start, BytesForward(text, start, m.capturedLength())};
    }
    return std::nullopt;
}

std::optional<SearchMatch> SearchQuery::Previous(QByteArrayView text, qsizetype before) const {
    if (Empty() || !error_.isEmpty()) return std::nullopt;
    before = std::clamp<qsizetype>(before, 0, text.size());
    std::optional<SearchMatch> last;
    // The regex kind collects every match in the whole text and keeps the last one that starts
    // before `before`.
    if (kind_ == Kind::Regex) {
        for (const SearchMatch& m : AllRegex(text, 0, text.size(), text.size() + 1)) {
            if (m.start >= before) break;
            last = m;
        }
        return last;
    }
    FoldedBlock block;
    // Restarting at start + 1 allows overlapping hits, so this finds the last literal match
    // starting before `before`, even when it overlaps an earlier one.
    for (auto m = NextLiteral(text, 0, &block); m && m->start < before;
         m = NextLiteral(text, m->start + 1, &block))
        last = m;
    return last;
}

std::vector<SearchMatch> SearchQuery::All(QByteArrayView text, qsizetype from, qsizetype to) const {
    if (Empty() || !error_.isEmpty()) return {};
    // A negative `to` means the end of the text. A match counts when it starts before `to`, even
    // if it runs past it.
    to = to < 0 ? text.size() : std::min(to, text.size());
    from = std::clamp<qsizetype>(from, 0, to);
    if (kind_ == Kind::Regex) return AllRegex(text, from, to, text.size() + 1);
    std::vector<SearchMatch> found;
    // Matches do not overlap: the next search starts at the end of the last.
    FoldedBlock block;
    for (auto m = NextLiteral(text, from, &block); m && m->start < to;
         m = NextLiteral(text, m->end, &block))
        found.push_back(*m);
    return found;
}

qsizetype SearchQuery::Count(QByteArrayView text) const {
    // The regex kind counts through All, which makes its own empty and error checks.
    if (kind_ == Kind::Regex) return qsizetype(All(text).size());
    qsizetype count = 0;
    if (Empty() || !error_.isEmpty()) return 0;
    FoldedBlock block;
    // Like All, this resumes at the end of each hit, so overlapping occurrences are counted once.
    // For example, "aa" in "aaaa" counts 2.
    for (auto m = NextLiteral(text, 0, &block); m; m = NextLiteral(text, m->end, &block)) ++count;
    return count;
}

QByteArray SearchQuery::Replacement(QByteArrayView text, SearchMatch match,
                                    const QString& replacement) const {
    // Literal searches, including a literal escaped into a regex for case folding, insert the
    // replacement as typed, since there are no groups.
    if (kind_ != Kind::Regex || !options_.regex) return replacement.toUtf8();
    // The match again on its own line range, for its groups.
    qsizetype lineStart = match.start;
    while (lineStart > 0 && text[lineStart - 1] != '\n') --lineStart;
    const QByteArrayView part = text.sliced(lineStart, text.size() - lineStart);
    const QString subject = DocumentUtf8ToText(part.data(), part.size());
    // Anchoring at the match's UTF-16 offset within the line's text makes the regex find this same
    // match again, now with its capture groups.
    const QRegularExpressionMatch m = regex_.match(
        subject, Utf16Units(text, lineStart, match.start), QRegularExpression::NormalMatch,
        QRegularExpression::AnchorAtOffsetMatchOption);
    QString out;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        if (c == u'\\' && i + 1 < replacement.size()) {
            const QChar d = replacement[i + 1];
            if (d.isDigit()) {
                out += m.captured(d.digitValue());
                ++i;
                continue;
            }
            if (d == u'\\') {
                out += u'\\';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out.toUtf8();
}

EditorSearch::EditorSearch(CodeEditor& editor) : QObject(&editor), editor_(editor) {
    // One indicator is defined per EditorSearch, and only that indicator is ever cleared or
    // filled.
    indicator_ = editor_.indicatorDefine(QsciScintilla::StraightBoxIndicator);
    editor_.setIndicatorForegroundColor(QColor(255, 170, 0, 110), indicator_);
    editor_.setIndicatorOutlineColor(QColor(200, 120, 0, 220), indicator_);
    connect(&editor_, &CodeEditor::Changed, this, [this] {
        if (marking_) MarkView();
    });
    connect(&editor_, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        // Marks are redrawn only for vertical scrolls and content changes; caret moves and
        // horizontal scrolls leave them as they are.
        if (marking_ && (updated & (Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_CONTENT))) MarkView();
    });
}

void EditorSearch::SetQuery(const QString& pattern, SearchOptions options) {
    // A new query is applied immediately, so the marks in view never show an old pattern.
    query_ = SearchQuery(pattern, options);
    if (marking_) MarkView();
}

void EditorSearch::Select(SearchMatch match) {
    // The end first: the view scrolls the whole match in where it fits.
    editor_.SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(match.start),
                          long(match.end));
}

bool EditorSearch::FindNext() {
    const QByteArrayView text = editor_.Utf8();
    // Searching from the selection end means that the match currently selected is not found again.
    const long from = editor_.SendScintilla(Sci::SCI_GETSELECTIONEND);
    auto match = query_.Next(text, from);
    // A selected empty match cannot happen (matches are never empty), so `from` always moves on.
    if (!match && query_.Options().wrap && from > 0) match = query_.Next(text, 0);
    if (!match) return false;
    Select(*match);
    return true;
}

bool EditorSearch::FindPrevious() {
    const QByteArrayView text = editor_.Utf8();
    const long before = editor_.SendScintilla(Sci::SCI_GETSELECTIONSTART);
    auto match = query_.Previous(text, before);
    // Wrapping searches again from the end of the text, giving the last match in the document.
    if (!match && query_.Options().wrap) match = query_.Previous(text, text.size());
    if (!match) return false;
    Select(*match);
    return true;
}

bool EditorSearch::FindFromSelectionStart() {
    const QByteArrayView text = editor_.Utf8();
    const long from = editor_.SendScintilla(Sci::SCI_GETSELECTIONSTART);
    // Starting at the selection start lets a match that begins there, such as the one already
    // selected, be found again rather than skipped.
    auto match = query_.Next(text, from);
    if (!match && query_.Options().wrap && from > 0) match = query_.Next(text, 0);
    if (!match) {
        // Nothing selected that no longer matches.
        editor_.SendScintilla(Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(from));
        return false;
    }
    Select(*match);
    return true;
}

// A selection counts as a match only when a search from its start returns exactly its range; any
// other selection yields nothing.
std::optional<SearchMatch> EditorSearch::SelectedMatch() const {
    const long start = editor_.SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = editor_.SendScintilla(Sci::SCI_GETSELECTIONEND);
    if (start == end) return std::nullopt;
    const auto match = query_.Next(editor_.Utf8(), start);
    if (match && match->start == start && match->end == end) return match;
    return std::nullopt;
}

bool EditorSearch::ReplaceCurrent(const QString& replacement) {
    // The selection is replaced only when it is exactly a match; the next match is searched for in
    // either case.
    if (const auto match = SelectedMatch()) {
        const QByteArray bytes = query_.Replacement(editor_.Utf8(), *match, replacement);
        editor_.SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(match->start),
                              long(match->end));
        editor_.SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()),
                              bytes.constData());
        // Past the replacement, so that a replacement containing the pattern is not found again.
        const long after = match->start + bytes.size();
        editor_.SendScintilla(Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(after));
    }
    return FindNext();
}

int EditorSearch::ReplaceAll(const QString& replacement) {
    const QByteArrayView text = editor_.Utf8();
    // Every replacement is computed before any edit, from the text as it was found, because
    // Replacement re-reads the text around each match.
    const std::vector<SearchMatch> matches = query_.All(text);
    if (matches.empty()) return 0;
    std::vector<QByteArray> replacements;
    replacements.reserve(matches.size());
    for (const SearchMatch& m : matches)
        replacements.push_back(query_.Replacement(text, m, replacement));
    {
        // The step object is held across all the edits and ends with the block.
        CodeEditor::UndoStep step(editor_);
        // From the end backwards: the earlier matches' places stay as they were found.
        for (std::size_t i = matches.size(); i-- > 0;) {
            editor_.SendScintilla(Sci::SCI_SETTARGETRANGE,
                                  static_cast<unsigned long>(matches[i].start),
                                  long(matches[i].end));
            editor_.SendScintilla(Sci::SCI_REPLACETARGET,
                                  static_cast<unsigned long>(replacements[i].size()),
                                  replacements[i].constData());
        }
    }
    return int(matches.size());
}

EditorSearch::Position EditorSearch::Matches() const {
    const QByteArrayView text = editor_.Utf8();
    Position position;
    // With no usable query, the count stays as Position starts it.
    if (query_.Empty() || !query_.Error().isEmpty()) return position;
    const std::vector<SearchMatch> all = query_.All(text);
    position.total = qsizetype(all.size());
    if (const auto selected = SelectedMatch()) {
        const auto it =
            std::lower_bound(all.begin(), all.end(), selected->start,
                             [](const SearchMatch& m, qsizetype start) { return m.start < start; });
        if (it != all.end() && *it == *selected) position.current = (it - all.begin()) + 1;
    }
    return position;
}

// Turning marking off removes every mark at once.
void EditorSearch::SetMarking(bool on) {
    marking_ = on;
    if (on)
        MarkView();
    else
        ClearMarks();
}

void EditorSearch::ClearMarks() {
    // Clears this indicator over the whole document, not only the view, so marks from an earlier
    // scroll position are removed too.
    const long length = editor_.SendScintilla(Sci::SCI_GETLENGTH);
    editor_.SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator_));
    editor_.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL, length);
}

void EditorSearch::MarkView() {
    ClearMarks();
    // Only the lines in view are read, copied from where they lie: making the whole text one run
    // would move the editor's buffer gap away from the caret at every keystroke.
    const CodeEditor::Utf8Runs text = editor_.Utf8InPlace();
    if (text.size() == 0) return;
    // The lines on screen, whole, with one more on either side for a partly shown line.
    const long firstVisible = editor_.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = editor_.SendScintilla(Sci::SCI_LINESONSCREEN);
    const long lines = editor_.SendScintilla(Sci::SCI_GETLINECOUNT);
    const long first =
        std::max(0L, editor_.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE,
                                           static_cast<unsigned long>(firstVisible)) -
                         1);
    const long last = std::min(
        lines - 1, editor_.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE,
                                         static_cast<unsigned long>(firstVisible + onScreen)) +
                       1);
    const long from =
        editor_.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
    const long to =
        editor_.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(last + 1));
    // When the range reaches past the last line, or Scintilla gives no start for the line after
    // it, the text's end is used instead.
    const long end = to < 0 || last + 1 >= lines ? long(text.size()) : to;
    // Whole lines, which read as they do in the whole text.
    for (const SearchMatch& m : query_.All(text.Mid(from, end)))
        editor_.SendScintilla(Sci::SCI_INDICATORFILLRANGE,
                              static_cast<unsigned long>(from + m.start), long(m.end - m.start));
}

void GoToLine(CodeEditor& editor, int line) {
    const long lines = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
    // The line is 1-based and clamped into [1, line count]. For example, 0 goes to the first line,
    // and 500 in a 120-line document goes to index 119.
    const long target = std::clamp<long>(line, 1, std::max(1L, lines)) - 1;
    // Unfolds and scrolls according to the editor's visibility policy, so the target line is shown
    // before the caret moves to it.
    editor.SendScintilla(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, static_cast<unsigned long>(target));
    editor.SendScintilla(Sci::SCI_GOTOLINE, static_cast<unsigned long>(target));
}

int CaretLine(const CodeEditor& editor) {
    const long caret = editor.SendScintilla(Sci::SCI_GETCURRENTPOS);
    // Scintilla's lines are 0-based; adding 1 gives the 1-based line that GoToLine takes.
    return int(editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret))) +
           1;
}

}  // namespace tarnwick
