// Saved pages in a real browser engine: every starter shipped (at the end), and, for every widget
// kind, the snippet of its insert button at
// the page's initial values goes into a page (as a user would insert it), the project is saved,
// and index.html is loaded in Qt WebEngine. The framework must load without a script error and
// enhance the widget. One engine loads the 23 pages one after another.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <algorithm>
#include <memory>

#include "editor/code_editor.h"
#include "editor/insert_snippet.h"
#include "platform/real_file_ops.h"
#include "platform/starters.h"
#include "project/project.h"
#include "snippets/registry.h"
#include "tests/fakes/fake_platform.h"
#include "tests/support/qt_test_app.h"

namespace tarnwick {
namespace {

// Where the widget's snippet goes in the page the page builder makes.
enum class Place {
    Alone,      // the page itself
    PageStart,  // right after the page's start tag (header, panel)
    Content,    // inside the content block
    PageEnd,    // after the content block (footer)
};

struct KindCheck {
    WidgetKind kind;
    const char* name;  // the test's name: SavedPagesInBrowser/Kind.IsEnhanced/<name>
    Place place;
    const char* check;  // JavaScript, true when the widget is as the framework leaves it
};

// Kinds the framework has no widget for (grid, image, audio, video, link, form) are checked for
// being inside the enhanced page and styled by the framework's style sheet.
const KindCheck kChecks[] = {
    {WidgetKind::Page, "Page", Place::Alone, "$('#page1').is('.ui-page.ui-page-active')"},
    {WidgetKind::Header, "Header", Place::PageStart,
     "$('.ui-page > .ui-header > h3.ui-title').length === 1"},
    {WidgetKind::Footer, "Footer", Place::PageEnd,
     "$('.ui-page > .ui-footer > h3.ui-title').length === 1"},
    {WidgetKind::Navbar, "Navbar", Place::Content, "$('.ui-navbar li a.ui-btn').length === 1"},
    {WidgetKind::Grid, "Grid", Place::Content,
     "$('.ui-grid-a > .ui-block-a').css('float') === 'left' && "
     "$('.ui-grid-a > .ui-block-b').css('float') === 'left'"},
    {WidgetKind::Panel, "Panel", Place::PageStart,
     "$('#mypanel').is('.ui-panel.ui-panel-position-left.ui-panel-display-reveal') && "
     "$('a[href=\"#mypanel\"].ui-btn').length === 2"},
    {WidgetKind::Collapsible, "Collapsible", Place::Content,
     "$('.ui-collapsible-set > .ui-collapsible > .ui-collapsible-heading').length === 1"},
    {WidgetKind::Image, "Image", Place::Content, "$('.ui-page-active img').length === 1"},
    {WidgetKind::Audio, "Audio", Place::Content, "$('.ui-page-active audio').length === 1"},
    {WidgetKind::Video, "Video", Place::Content, "$('.ui-page-active video').length === 1"},
    {WidgetKind::Button, "Button", Place::Content,
     "$('a[data-role=button]').is('.ui-btn.ui-shadow')"},
    {WidgetKind::Link, "Link", Place::Content,
     "$('.ui-page-active a').length === 1 && "
     "$('.ui-page-active a').css('color') === 'rgb(51, 136, 204)'"},
    {WidgetKind::ListView, "ListView", Place::Content,
     "$('ul.ui-listview.ui-listview-inset > li.ui-li-divider').length === 1 && "
     "$('ul.ui-listview > li > a.ui-btn').length === 1"},
    {WidgetKind::Form, "Form", Place::Content, "$('.ui-page-active form').length === 1"},
    {WidgetKind::TextInput, "TextInput", Place::Content,
     "$('#textinput1').parent().is('.ui-input-text') && "
     "$('#textinput1').closest('.ui-field-contain').length === 1"},
    {WidgetKind::SearchInput, "SearchInput", Place::Content,
     "$('#searchinput1').parent().is('.ui-input-search')"},
    {WidgetKind::TextArea, "TextArea", Place::Content, "$('#textarea1').is('.ui-input-text')"},
    {WidgetKind::ToggleSwitch, "ToggleSwitch", Place::Content,
     "$('#toggleswitch1').next().is('.ui-slider-switch') || "
     "$('#toggleswitch1').closest('.ui-flipswitch').length === 1"},
    {WidgetKind::Slider, "Slider", Place::Content,
     "$('#slider1').is('.ui-slider-input') && $('.ui-slider-track a.ui-slider-handle').length === "
     "1"},
    {WidgetKind::SelectMenu, "SelectMenu", Place::Content,
     "$('#selectmenu1').closest('.ui-select').length === 1 && "
     "$('#selectmenu1').parent().is('.ui-btn')"},
    {WidgetKind::RadioGroup, "RadioGroup", Place::Content,
     "$('fieldset.ui-controlgroup .ui-radio > label.ui-btn').length === 1"},
    {WidgetKind::CheckboxGroup, "CheckboxGroup", Place::Content,
     "$('fieldset.ui-controlgroup .ui-checkbox > label.ui-btn').length === 1"},
    {WidgetKind::SubmitButton, "SubmitButton", Place::Content,
     "$('input[type=submit]').parent().is('.ui-btn.ui-input-btn')"},
};

class RecordingPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;
    QStringList errors;

  protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override {
        if (level == ErrorMessageLevel)
            errors << QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message);
    }
};

bool Load(QWebEnginePage& page, const QUrl& url) {
    QEventLoop loop;
    bool ok = false;
    const auto done =
        QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool result) {
            ok = result;
            loop.quit();
        });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    page.load(url);
    loop.exec();
    QObject::disconnect(done);
    return ok;
}

QVariant Eval(QWebEnginePage& page, const QString& script) {
    struct State {
        QVariant result;
        bool done = false;
        QEventLoop loop;
    };
    auto state = std::make_shared<State>();
    page.runJavaScript(script, [state](const QVariant& v) {
        state->result = v;
        state->done = true;
        state->loop.quit();
    });
    QTimer::singleShot(10000, &state->loop, &QEventLoop::quit);
    if (!state->done) state->loop.exec();
    return state->result;
}

// The index just after the line holding `marker`, before its line break; -1 when absent.
int EndOfLineWith(const QString& text, const QString& marker) {
    const int at = text.indexOf(marker);
    if (at < 0) return -1;
    const int end = text.indexOf(QStringLiteral("\r\n"), at);
    return end < 0 ? text.size() : end;
}

QString Q(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

Snippet InsertButtonSnippet(WidgetKind kind) {
    for (const PageTable* page : Pages())
        if (page->kind == kind)
            return FindBuilder(page->buttons.front().builder)->build(InitialValues(*page));
    return {};
}

TEST(SavedPagesInBrowser, EveryWidgetKindHasACheck) {
    EXPECT_EQ(Pages().size(), std::size(kChecks)) << "a widget kind without a browser check";
}

// One engine for all kinds, started once: each kind is a test of its own, to be run alone with
// --gtest_filter='*/ListView'.
// One engine and one folder for all the rows of a suite: pages are saved one after another and
// shown in the same page object. TARNWICK_KEEP_PAGES keeps the folder for a look afterwards.
template <class Row>
class EngineSuite : public testing::TestWithParam<Row> {
  protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        if (qEnvironmentVariableIsSet("TARNWICK_KEEP_PAGES")) {
            dir_->setAutoRemove(false);
            std::printf("saved pages kept in %s\n", qPrintable(dir_->path()));
        }
        profile_ = new QWebEngineProfile;  // off the record: nothing is cached between pages
        page_ = new RecordingPage(profile_);
    }
    static void TearDownTestSuite() {
        delete page_;
        delete profile_;
        delete dir_;
    }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline QWebEngineProfile* profile_ = nullptr;
    static inline RecordingPage* page_ = nullptr;
};

class Kind : public EngineSuite<KindCheck> {};

TEST_P(Kind, IsEnhanced) {
    const KindCheck& row = GetParam();
    RealFileOps files;
    FakePlatform fakes;
    const Platform platform = fakes.Get(&files);
    RecordingPage& page = *page_;
    const Snippet pageSnippet = InsertButtonSnippet(WidgetKind::Page);

    const Snippet snippet = InsertButtonSnippet(row.kind);
    ASSERT_FALSE(snippet.empty()) << "no page for kind " << int(row.kind);
    const QString folder = dir_->filePath(QString::fromLatin1(row.name));
    SCOPED_TRACE(folder.toStdString() + ": " + row.check);

    // Insert as a user would: the page first, then the widget at the caret.
    CodeEditor editor;
    InsertSnippet(editor, Q(row.place == Place::Alone ? snippet : pageSnippet));
    if (row.place != Place::Alone) {
        const QString text = editor.Text();
        int caret = -1;
        if (row.place == Place::PageStart)
            caret = EndOfLineWith(text, QStringLiteral("data-role=\"page\""));
        else if (row.place == Place::Content)
            caret = EndOfLineWith(text, QStringLiteral("data-role=\"content\""));
        else
            caret = text.lastIndexOf(QStringLiteral("\r\n"));  // before the page's end tag
        ASSERT_GE(caret, 0);
        editor.SetSelStart(caret);
        editor.SetSelLength(0);
        InsertSnippet(editor, Q(snippet));
    }

    ASSERT_TRUE(QDir().mkpath(folder));
    fakes.folderPicker.answer = folder;
    SaveState fields;
    Project(editor, fields, platform, TARNWICK_TOOLS_HTML_DIR).Save();
    ASSERT_EQ(fields.PagePath(), folder + "/index.html");

    page.errors.clear();
    ASSERT_TRUE(Load(page, QUrl::fromLocalFile(fields.PagePath())));
    // The framework enhances on document ready; wait until it has made a page active.
    QVariant ready;
    for (int i = 0; i < 100 && !ready.toBool(); ++i) {
        ready = Eval(page, "!!(window.jQuery && jQuery.mobile && $('.ui-page-active').length)");
        if (!ready.toBool()) {
            QEventLoop pause;
            QTimer::singleShot(50, &pause, &QEventLoop::quit);
            pause.exec();
        }
    }
    const QJsonObject state =
        QJsonDocument::fromJson(
            Eval(page, QStringLiteral(
                           "JSON.stringify({"
                           " jquery: window.jQuery ? jQuery.fn.jquery : null,"
                           " mobile: window.jQuery && jQuery.mobile ? jQuery.mobile.version : null,"
                           " activePages: window.jQuery ? $('.ui-page-active').length : 0,"
                           " background: window.jQuery ? "
                           "$('.ui-page-active').css('background-color') : null,"
                           " widget: (function() { try { return !!(%1); } catch (e) { return "
                           "String(e); } })()"
                           "})")
                           .arg(row.check))
                .toString()
                .toUtf8())
            .object();
    const QByteArray json = QJsonDocument(state).toJson(QJsonDocument::Compact);
    std::printf("%-14s %s\n", row.name, json.constData());
    EXPECT_EQ(state["jquery"].toString(), "1.11.3");
    EXPECT_EQ(state["mobile"].toString(), "1.4.5");
    EXPECT_EQ(state["activePages"].toInt(), 1);
    EXPECT_EQ(state["background"].toString(), "rgb(249, 249, 249)") << "mobile.css not applied";
    EXPECT_TRUE(state["widget"] == QJsonValue(true)) << "not enhanced: " << json.constData();
    EXPECT_EQ(page.errors, QStringList()) << "script errors";
}

INSTANTIATE_TEST_SUITE_P(SavedPagesInBrowser, Kind, testing::ValuesIn(kChecks),
                         [](const testing::TestParamInfo<KindCheck>& info) {
                             return std::string(info.param.name);
                         });

// The shipped starters: each, saved as a project, loads without a script error, its first page is
// enhanced as the starter means it to be, every in-page link and form leads to an element that
// exists, and every page of it can be shown. A starter without a row here fails.
struct StarterCheck {
    const char* id;
    const char* check;  // JavaScript over the first page, true when enhanced
};
const StarterCheck kStarterChecks[] = {
    {"list",
     "$('#home .ui-header h3.ui-title').length === 1 && "
     "$('#home ul.ui-listview > li > a.ui-btn').length === 3 && "
     "$('#home ul.ui-listview > li.ui-li-divider').length === 2"},
    {"signin",
     "$('#user').parent().is('.ui-input-text') && $('#password').parent().is('.ui-input-text') && "
     "($('#remember').next().is('.ui-slider-switch') || "
     "$('#remember').closest('.ui-flipswitch').length === 1) && "
     "$('input[type=submit]').parent().is('.ui-btn.ui-input-btn')"},
    {"tabs",
     "$('#news .ui-header .ui-navbar li a.ui-btn').length === 3 && "
     "$('#news .ui-navbar a.ui-btn-active').attr('href') === '#news'"},
    {"panel",
     "$('#menu').is('.ui-panel') && $('#menu ul.ui-listview > li > a.ui-btn').length === 3 && "
     "$('a[href=\"#menu\"].ui-btn').length === 2"},
    {"popup",
     "$('#tip').is('.ui-popup') && $('#tip').parent().is('.ui-popup-container') && "
     "$('a[href=\"#tip\"][data-rel=popup]').is('.ui-btn')"},
    {"settings",
     "$('#volume').is('.ui-slider-input') && $('#language').closest('.ui-select').length === 1 && "
     "$('#settings .ui-radio').length === 2 && $('#settings .ui-checkbox').length === 3"},
};

struct StarterRow {
    const StarterCheck* check;
    const char* language;
};

std::vector<StarterRow> StarterRows() {
    std::vector<StarterRow> rows;
    for (const char* language : {"zh", "en"})
        for (const StarterCheck& check : kStarterChecks) rows.push_back({&check, language});
    return rows;
}

// The in-page links and form targets of `text` ("#id") that name no element of it.
QStringList LinksToNothing(const QString& text) {
    static const QRegularExpression target(QStringLiteral("(?:href|action)=\"#([^\"]*)\""));
    static const QRegularExpression id(QStringLiteral("\\sid=\"([^\"]+)\""));
    QSet<QString> ids;
    for (const QRegularExpressionMatch& m : id.globalMatch(text)) ids.insert(m.captured(1));
    QStringList broken;
    for (const QRegularExpressionMatch& m : target.globalMatch(text))
        if (!ids.contains(m.captured(1))) broken << m.captured(0);
    return broken;
}

// Polls `script` until it is true or about two seconds have passed.
bool WaitFor(QWebEnginePage& page, const QString& script) {
    for (int i = 0; i < 40; ++i) {
        if (Eval(page, script).toBool()) return true;
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return false;
}

TEST(SavedPagesInBrowser, EveryShippedStarterHasACheck) {
    for (const QString& language : {QStringLiteral("zh"), QStringLiteral("en")}) {
        const QList<Starter> starters = LoadStarters(TARNWICK_STARTERS_DIR, language);
        EXPECT_GE(starters.size(), 6) << language.toStdString();
        QStringList shipped, checked;
        for (const Starter& s : starters) shipped << s.id;
        for (const StarterCheck& c : kStarterChecks) checked << QString::fromLatin1(c.id);
        EXPECT_EQ(shipped, checked) << "a starter without a browser check, or a check of none";
    }
}

class StarterPage : public EngineSuite<StarterRow> {};

TEST_P(StarterPage, IsEnhancedAndItsLinksResolve) {
    const StarterRow& row = GetParam();
    const QList<Starter> starters =
        LoadStarters(TARNWICK_STARTERS_DIR, QString::fromLatin1(row.language));
    const auto starter = std::find_if(starters.begin(), starters.end(), [&](const Starter& s) {
        return s.id == QLatin1String(row.check->id);
    });
    ASSERT_NE(starter, starters.end()) << "not shipped";
    RealFileOps files;
    FakePlatform fakes;
    const Platform platform = fakes.Get(&files);
    RecordingPage& page = *page_;

    CodeEditor editor;
    editor.SetSelText(starter->Text());
    EXPECT_EQ(LinksToNothing(editor.Text()), QStringList());
    const QString folder = dir_->filePath(starter->id + "." + row.language);
    ASSERT_TRUE(QDir().mkpath(folder));
    fakes.folderPicker.answer = folder;
    SaveState fields;
    Project(editor, fields, platform, TARNWICK_TOOLS_HTML_DIR).Save();
    ASSERT_EQ(fields.PagePath(), folder + "/index.html");

    page.errors.clear();
    ASSERT_TRUE(Load(page, QUrl::fromLocalFile(fields.PagePath())));
    ASSERT_TRUE(
        WaitFor(page, "!!(window.jQuery && jQuery.mobile && $('.ui-page-active').length === 1)"));
    EXPECT_TRUE(Eval(page, QStringLiteral("(function() { try { return !!(%1); } "
                                          "catch (e) { return String(e); } })()")
                               .arg(row.check->check)) == QVariant(true))
        << row.check->check;
    const QStringList pages =
        Eval(page, "$('[data-role=page]').map(function() { return this.id; }).get()")
            .toStringList();
    EXPECT_FALSE(pages.isEmpty());
    for (const QString& id : pages) {
        Eval(page, QStringLiteral("$(':mobile-pagecontainer').pagecontainer('change', '#%1', "
                                  "{transition: 'none'})")
                       .arg(id));
        EXPECT_TRUE(WaitFor(page, QStringLiteral("$('.ui-page-active').attr('id') === '%1' && "
                                                 "$('#%1').is('.ui-page')")
                                      .arg(id)))
            << "page " << id.toStdString() << " not shown";
    }
    EXPECT_EQ(page.errors, QStringList()) << "script errors";
}

INSTANTIATE_TEST_SUITE_P(SavedPagesInBrowser, StarterPage, testing::ValuesIn(StarterRows()),
                         [](const testing::TestParamInfo<StarterRow>& info) {
                             return std::string(info.param.check->id) + "_" + info.param.language;
                         });

}  // namespace
}  // namespace tarnwick
