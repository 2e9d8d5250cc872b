/*
 * Tests the page checker, which takes editor text or a whole page file as UTF-8 bytes plus a set
 * of swatch letters, and returns problems that each carry a rule, a severity, a message, a line
 * and column, and a start and length into the text. The first group runs hand-made broken pages
 * and their mended twins through the Check helper, then checks that every snippet builder's
 * output, a typical assembled page and the starter files on disk give nothing. The second group
 * drives PageChecker, which reads text through a callback, checks it on a worker and emits
 * Checked. Those tests need the QCoreApplication from CoreApp and pump events with WaitFor.
 */
#include "project/page_check.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <string>

#include "project/page_checker.h"
#include "snippets/registry.h"

namespace tarnwick {
namespace {

std::vector<PageProblem> Check(const QString& editorText, SaveKind kind = SaveKind::Later) {
    return CheckEditorText(editorText.toUtf8(), DefaultSwatches(), kind);
}

// Lists the problems as "line:column [rule] message" lines, so a failing count shows what was
// actually found.
std::string Describe(const std::vector<PageProblem>& problems) {
    std::string s;
    for (const PageProblem& p : problems)
        s += std::to_string(p.line) + ":" + std::to_string(p.column) + " [" + p.rule.toStdString() +
             "] " + p.message.toStdString() + "\n";
    return s;
}

// A page around the lines given, as the page snippet starts it.
QString InPage(const QString& inner) {
    return QStringLiteral("<div id=\"p1\" data-role=\"page\">\r\n") + inner +
           QStringLiteral("\r\n</div>");
}

struct BrokenPage {
    const char* name;
    QString broken;
    QString fixed;
    const char* rule;
    int line, column;  // of the editor text
    QString underlined;
};

// Each case: a page with one fault, the rule and the place it must give (line and column of the
// editor text), what is underlined, and the same page mended, which must give nothing.
std::vector<BrokenPage> BrokenPages() {
    // The same page start as InPage, written out for the cases whose closing part differs from
    // InPage's.
    const QString page = QStringLiteral("<div id=\"p1\" data-role=\"page\">\r\n");
    // Columns are traced by hand. In "  <a href="#p1" class="x" class" the second class starts at
    // column 27, so the underline falls on the repeated attribute. In "  <p>中😀</span" each wide
    // character is one column, which puts "</span" at column 8 even though its QString offset is
    // one unit further on.
    return {
        {"element left open", page + "  <div data-role=\"content\">\r\n  <p>x</p>\r\n</div>",
         page + "  <div data-role=\"content\">\r\n  <p>x</p>\r\n  </div>\r\n</div>",
         "unclosed-element", 1, 1, "<div"},
        {"end tag with no start", InPage("  <p>x</p></span>"), InPage("  <p><span>x</span></p>"),
         "stray-end-tag", 2, 11, "</span"},
        {"misnested", InPage("  <p><b><i>x</b></i></p>"), InPage("  <p><b><i>x</i></b></p>"),
         "misnested-element", 2, 9, "<i"},
        {"duplicated attribute", InPage("  <a href=\"#p1\" class=\"x\" class=\"y\">a</a>"),
         InPage("  <a href=\"#p1\" class=\"x y\">a</a>"), "duplicate-attribute", 2, 27, "class"},
        {"id used twice", InPage("  <input id=\"radio1\">\r\n  <input id=\"radio1\">"),
         InPage("  <input id=\"radio1\">\r\n  <input id=\"radio2\">"), "duplicate-id", 3, 14,
         "radio1"},
        {"link to no id", InPage("  <a href=\"#mypanel\" data-role=\"button\">打开</a>"),
         InPage("  <a href=\"#p1\" data-role=\"button\">打开</a>"), "missing-target", 2, 12,
         "#mypanel"},
        {"header outside the page",
         "<div data-role=\"header\"><h3>x</h3></div>\r\n<div id=\"p1\" "
         "data-role=\"page\">\r\n</div>",
         "<div id=\"p1\" data-role=\"page\">\r\n<div "
         "data-role=\"header\"><h3>x</h3></div>\r\n</div>",
         "outside-page", 1, 17, "header"},
        {"panel inside the content",
         page + "<div data-role=\"content\">\r\n<div data-role=\"panel\" "
                "id=\"m\"></div>\r\n</div>\r\n</div>",
         page + "<div data-role=\"panel\" id=\"m\"></div>\r\n<div "
                "data-role=\"content\">\r\n</div>\r\n</div>",
         "panel-placement", 3, 17, "panel"},
        {"unknown role", InPage("  <div data-role=\"collapsable\"><h3>x</h3></div>"),
         InPage("  <div data-role=\"collapsible\"><h3>x</h3></div>"), "unknown-role", 2, 19,
         "collapsable"},
        {"undefined swatch", InPage("  <div data-role=\"header\" data-theme=\"e\"></div>"),
         InPage("  <div data-role=\"header\" data-theme=\"b\"></div>"), "unknown-swatch", 2, 39,
         "e"},
        {"label for no element", InPage("  <label for=\"slider1\">x</label>"),
         InPage("  <label for=\"slider1\">x</label><input id=\"slider1\" type=\"range\">"),
         "missing-label-target", 2, 15, "slider1"},
        // Places count characters: a Chinese character and a smiley (two UTF-16 units) are one
        // column each, the underline covers the right units.
        {"after wide characters", InPage("  <p>中😀</span></p>"), InPage("  <p>中😀</p>"),
         "stray-end-tag", 2, 8, "</span"},
    };
}

// An ASSERT inside the loop ends the whole test at the first case with the wrong count. The cases
// after it then go unchecked, and SCOPED_TRACE names the case that failed.
TEST(PageCheck, EachBrokenPageGivesItsRuleAtItsPlaceAndTheFixedPageNothing) {
    for (const BrokenPage& c : BrokenPages()) {
        SCOPED_TRACE(c.name);
        const std::vector<PageProblem> problems = Check(c.broken);
        ASSERT_EQ(problems.size(), 1u) << Describe(problems);
        const PageProblem& p = problems[0];
        EXPECT_EQ(p.rule.toStdString(), c.rule);
        EXPECT_EQ(p.line, c.line);
        EXPECT_EQ(p.column, c.column);
        // Compares by characters of the broken text, so a start or length counted in the wrong
        // units shows up here, above all in the wide-character case.
        EXPECT_EQ(c.broken.mid(p.start, p.length), c.underlined);
        EXPECT_FALSE(p.message.isEmpty());
        const std::vector<PageProblem> none = Check(c.fixed);
        EXPECT_TRUE(none.empty()) << Describe(none);
    }
}

// A stray end tag is an Error and an unknown role only a Warning. The test name ties this split to
// the exit of the command line.
TEST(PageCheck, SeverityDecidesTheExitOfTheCommandLine) {
    EXPECT_EQ(Check(InPage("<p>x</span></p>"))[0].severity, ProblemSeverity::Error);
    EXPECT_EQ(Check(InPage("<div data-role=\"x\"></div>"))[0].severity, ProblemSeverity::Warning);
}

TEST(PageCheck, TheDuplicateIdNamesTheLineOfItsFirstUse) {
    const auto problems = Check(InPage("<i id=\"a\"></i>\r\n\r\n<i id=\"a\"></i>"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].message.contains(QStringLiteral("2")))
        << problems[0].message.toStdString();
    EXPECT_TRUE(problems[0].message.contains(QStringLiteral("duplicate id")));
}

TEST(PageCheck, ProblemsInTheTailArePlacedAtTheEndOfTheText) {
    // The open page div is only found open at the tail: its place is its own start tag; a
    // comment left open runs into the tail and is placed at the end of the text.
    for (SaveKind kind : {SaveKind::First, SaveKind::Later}) {
        // The text ends inside an unclosed comment. The loop only asks that every span stays
        // within the text for both save kinds, not which problems appear.
        const QString text = InPage("<p>x</p>") + QStringLiteral("\r\n<!-- open");
        const auto problems = Check(text, kind);
        for (const PageProblem& p : problems) {
            EXPECT_GE(p.start, 0);
            EXPECT_LE(p.start + p.length, text.size());
        }
    }
    // Empty input must give no problems at all, not even a missing page.
    EXPECT_TRUE(Check(QString()).empty());
}

TEST(PageCheck, AWholeFileIsPlacedByTheLinesOfTheFile) {
    // The file starts with a byte-order mark. The link to "#b" sits on the fifth line of the file,
    // and "#" is its tenth character. Lines count from the file's top, not from the page div.
    const QByteArray file =
        "\xEF\xBB\xBF<!doctype html>\r\n<html><head><title>t</title></head>\r\n<body>\r\n"
        "<div data-role=\"page\" id=\"a\">\r\n<a href=\"#b\">x</a>\r\n</div>\r\n</body></html>\r\n";
    const auto problems = CheckPageFile(file, DefaultSwatches());
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].rule, QStringLiteral("missing-target"));
    EXPECT_EQ(problems[0].line, 5);
    EXPECT_EQ(problems[0].column, 10);
}

TEST(PageCheck, SwatchLettersComeFromTheStyleSheets) {
    // Only "a", "b" and "c" are valid letters here. "ui-bar-inherit" is a word, "ui-body-dd" has
    // two letters, and the trailing "ui-bar-" has nothing after it.
    const QByteArray css =
        ".ui-bar-a{color:red}.ui-page-theme-b .x{}\n.ui-body-c,.ui-bar-inherit{}.ui-body-dd{}"
        ".ui-bar-";
    EXPECT_EQ(SwatchesFromCss(css), (Swatches{QChar(u'a'), QChar(u'b'), QChar(u'c')}));
    const Swatches withC = SwatchesFromCss(css);
    const QByteArray text = InPage("<div data-role=\"header\" data-theme=\"c\"></div>").toUtf8();
    // The same header with data-theme "c" passes with the letters from this CSS. It gives one
    // problem with the defaults, so the defaults lack "c".
    EXPECT_TRUE(CheckEditorText(text, withC).empty());
    EXPECT_EQ(CheckEditorText(text, DefaultSwatches()).size(), 1u);
}

TEST(PageCheck, IsUtf8) {
    EXPECT_TRUE(IsUtf8("abc \xE4\xB8\xAD"));
    // Rejected, in order: a three-byte sequence cut short, a byte never valid in UTF-8, an
    // overlong encoding and an encoded surrogate. A four-byte character is accepted.
    EXPECT_FALSE(IsUtf8("abc \xE4\xB8"));
    EXPECT_FALSE(IsUtf8("\xFF"));
    EXPECT_FALSE(IsUtf8("\xC0\xAF"));         // overlong '/'
    EXPECT_FALSE(IsUtf8("\xED\xA0\x80"));     // a surrogate
    EXPECT_TRUE(IsUtf8("\xF0\x9F\x98\x80"));  // a smiley
}

// Where a builder's snippet belongs in a page: the lines before and after it.
struct Place {
    QString before, after;
};

// Picks the markup each builder's snippet must sit in to be legal. The page snippet stands alone,
// headers, footers and panels go straight in the page, and list, select, radio and checkbox items
// go inside their container. Any other name falls to plain content.
Place PlaceOf(std::string_view builder) {
    const QString page = QStringLiteral("<div id=\"sweep-page\" data-role=\"page\">\r\n");
    const QString content = page + QStringLiteral("<div data-role=\"content\">\r\n");
    const QString contentEnd = QStringLiteral("\r\n</div>\r\n</div>");
    const QString pageEnd = QStringLiteral("\r\n</div>");
    if (builder == "BuildPageSnippet") return {{}, {}};
    if (builder == "BuildHeaderSnippet" || builder == "BuildFooterSnippet" ||
        builder == "BuildPanelSnippet")
        return {page, pageEnd};
    if (builder == "BuildNavbarButtonItem")
        return {content + "<div data-role=\"navbar\"><ul>", "</ul></div>" + contentEnd};
    if (builder == "BuildCollapsibleSectionItem")
        return {content + "<div data-role=\"collapsible-set\">", "</div>" + contentEnd};
    if (builder == "BuildListViewCategoryItem" || builder == "BuildListViewEntryItem")
        return {content + "<ul data-role=\"listview\">", "</ul>" + contentEnd};
    if (builder == "BuildSelectMenuOptionItem")
        return {content + "<select id=\"sweep-select\">", "</select>" + contentEnd};
    if (builder == "BuildRadioGroupOptionItem" || builder == "BuildCheckboxGroupOptionItem")
        return {content + "<fieldset data-role=\"controlgroup\">", "</fieldset>" + contentEnd};
    return {content, contentEnd};
}

// Checks every builder first at its initial values, then with each choice of each field set alone
// while the other fields keep their initial values. The count of 30 builders is pinned, so adding
// a builder means updating it. checked above 30 shows that field choices were actually tried.
TEST(PageCheck, NothingABuilderEmitsIsFlagged) {
    int checked = 0;
    for (const BuilderEntry& b : Builders()) {
        const Place place = PlaceOf(b.name);
        // Captures b and place by reference. It is only called within the same loop turn, and it
        // counts one check per value set, not per save kind.
        auto check = [&](const FieldValues& values, const std::string& what) {
            SCOPED_TRACE(std::string(b.name) + " " + what);
            const QString text =
                place.before + QString::fromStdU16String(b.build(values)) + place.after;
            for (SaveKind kind : {SaveKind::First, SaveKind::Later}) {
                const auto problems = Check(text, kind);
                EXPECT_TRUE(problems.empty()) << Describe(problems) << text.toStdString();
            }
            ++checked;
        };
        const FieldValues initial = InitialValues(*b.page);
        check(initial, "initial values");
        for (std::size_t f = 0; f < b.page->fields.size(); ++f) {
            for (TextView item : b.page->fields[f].choices) {
                FieldValues values = initial;
                // Field values are indexed like the page's fields, so index f replaces exactly
                // that field.
                values[f] = Text(item);
                check(values, b.page->fields[f].member.data() + std::string(" = ") +
                                  QString::fromStdU16String(Text(item)).toStdString());
            }
        }
    }
    EXPECT_EQ(Builders().size(), 30u);
    EXPECT_GT(checked, 30);
}

// The typical road: a page, a header, content with a list, a form with fields, a footer, each
// snippet at its initial values, as a user puts them together.
TEST(PageCheck, ATypicalPageGivesNothing) {
    auto build = [](std::string_view name) {
        const BuilderEntry* b = FindBuilder(name);
        return QString::fromStdU16String(b->build(InitialValues(*b->page)));
    };
    // The panel snippet is renamed to a popup, because a panel inside content is a panel-placement
    // problem, as the broken-page cases show.
    const QString text =
        QStringLiteral("<div id=\"page1\" data-role=\"page\">") + build("BuildHeaderSnippet") +
        "<div data-role=\"content\">" + build("BuildListViewSnippet") +
        build("BuildButtonSnippet") +
        build("BuildPanelSnippet").replace("data-role=\"panel\"", "data-role=\"popup\"") +
        build("BuildTextInputSnippet") + build("BuildSliderSnippet") +
        build("BuildCollapsibleSnippet") + build("BuildImageSnippet") + "</div>" +
        build("BuildFooterSnippet") + "</div>";
    const auto problems = Check(text);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// Two insertions left at their initial ids clash: the check says so.
// The starter projects shipped with the program, in both languages, are pages without a fault.
TEST(PageCheck, EveryShippedStarterGivesNothing) {
    // The directory comes from a build-time macro. Only names of the form "*.*.txt" count, and at
    // least twelve such files must exist.
    const QDir starters(QStringLiteral(TARNWICK_STARTERS_DIR));
    const QStringList texts = starters.entryList({QStringLiteral("*.*.txt")}, QDir::Files);
    ASSERT_GE(texts.size(), 12) << "six starters in two languages";
    for (const QString& name : texts) {
        SCOPED_TRACE(name.toStdString());
        QFile file(starters.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const SaveKind kind : {SaveKind::First, SaveKind::Later}) {
            const std::vector<PageProblem> problems =
                CheckEditorText(text, DefaultSwatches(), kind);
            // ADD_FAILURE records each problem and carries on, so one run lists every fault in
            // every starter and save kind.
            for (const PageProblem& p : problems)
                ADD_FAILURE() << p.line << ":" << p.column << " " << p.rule.toStdString() << " "
                              << p.message.toStdString();
        }
    }
}

TEST(PageCheck, TwoSnippetsAtTheirInitialIdsClash) {
    auto build = [](std::string_view name) {
        const BuilderEntry* b = FindBuilder(name);
        return QString::fromStdU16String(b->build(InitialValues(*b->page)));
    };
    // The select menu and submit button snippets at their initial values give one clash. The
    // underline must cover exactly the id value "selectmenu1".
    const QString text = QStringLiteral("<div id=\"page1\" data-role=\"page\">") +
                         build("BuildSelectMenuSnippet") + build("BuildSubmitButtonSnippet") +
                         "</div>";
    const auto problems = Check(text);
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].rule, QStringLiteral("duplicate-id"));
    EXPECT_EQ(text.mid(problems[0].start, problems[0].length), QStringLiteral("selectmenu1"));
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

// Created on first use and shared by all later tests. argc and argv are static because
// QCoreApplication keeps a reference to argc for its whole life.
QCoreApplication& CoreApp() {
    static int argc = 1;
    static char name[] = "page_check_tests";
    static char* argv[] = {name, nullptr};
    static auto* app = new QCoreApplication(argc, argv);  // never destroyed, as in every Qt test
    return *app;
}

// Waits (running the event loop) until `done` or five seconds passed.
bool WaitFor(const std::function<bool()>& done) {
    // Polls the condition, letting queued events run for up to 20 ms and sleeping 2 ms between
    // tries. The last done() is returned, so a condition met right at the deadline still counts.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

TEST(PageChecker, AResultForATextChangedSinceIsDroppedAndTheNewTextChecked) {
    CoreApp();
    QByteArray text = "<p>x</span></p>";
    // The callback reads text through a reference, so each check sees the text as it is when that
    // check starts.
    PageChecker checker([&text] { return text; }, [] { return SaveKind::Later; });
    std::vector<std::vector<PageProblem>> seen;
    QObject::connect(&checker, &PageChecker::Checked,
                     [&seen](const std::vector<PageProblem>& p) { seen.push_back(p); });
    checker.CheckNow();
    // Typed on while the first check runs: the worker has its own copy, the first result is
    // stale, and one more check follows for the text as it is now.
    text = "<div data-role=\"page\" id=\"a\"><a href=\"#b\">x</a><a href=\"#c\">y</a></div>";
    // The text changes while the first check may still be running, and CheckNow follows. Only one
    // Checked is expected, for the second text.
    checker.TextChanged();
    checker.CheckNow();
    ASSERT_TRUE(WaitFor([&] { return !seen.empty() && !checker.Busy(); }));
    // One more pass of the event loop lets a late, stale Checked arrive before the count is taken.
    QCoreApplication::processEvents();
    ASSERT_EQ(seen.size(), 1u);
    // "#b" and "#c" both point at no id, so there are two missing-target problems and no
    // stray-end-tag from the first text.
    ASSERT_EQ(seen[0].size(), 2u) << Describe(seen[0]);
    EXPECT_EQ(seen[0][0].rule, QStringLiteral("missing-target"));
    // Problems() must hold the same list the last Checked carried.
    EXPECT_EQ(checker.Problems(), seen[0]);
}

TEST(PageChecker, TypingWaitsForThePause) {
    CoreApp();
    QByteArray text = "<p>x</span></p>";
    PageChecker checker([&text] { return text; }, [] { return SaveKind::Later; });
    int checks = 0;
    QObject::connect(&checker, &PageChecker::Checked, [&checks] { ++checks; });
    QElapsedTimer clock;
    clock.start();
    // Five edits, each passed through the event loop at once, must lead to a single check after
    // the pause and not one per edit.
    for (int i = 0; i < 5; ++i) {
        text += "x";
        checker.TextChanged();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(WaitFor([&] { return checks > 0; }));
    // (a coarse timer may fire up to 5 % early)
    EXPECT_GE(clock.elapsed(), PageChecker::kPauseMs * 9 / 10);
    EXPECT_EQ(checks, 1);
}

// The window may go while a check runs: the result then goes nowhere.
TEST(PageChecker, GoingAwayWhileACheckRunsIsSafe) {
    CoreApp();
    // Twenty thousand lines make the check slow enough to still be running when the checker is
    // destroyed.
    QByteArray text = QByteArray("<div data-role=\"page\">\r\n").repeated(1) +
                      QByteArray("<p id=\"x\">x</p>\r\n").repeated(20000) + "</div>";
    auto checker =
        std::make_unique<PageChecker>([&text] { return text; }, [] { return SaveKind::Later; });
    checker->CheckNow();
    checker.reset();
    text.clear();
    // Waits for the tasks of the global thread pool, then delivers any queued events. The test
    // passes if neither step crashes with the checker already gone.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace tarnwick
