/*
 * Checks an HTML page for structure and framework-usage problems and reports each one with a line,
 * a column and a UTF-16 span of the text being checked. The page bytes go through Tidy, whose
 * messages are filtered down to structure problems and placed as byte offsets through LineIndex.
 * Checker then walks Tidy's tree without recursion, collecting ids, anchor names, in-page links,
 * label targets, data-role placement and swatch attributes. References are checked only after the
 * walk, because a link may come before its target. PlaceInRegion converts the byte offsets into
 * positions relative to a region: the editor's part of the saved page, or the whole file.
 */
#include "project/page_check.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <memory>
#include <utility>

namespace tarnwick {
namespace {

// A problem placed by byte offset into the page, before it is placed in the text checked.
struct RawProblem {
    // Byte offset into the page after any BOM is removed; the Checker and PlaceInRegion get the
    // same view, so their offsets agree.
    qsizetype offset = 0;
    qsizetype length = 0;  // bytes
    ProblemSeverity severity = ProblemSeverity::Error;
    QString rule;
    QString message;
    // When >= 0: `message` is a template of two placeholders, `subject` and the line of this
    // offset (the first use of a duplicated id), filled in once lines are known.
    qsizetype related = -1;
    // The duplicated id as written; it fills the template's first placeholder.
    QString subject{};
};

// Line starts of the page as Tidy counts lines: CR LF, a lone CR and a lone LF each end one.
class LineIndex {
  public:
    explicit LineIndex(QByteArrayView bytes) : bytes_(bytes) {
        starts_.push_back(0);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c == '\r') {
                // A CR LF pair is one line end, so the LF is skipped and does not start a second,
                // empty line.
                if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
                starts_.push_back(i + 1);
            } else if (c == '\n') {
                starts_.push_back(i + 1);
            }
        }
    }

    // The byte offset of a 1-based line and column in code points (Tidy's places).
    qsizetype Offset(int line, int column) const {
        // Places before the first line map to the page start, and places after the last line map
        // to its end.
        if (line < 1) return 0;
        if (line > static_cast<int>(starts_.size())) return bytes_.size();
        qsizetype at = starts_[line - 1];
        // Each column step moves over one lead byte and its continuation bytes, and stops at the
        // line end, so an overlong column stays on its line. For a line of bytes C3 A9 3C, column
        // 2 lands on offset 2, the '<'.
        for (int c = 1; c < column && at < bytes_.size(); ++c) {
            const char b = bytes_[at];
            if (b == '\r' || b == '\n') break;
            ++at;
            while (at < bytes_.size() && (static_cast<unsigned char>(bytes_[at]) & 0xC0) == 0x80)
                ++at;
        }
        return at;
    }

  private:
    QByteArrayView bytes_;
    std::vector<qsizetype> starts_;
};

// Any byte but whitespace, '/', '>' and '=' continues a name, so non-ASCII bytes and quotes do
// too.
bool IsNameChar(char c) {
    return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != '/' && c != '>' &&
           c != '=';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// One attribute as written in a start tag: where its name and its value stand.
struct WrittenAttribute {
    qsizetype nameStart, nameLength;
    qsizetype valueStart, valueLength;  // value without quotes; -1 when no value is written
};

// The attributes of the start tag at `at` (its '<'), as written, up to the tag's '>'. Only to
// place a problem on an attribute Tidy's tree already holds; Tidy did the parsing.
std::vector<WrittenAttribute> AttributesOfTag(QByteArrayView page, qsizetype at) {
    std::vector<WrittenAttribute> attributes;
    const qsizetype n = page.size();
    // Skips the '<' and the tag name. For "<p a=1 b>" this stops at the space at offset 2.
    qsizetype i = at + 1;
    while (i < n && IsNameChar(page[i])) ++i;  // the tag name
    while (i < n) {
        while (i < n && (IsSpace(page[i]) || page[i] == '/')) ++i;
        if (i >= n || page[i] == '>') break;
        WrittenAttribute a{i, 0, -1, 0};
        ++i;  // a name may start with '='
        while (i < n && IsNameChar(page[i])) ++i;
        a.nameLength = i - a.nameStart;
        // Spaces may stand around '='. Without an '=', the attribute has no value and i stays
        // after the name, so the next word is read as a new attribute. For "<p a=1 b>" this gives
        // a at 3 with its value at 5 (length 1), then b at 7 with no value.
        qsizetype j = i;
        while (j < n && IsSpace(page[j])) ++j;
        if (j < n && page[j] == '=') {
            ++j;
            while (j < n && IsSpace(page[j])) ++j;
            // A quoted value may hold '>' and spaces. An unclosed quote runs to the end of the
            // page.
            if (j < n && (page[j] == '"' || page[j] == '\'')) {
                const char quote = page[j];
                a.valueStart = ++j;
                while (j < n && page[j] != quote) ++j;
                a.valueLength = j - a.valueStart;
                if (j < n) ++j;
            } else {
                // An unquoted value ends at whitespace or at '>'.
                a.valueStart = j;
                while (j < n && !IsSpace(page[j]) && page[j] != '>') ++j;
                a.valueLength = j - a.valueStart;
            }
            i = j;
        }
        attributes.push_back(a);
    }
    return attributes;
}

// Compared without case, so a written "ID" matches the name "id".
bool NameIs(QByteArrayView page, const WrittenAttribute& a, QByteArrayView name) {
    return page.sliced(a.nameStart, a.nameLength).compare(name, Qt::CaseInsensitive) == 0;
}

// The roles jQuery Mobile 1.4.5 acts on (its widgets' init selectors, the deprecated forms it
// still reads, and "none", which keeps an element as it is).
const QSet<QByteArray>& KnownRoles() {
    static const QSet<QByteArray> roles{
        "page",           "dialog",       "header",       "footer",      "content",
        "navbar",         "listview",     "list-divider", "collapsible", "collapsible-set",
        "collapsibleset", "controlgroup", "fieldcontain", "panel",       "popup",
        "button",         "slider",       "flipswitch",   "rangeslider", "table",
        "tabs",           "none",         "nojs"};
    return roles;
}

bool IsPageRole(QByteArrayView role) {
    return role == "page" || role == "dialog";
}

// Widget roles need a page around them; list dividers and "none" are parts, not widgets, but an
// enhancement only reaches them inside a page too.
bool NeedsPage(QByteArrayView role) {
    // Every known role except page, dialog, none and nojs.
    return KnownRoles().contains(role.toByteArray()) && !IsPageRole(role) && role != "none" &&
           role != "nojs";
}

// data-theme and every data-…-theme (content, divider, count, split, overlay, track, ...).
bool IsSwatchAttribute(QByteArrayView name) {
    // Accepts "data-theme" and names like "data-content-theme" or "data-split-theme". The "data-"
    // prefix keeps out other names ending in "-theme".
    return name.startsWith("data-") && (name == "data-theme" || name.endsWith("-theme"));
}

// Makes TidyDocPtr release the Tidy document on every way out of Run.
struct TidyDocDeleter {
    void operator()(TidyDoc doc) const { tidyRelease(doc); }
};
using TidyDocPtr = std::unique_ptr<std::remove_pointer_t<TidyDoc>, TidyDocDeleter>;

// What the Checker needs from one Tidy message, copied into Qt types inside the callback: the
// place, the code, the string arguments and Tidy's text.
struct TidyMessageRecord {
    int line, column;
    uint code;
    QStringList args;
    QString text;
};

// Appends to the vector that Run set as the document's app data. Only string-typed arguments are
// kept, so Arg(m, i) counts among string arguments only.
Bool TIDY_CALL CollectMessage(TidyMessage message) {
    auto* out =
        static_cast<std::vector<TidyMessageRecord>*>(tidyGetAppData(tidyGetMessageDoc(message)));
    TidyMessageRecord r{tidyGetMessageLine(message),
                        tidyGetMessageColumn(message),
                        tidyGetMessageCode(message),
                        {},
                        QString::fromUtf8(tidyGetMessage(message))};
    TidyIterator it = tidyGetMessageArguments(message);
    while (it) {
        TidyMessageArgument arg = tidyGetNextMessageArgument(message, &it);
        if (tidyGetArgType(message, &arg) == tidyFormatType_STRING)
            r.args << QString::fromUtf8(tidyGetArgValueString(message, &arg));
    }
    out->push_back(std::move(r));
    return no;  // Tidy writes nothing itself
}

// An empty string when the message has fewer string arguments, so .arg() still formats.
QString Arg(const TidyMessageRecord& m, int i) {
    return i < m.args.size() ? m.args[i] : QString();
}

// The structure problems among Tidy's messages, translated; the rest of what Tidy says (missing
// alt, empty src, values it would spell otherwise) is general advice the snippets knowingly
// depart from.
bool StructureProblem(const TidyMessageRecord& m, QString& rule, QString& message) {
    // Maps each structure code to a rule name and a translated message; any code not listed is
    // dropped.
    switch (m.code) {
        case MISSING_ENDTAG_FOR:
            rule = QStringLiteral("unclosed-element");
            message = QCoreApplication::translate("PageCheck",
                                                  "元素 <%1> 没有结束标签（unclosed element）")
                          .arg(Arg(m, 0));
            return true;
        case DISCARDING_UNEXPECTED:
        case UNEXPECTED_ENDTAG:
        case UNEXPECTED_ENDTAG_ERR:
        case UNEXPECTED_ENDTAG_IN:
            rule = QStringLiteral("stray-end-tag");
            message = QCoreApplication::translate("PageCheck",
                                                  "结束标签 %1 没有对应的开始标签（stray end tag）")
                          .arg(Arg(m, 0));
            return true;
        case MISSING_ENDTAG_BEFORE:
            rule = QStringLiteral("misnested-element");
            message =
                QCoreApplication::translate(
                    "PageCheck", "元素 <%1> 在 %2 之前没有结束，标签交错（misnested element）")
                    .arg(Arg(m, 0), Arg(m, 1));
            return true;
        case NON_MATCHING_ENDTAG:
            rule = QStringLiteral("misnested-element");
            message = QCoreApplication::translate(
                          "PageCheck",
                          "结束标签 </%1> 与这里打开的元素不对应，标签交错（misnested element）")
                          .arg(Arg(m, 0));
            return true;
        // The attribute name is taken from the last string argument. Run moves a
        // REPEATED_ATTRIBUTE problem onto the second written use of Arg(m, 2).
        case REPEATED_ATTRIBUTE:
        case JOINING_ATTRIBUTE:
            rule = QStringLiteral("duplicate-attribute");
            message = QCoreApplication::translate(
                          "PageCheck",
                          "属性 %1 在同一个标签中重复，浏览器只用第一个（duplicate attribute）")
                          .arg(m.args.isEmpty() ? QString() : m.args.back());
            return true;
        // Tidy's own text is appended, because these messages can concern either a tag or a
        // comment.
        case UNEXPECTED_END_OF_FILE:
        case UNEXPECTED_END_OF_FILE_ATTR:
        case MALFORMED_COMMENT_EOS:
            rule = QStringLiteral("unexpected-end");
            message = QCoreApplication::translate(
                          "PageCheck", "标签或注释没有结束就到了页面末尾（unexpected end）：%1")
                          .arg(m.text);
            return true;
        default:
            return false;
    }
}

// Holds views into the page and the swatch set, so both must outlive it. Run moves its problem
// list out, so each Checker runs once.
class Checker {
  public:
    Checker(QByteArrayView page, const Swatches& swatches)
        : page_(page), lines_(page), swatches_(swatches) {}

    std::vector<RawProblem> Run() {
        std::vector<TidyMessageRecord> messages;
        TidyDocPtr doc(tidyCreate());
        TidyDoc d = doc.get();
        // The callback fills `messages` while tidyParseBuffer runs; the vector must outlive the
        // parse.
        tidySetAppData(d, &messages);
        tidySetMessageCallback(d, CollectMessage);
        // Keep the tree as written: nothing dropped or merged, tabs one column wide, and of a
        // repeated attribute the first (what a browser keeps).
        tidyOptSetBool(d, TidyDropEmptyElems, no);
        tidyOptSetBool(d, TidyDropEmptyParas, no);
        tidyOptSetBool(d, TidyJoinClasses, no);
        tidyOptSetBool(d, TidyJoinStyles, no);
        tidyOptSetInt(d, TidyDuplicateAttrs, TidyKeepFirst);
        tidyOptSetInt(d, TidyTabSize, 1);
        // A very large error limit, so Tidy reports every error instead of stopping after a few.
        tidyOptSetInt(d, TidyShowErrors, 1 << 30);
        tidyOptSetBool(d, TidyShowWarnings, yes);
        tidyOptSetBool(d, TidyShowInfo, no);
        tidyOptSetBool(d, TidyQuiet, yes);
        // The bytes are read as UTF-8, so Tidy's columns count code points, which is what
        // LineIndex::Offset walks.
        tidySetInCharEncoding(d, "utf8");
        TidyBuffer input;
        tidyBufInit(&input);
        // Borrows the page's bytes without copying them; the cast is only because the API takes a
        // non-const pointer. Detaching before `input` goes away keeps Tidy from freeing memory it
        // does not own.
        tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(page_.data())),
                      static_cast<uint>(page_.size()));
        tidyParseBuffer(d, &input);
        tidyBufDetach(&input);

        for (const TidyMessageRecord& m : messages) {
            QString rule, message;
            if (!StructureProblem(m, rule, message)) continue;
            // Each problem first covers the tag name at Tidy's place, for example "<p" or "</p".
            // If that place is not a '<', it covers one byte.
            const qsizetype at = lines_.Offset(m.line, m.column);
            RawProblem p{at, TagNameLength(at), ProblemSeverity::Error, rule, message};
            if (m.code == REPEATED_ATTRIBUTE) PlaceOnRepeatedAttribute(p, Arg(m, 2));
            problems_.push_back(std::move(p));
        }

        // The tree is walked after the messages, and references are checked after the walk, so a
        // link that comes before its target id still finds it.
        Walk(tidyGetRoot(d));
        CheckReferences();
        return std::move(problems_);
    }

  private:
    struct Element {
        qsizetype at;  // the '<'
        std::vector<WrittenAttribute> written;
    };

    // "<div" gives 4 and "</div" gives 5; a place that is not a '<' gives 1.
    qsizetype TagNameLength(qsizetype at) const {
        if (at >= page_.size() || page_[at] != '<') return 1;
        qsizetype i = at + 1;
        if (i < page_.size() && page_[i] == '/') ++i;
        while (i < page_.size() && IsNameChar(page_[i])) ++i;
        return i - at;
    }

    // For `<p class=a CLASS=b>`, the problem moves onto the second written name, "CLASS". If no
    // second use is found in the written tag, the problem stays on the tag name.
    void PlaceOnRepeatedAttribute(RawProblem& p, const QString& name) {
        const QByteArray n = name.toUtf8();
        int seen = 0;
        for (const WrittenAttribute& a : AttributesOfTag(page_, p.offset)) {
            if (NameIs(page_, a, n) && ++seen == 2) {
                p.offset = a.nameStart;
                p.length = a.nameLength;
                return;
            }
        }
    }

    // The value of an attribute as written (the place to underline), else the tag name.
    std::pair<qsizetype, qsizetype> PlaceOf(const Element& e, QByteArrayView name) const {
        for (const WrittenAttribute& a : e.written) {
            if (!NameIs(page_, a, name)) continue;
            if (a.valueStart >= 0 && a.valueLength > 0) return {a.valueStart, a.valueLength};
            return {a.nameStart, a.nameLength};
        }
        return {e.at, TagNameLength(e.at)};
    }

    void Add(const Element& e, QByteArrayView attribute, ProblemSeverity severity, const char* rule,
             QString message, qsizetype related = -1, QString subject = {}) {
        const auto [at, length] = PlaceOf(e, attribute);
        problems_.push_back({at, length, severity, QString::fromLatin1(rule), std::move(message),
                             related, std::move(subject)});
    }

    // The flags a node passes to its children: whether some ancestor is a page, and whether the
    // direct parent is.
    struct Frame {
        TidyNode node;
        bool insidePage;
        bool parentIsPage;
        bool reported;  // an ancestor is already reported as outside every page
    };

    // Depth first without recursion: a page of deeply nested elements must not use up the stack.
    void Walk(TidyNode root) {
        // Children are pushed and then reversed, here and after `mark` below, so nodes are popped
        // in document order. This way the first id in the document is recorded first and later
        // copies become the duplicates.
        std::vector<Frame> stack;
        for (TidyNode c = tidyGetChild(root); c; c = tidyGetNext(c))
            stack.push_back({c, false, false, false});
        std::reverse(stack.begin(), stack.end());
        while (!stack.empty()) {
            const Frame f = stack.back();
            stack.pop_back();
            const TidyNodeType type = tidyNodeGetType(f.node);
            // Text, comments and other non-element nodes are skipped, and nothing under them is
            // pushed.
            if (type != TidyNode_Start && type != TidyNode_StartEnd) continue;
            bool isPage = false;
            // Visit may set this flag; children inherit it, so a subtree outside every page gets
            // only one outside-page error.
            bool reported = f.reported;
            Visit(f, isPage, reported);
            const size_t mark = stack.size();
            for (TidyNode c = tidyGetChild(f.node); c; c = tidyGetNext(c))
                stack.push_back({c, f.insidePage || isPage, isPage, reported});
            std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(mark), stack.end());
        }
    }

    void Visit(const Frame& f, bool& isPage, bool& reported) {
        const qsizetype at = lines_.Offset(static_cast<int>(tidyNodeLine(f.node)),
                                           static_cast<int>(tidyNodeColumn(f.node)));
        // Elements Tidy made up (an implied list, body, ...) stand nowhere in the text.
        if (at >= page_.size() || page_[at] != '<') return;
        TidyAttr first = tidyAttrFirst(f.node);
        // An element without attributes has nothing to check, so its tag is not rescanned.
        if (!first) return;
        Element e{at, AttributesOfTag(page_, at)};
        for (TidyAttr a = first; a; a = tidyAttrNext(a)) {
            const QByteArrayView name(tidyAttrName(a));
            const char* rawValue = tidyAttrValue(a);
            const QByteArrayView value = rawValue ? QByteArrayView(rawValue) : QByteArrayView();
            // Ids, and name on <a> as an anchor target, are collected; empty values are ignored.
            if (name == "id" || (name == "name" && tidyNodeGetId(f.node) == TidyTag_A)) {
                if (value.isEmpty()) continue;
                const QByteArray key = value.toByteArray();
                if (name == "name") {
                    anchors_.insert(key);
                } else if (const auto found = ids_.constFind(key); found != ids_.constEnd()) {
                    Add(e, "id", ProblemSeverity::Error, "duplicate-id",
                        QCoreApplication::translate("PageCheck",
                                                    "id “%1” 在页面中已用过（第 %2 "
                                                    "行），一个文件的各页共用一个文档（duplicate "
                                                    "id）"),
                        found.value(), QString::fromUtf8(value));
                } else {
                    // Records where the value of the first use starts; this is the place a
                    // duplicate's message points back to.
                    ids_.insert(key, PlaceOf(e, "id").first);
                }
            } else if (name == "href") {
                // Only in-page links are checked. "#top" targets "top", and a lone "#" is skipped.
                if (value.size() > 1 && value.startsWith('#'))
                    links_.push_back({e, value.sliced(1).toByteArray(), "href"});
            } else if (name == "for" && tidyNodeGetId(f.node) == TidyTag_LABEL) {
                if (!value.isEmpty()) labels_.push_back({e, value.toByteArray(), "for"});
            } else if (name == "data-role") {
                Role(f, e, value, isPage, reported);
            } else if (IsSwatchAttribute(name) && !value.isEmpty()) {
                const QString letter = QString::fromUtf8(value);
                // The value must be a single letter found in the project's swatches, so "ab", or a
                // "c" that no stylesheet defines, gets a warning on the value.
                if (letter.size() != 1 || !swatches_.contains(letter[0]))
                    Add(e, name, ProblemSeverity::Warning, "unknown-swatch",
                        QCoreApplication::translate(
                            "PageCheck", "色板 “%1” 在项目的样式表中没有定义（unknown swatch）")
                            .arg(letter));
            }
        }
    }

    // A page or dialog role only marks the node for its children. An unknown role is warned about,
    // and its descendants are still checked.
    void Role(const Frame& f, const Element& e, QByteArrayView role, bool& isPage, bool& reported) {
        if (IsPageRole(role)) {
            isPage = true;
            return;
        }
        if (!KnownRoles().contains(role.toByteArray())) {
            Add(e, "data-role", ProblemSeverity::Warning, "unknown-role",
                QCoreApplication::translate(
                    "PageCheck",
                    "data-role “%1” 不是 jQuery Mobile 1.4.5 认识的角色（unknown role）")
                    .arg(QString::fromUtf8(role)));
            return;
        }
        // Once an ancestor has been reported as outside every page, its descendants are not
        // reported again.
        if (!NeedsPage(role) || reported) return;
        if (!f.insidePage) {
            reported = true;
            Add(e, "data-role", ProblemSeverity::Error, "outside-page",
                QCoreApplication::translate(
                    "PageCheck",
                    "“%1” 不在任何 data-role=\"page\" 之内，框架不会处理它（outside page）")
                    .arg(QString::fromUtf8(role)));
        } else if (role == "panel" && !f.parentIsPage) {
            Add(e, "data-role", ProblemSeverity::Error, "panel-placement",
                QCoreApplication::translate(
                    "PageCheck",
                    "面板必须直接放在它的页面 div 之内，不能放在其他元素里（panel placement）"));
        }
    }

    // A link may point to an id or to an anchor name; a label's for may point only to an id.
    void CheckReferences() {
        for (const Reference& r : links_) {
            if (ids_.contains(r.target) || anchors_.contains(r.target)) continue;
            Add(r.element, r.attribute, ProblemSeverity::Error, "missing-target",
                QCoreApplication::translate("PageCheck",
                                            "链接指向 #%1，但页面中没有这个 id（missing target）")
                    .arg(QString::fromUtf8(r.target)));
        }
        for (const Reference& r : labels_) {
            if (ids_.contains(r.target)) continue;
            Add(r.element, r.attribute, ProblemSeverity::Warning, "missing-label-target",
                QCoreApplication::translate(
                    "PageCheck", "label 的 for=“%1” 没有对应 id 的元素（missing label target）")
                    .arg(QString::fromUtf8(r.target)));
        }
    }

    // `attribute` points at the string literal given when the reference was made.
    struct Reference {
        Element element;
        QByteArray target;
        const char* attribute;
    };

    QByteArrayView page_;
    LineIndex lines_;
    const Swatches& swatches_;
    // The value is the byte offset of the first use's value; a duplicate's message points back to
    // it.
    QHash<QByteArray, qsizetype> ids_;  // id -> place of its first use
    QSet<QByteArray> anchors_;
    std::vector<Reference> links_;
    std::vector<Reference> labels_;
    std::vector<RawProblem> problems_;

  public:
    const LineIndex& Lines() const { return lines_; }
};

// Places raw problems (byte offsets into `page`) in the region [begin, end) of the page: line and
// column from the region's start, UTF-16 index into the region's text. Places outside it are
// moved to its nearer edge. One pass over the region.
std::vector<PageProblem> PlaceInRegion(QByteArrayView page, qsizetype begin, qsizetype end,
                                       std::vector<RawProblem> raw) {
    // One spot each for a problem's start and its end, plus one for `related` when present, all
    // later resolved in a single forward scan.
    struct Spot {
        qsizetype offset;
        int line = 1, column = 1;
        qsizetype index = 0;
    };
    std::vector<Spot> spots;
    spots.reserve(raw.size() * 3);
    // Places in the page outside the region, such as in the fixed head, are moved to the region's
    // nearer edge.
    auto clamp = [&](qsizetype o) { return std::clamp(o, begin, end); };
    for (const RawProblem& p : raw) {
        spots.push_back({clamp(p.offset)});
        spots.push_back({clamp(p.offset + p.length)});
        if (p.related >= 0) spots.push_back({clamp(p.related)});
    }
    std::vector<Spot*> order;
    order.reserve(spots.size());
    for (Spot& s : spots) order.push_back(&s);
    // Sorting by offset lets the scan below walk the bytes only once, forwards.
    std::sort(order.begin(), order.end(),
              [](const Spot* a, const Spot* b) { return a->offset < b->offset; });

    int line = 1, column = 1;
    qsizetype index = 0, at = begin;
    for (Spot* s : order) {
        while (at < s->offset) {
            const auto c = static_cast<unsigned char>(page[at]);
            // CR LF counts as one line end, as in LineIndex; each byte is one UTF-16 unit.
            if (c == '\r') {
                ++at, ++index;
                if (at < end && page[at] == '\n') ++at, ++index;
                ++line, column = 1;
            } else if (c == '\n') {
                ++at, ++index, ++line, column = 1;
            } else {
                // The lead byte gives the sequence length. A 4-byte code point above U+FFFF is a
                // surrogate pair, so it counts as two UTF-16 units but one column; "é" (C3 A9) is
                // 2 bytes, 1 unit and 1 column.
                const int size = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                at += size;
                index += size == 4 ? 2 : 1;
                ++column;
            }
        }
        *s = {s->offset, line, column, index};
    }

    std::vector<PageProblem> placed;
    placed.reserve(raw.size());
    // Reads the spots back in the order they were pushed: start, end, then `related` if there is
    // one.
    for (std::size_t i = 0, k = 0; i < raw.size(); ++i) {
        const Spot& from = spots[k++];
        const Spot& to = spots[k++];
        QString message = raw[i].message;
        if (raw[i].related >= 0)
            message = message.arg(raw[i].subject, QString::number(spots[k++].line));
        placed.push_back({from.line, from.column, from.index,
                          std::max<qsizetype>(0, to.index - from.index), raw[i].severity,
                          raw[i].rule, message});
    }
    // A stable sort by start, so problems at the same place keep their order: Tidy's messages
    // first, then the tree's.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PageProblem& a, const PageProblem& b) { return a.start < b.start; });
    return placed;
}

// Checker and PlaceInRegion both take the view after the BOM, so their offsets agree.
QByteArrayView WithoutBom(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

}  // namespace

Swatches DefaultSwatches() {
    return {QChar(u'a'), QChar(u'b')};
}

// ".ui-bar-a {" yields 'a'; ".ui-bar-ab" and ".ui-body-a-x" yield nothing, because the letter must
// stand alone.
Swatches SwatchesFromCss(QByteArrayView css) {
    Swatches letters;
    static const QByteArrayView prefixes[] = {".ui-page-theme-", ".ui-bar-", ".ui-body-"};
    for (QByteArrayView prefix : prefixes) {
        // Each search resumes one byte past the last match, so every occurrence of each prefix is
        // seen.
        for (qsizetype at = css.indexOf(prefix); at >= 0; at = css.indexOf(prefix, at + 1)) {
            const qsizetype letter = at + prefix.size();
            if (letter >= css.size()) break;
            const char c = css[letter];
            // A letter at the very end of the CSS counts as standing alone.
            const char next = letter + 1 < css.size() ? css[letter + 1] : ' ';
            const bool single =
                !std::isalnum(static_cast<unsigned char>(next)) && next != '-' && next != '_';
            if (std::isalpha(static_cast<unsigned char>(c)) && single) letters.insert(QChar(c));
        }
    }
    return letters;
}

// Reads only the .css files directly in the folder and skips any that cannot be opened. A folder
// without any gives an empty set.
Swatches SwatchesFromCssDir(const QString& cssDir) {
    Swatches letters;
    const QDir dir(cssDir);
    for (const QString& name : dir.entryList({QStringLiteral("*.css")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) letters.unite(SwatchesFromCss(file.readAll()));
    }
    return letters;
}

bool IsUtf8(QByteArrayView bytes) {
    // Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, nothing cut off.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more;
        unsigned char low = 0x80, high = 0xBF;  // range of the second byte
        // C0, C1 and F5 to FF, and stray continuation bytes, fall to the else branch below and
        // fail.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            // E0 needs A0..BF next, else the form is overlong; ED needs 80..9F, else it is a
            // surrogate. F0 needs 90..BF, and F4 allows only 80..8F, keeping to U+10FFFF or below.
            // So "C3 A9" passes and "E0 80 80" fails.
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // The sequence's last byte, at i + more, must lie inside the bytes.
        if (i + more >= n) return false;  // cut off
        if (p[i + 1] < low || p[i + 1] > high) return false;
        for (int k = 2; k <= more; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

const char* SeverityName(ProblemSeverity severity) {
    return severity == ProblemSeverity::Error ? "error" : "warning";
}

// Builds the page the save of `kind` would write and checks all of it, but reports places only
// within the editor's text. Problems in the added head or tail move to the text's first or last
// position.
std::vector<PageProblem> CheckEditorText(QByteArrayView editorUtf8, const Swatches& swatches,
                                         SaveKind kind) {
    const QByteArray file = PageFileBytesFromUtf8(editorUtf8, kind);
    const QByteArrayView page = WithoutBom(file);
    // The head is fixed, so the text starts where it ends.
    static const qsizetype headBytes = kPageHead.toUtf8().size();
    Checker checker(page, swatches);
    return PlaceInRegion(page, headBytes, headBytes + editorUtf8.size(), checker.Run());
}

// Checks a whole page file; places count from the file's start, after any BOM.
std::vector<PageProblem> CheckPageFile(QByteArrayView fileBytes, const Swatches& swatches) {
    const QByteArrayView page = WithoutBom(fileBytes);
    Checker checker(page, swatches);
    return PlaceInRegion(page, 0, page.size(), checker.Run());
}

}  // namespace tarnwick
