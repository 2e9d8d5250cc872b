// The project scheme: which requests reach a file, and, in a real engine, that a page's script
// gets nothing from outside its folder while its framework loads, enhances and moves between
// pages of the folder.
#include "preview/project_scheme.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <atomic>
#include <functional>
#include <thread>

#include "preview/preview_window.h"

namespace tarnwick {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

void CopyFile(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

// outer/secret.txt beside outer/project/ with a page, a second page, the framework, a link that
// leads out and one that stays in.
struct Folders {
    QTemporaryDir dir;
    QString project = dir.filePath(QStringLiteral("project"));
    QString secret = dir.filePath(QStringLiteral("secret.txt"));

    Folders() {
        Write(secret, "SECRET");
        Write(project + "/page2.html", "<div data-role=\"page\" id=\"p2\"><p>two</p></div>");
        Write(project + "/sub/inside.txt", "INSIDE");
        QFile::link(secret, project + "/out-link.txt");
        QFile::link(project + "/sub/inside.txt", project + "/in-link.txt");
        QFile::link(dir.path(), project + "/out-dir");
        symlink("sub/inside.txt", QFile::encodeName(project + "/rel-in.txt").constData());
        symlink("../secret.txt", QFile::encodeName(project + "/rel-out.txt").constData());
        QFile::link(dir.filePath("nowhere"), project + "/dangling.txt");
        mkfifo(QFile::encodeName(project + "/pipe.txt").constData(), 0600);
        QFile::link(project + "/pipe.txt", project + "/pipe-link.txt");
    }
};

QUrl Url(const QString& encodedPath) {
    return QUrl(QStringLiteral("tarnwick-project://project") + encodedPath, QUrl::StrictMode);
}

TEST(ProjectScheme, ServesFilesInsideTheFolderAndRefusesEveryWayOut) {
    Folders f;
    const QString root = f.project;
    struct Row {
        const char* url;
        ProjectFile::Outcome outcome;
    };
    const Row rows[] = {
        {"/page2.html", ProjectFile::Found},
        {"/sub/inside.txt", ProjectFile::Found},
        {"/sub%2Finside.txt", ProjectFile::Found},  // an encoded "/" is still inside
        {"/in-link.txt", ProjectFile::Found},
        {"/missing.html", ProjectFile::NotFound},
        {"/sub", ProjectFile::NotFound},  // a folder is not a file
        {"/..%2Fsecret.txt", ProjectFile::Refused},
        {"/%2e%2e%2fsecret.txt", ProjectFile::Refused},
        {"/%2E%2E/secret.txt", ProjectFile::Refused},
        {"/sub/..%2F..%2Fsecret.txt", ProjectFile::Refused},
        {"/..%5Csecret.txt", ProjectFile::Refused},
        {"/sub/.%2Finside.txt", ProjectFile::Refused},
        {"/%2F"
         "etc/passwd",
         ProjectFile::Refused},  // an absolute path
        {"//etc/passwd", ProjectFile::Refused},
        {"/out-link.txt", ProjectFile::Refused},  // a link that leads out
        {"/out-dir/secret.txt", ProjectFile::Refused},
        {"/a%00.txt", ProjectFile::Refused},
        {"/rel-in.txt", ProjectFile::Found},
        {"/rel-out.txt", ProjectFile::Refused},
        {"/dangling.txt", ProjectFile::Refused},  // it could name anything once made
        {"/pipe.txt", ProjectFile::NotFound},     // a FIFO is never opened: it would block
        {"/pipe-link.txt", ProjectFile::NotFound},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        const ProjectFile file = OpenProjectFile(root, Url(QString::fromLatin1(row.url)));
        EXPECT_EQ(file.outcome, row.outcome);
        if (row.outcome == ProjectFile::Found) {
            EXPECT_TRUE(file.path.startsWith(QFileInfo(root).canonicalFilePath() + "/"));
        }
    }
    // The absolute path of the secret itself, spelled into the address.
    const QString absolute = QString::fromLatin1(QUrl::toPercentEncoding(f.secret, "/"));
    EXPECT_EQ(OpenProjectFile(root, Url(absolute)).outcome, ProjectFile::NotFound)
        << "joined under the root, it names nothing";
    EXPECT_EQ(OpenProjectFile(root, QUrl::fromLocalFile(f.secret)).outcome, ProjectFile::Refused);
    EXPECT_EQ(OpenProjectFile(root, QUrl("tarnwick-project://other/page2.html")).outcome,
              ProjectFile::Refused);
    EXPECT_EQ(OpenProjectFile(QString(), Url("/page2.html")).outcome, ProjectFile::Refused);
}

QVariant Eval(QWebEnginePage& page, const QString& script) {
    QVariant result;
    bool done = false;
    QEventLoop loop;
    page.runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!done) loop.exec();
    return result;
}

bool WaitFor(QWebEnginePage& page, const QString& condition, int ms = 20000) {
    for (int waited = 0; waited < ms; waited += 50) {
        if (Eval(page, condition).toBool()) return true;
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return false;
}

// Each attempt ends as "ok:<text>" or "failed".
const char kAttempts[] = R"JS(
window.attempts = {};
function tryGet(name, url) {
  $.ajax({ url: url, dataType: 'text', cache: true })
    .done(function (text) { attempts[name] = 'ok:' + text; })
    .fail(function () { attempts[name] = 'failed'; });
}
function tryFetch(name, url) {
  fetch(url).then(function (r) { return r.ok ? r.text() : Promise.reject(); })
    .then(function (text) { attempts[name] = 'ok:' + text; },
          function () { attempts[name] = 'failed'; });
}
tryGet('inside', 'sub/inside.txt');
tryGet('dotdot', '../secret.txt');
tryGet('encodedDots', '%2e%2e/secret.txt');
tryGet('encodedSlash', '..%2Fsecret.txt');
tryGet('backslash', '..\\secret.txt');
tryGet('outLink', 'out-link.txt');
tryGet('outDir', 'out-dir/secret.txt');
tryGet('absolute', '/%2F' + SECRET_PATH.substring(1));
tryGet('fileXhr', 'file://' + SECRET_PATH);
tryFetch('fileFetch', 'file://' + SECRET_PATH);
)JS";

TEST(ProjectScheme, APageGetsNothingFromOutsideItsFolderAndItsFrameworkStillWorks) {
    Folders f;
    const QDir tools(QStringLiteral(TARNWICK_TOOLS_HTML_DIR));
    CopyFile(tools.filePath("js/jquery.js"), f.project + "/html/js/jquery.js");
    CopyFile(tools.filePath("js/mobile.js"), f.project + "/html/js/mobile.js");
    CopyFile(tools.filePath("css/mobile.css"), f.project + "/html/css/mobile.css");
    Write(f.project + "/index.html",
          "\xEF\xBB\xBF<!doctype html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
          "<link href=\"html/css/mobile.css\" rel=\"stylesheet\" />\r\n"
          "<script type=\"text/javascript\" src=\"html/js/jquery.js\"></script>\r\n"
          "<script type=\"text/javascript\" src=\"html/js/mobile.js\"></script>\r\n"
          "</head>\r\n<body>\r\n<div data-role=\"page\" id=\"p1\">\r\n"
          "<a href=\"#\" data-role=\"button\">按钮</a>\r\n</div></body>\r\n</html>\r\n");

    QWebEngineProfile profile;
    QWebEnginePage page(&profile);
    ProjectSchemeHandler handler;
    handler.SetRoot(f.project);
    ConfinePage(page, handler);
    page.load(ProjectUrl("index.html"));
    ASSERT_TRUE(
        WaitFor(page, "!!(window.jQuery && jQuery.mobile && $('#p1.ui-page-active').length)"))
        << "the framework did not enhance the page";
    EXPECT_EQ(Eval(page, "$('#p1 a').is('.ui-btn.ui-shadow')").toBool(), true);
    EXPECT_EQ(Eval(page, "$('#p1').css('background-color')").toString().toStdString(),
              "rgb(249, 249, 249)");

    Eval(
        page,
        QStringLiteral("var SECRET_PATH = %1;")
                .arg(QString::fromUtf8(
                         QJsonDocument(QJsonObject{{"p", f.secret}}).toJson(QJsonDocument::Compact))
                         .section(':', 1)
                         .chopped(1)) +
            QString::fromLatin1(kAttempts));
    ASSERT_TRUE(WaitFor(page, "Object.keys(attempts).length === 10"))
        << Eval(page, "JSON.stringify(attempts)").toString().toStdString();
    const QJsonObject attempts =
        QJsonDocument::fromJson(Eval(page, "JSON.stringify(attempts)").toString().toUtf8())
            .object();
    EXPECT_EQ(attempts["inside"].toString().toStdString(), "ok:INSIDE");
    for (const QString& name : attempts.keys()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(attempts[name].toString().contains("SECRET"));
        if (name != "inside") {
            EXPECT_EQ(attempts[name].toString().toStdString(), "failed");
        }
    }

    // The framework's ajax navigation to another page of the folder.
    Eval(page, "$(':mobile-pagecontainer').pagecontainer('change', 'page2.html')");
    EXPECT_TRUE(WaitFor(page, "$('#p2.ui-page-active').length === 1"))
        << "ajax navigation inside the folder failed";
}

// While alive, a thread swaps project/swap.txt, by renames as another process would, between a
// plain file ("PLAIN"), a link to the outside secret (absolute and relative), an inside link to
// a FIFO and the FIFO itself. The FIFO also has a name outside the folder, through which the
// thread opens it for writing whenever it can: that succeeds only while someone has it open for
// reading, which would block that someone (the scheme's handler, on the interface thread) for
// good. The thread counts those readers and releases them.
class Swapper {
  public:
    explicit Swapper(const Folders& f)
        : target_(QFile::encodeName(f.project + "/swap.txt")),
          next_(QFile::encodeName(f.project + "/swap.next")),
          plain_(QFile::encodeName(f.dir.filePath("plain.txt"))),
          fifo_(QFile::encodeName(f.dir.filePath("fifo"))),
          secret_(QFile::encodeName(f.secret)) {
        Write(f.dir.filePath("plain.txt"), "PLAIN");
        EXPECT_EQ(mkfifo(fifo_.constData(), 0600), 0);
        Place(0);
        thread_ = std::thread([this] {
            for (unsigned i = 0; !stop_; ++i) {
                Place(i % 8);
                ReleaseReaders();
            }
        });
    }
    ~Swapper() {
        stop_ = true;
        thread_.join();
        ReleaseReaders();
    }
    int BlockedReaders() const { return readers_; }

  private:
    // Puts one of the kinds at swap.txt in one rename: even steps the plain file, odd ones the
    // others in turn.
    void Place(unsigned step) {
        ::unlink(next_.constData());
        switch (step % 2 == 0 ? 0 : step / 2 % 4) {
            case 0:
                ::link(plain_.constData(), next_.constData());
                break;
            case 1:
                ::symlink(secret_.constData(), next_.constData());
                break;
            case 2:
                ::symlink("../secret.txt", next_.constData());
                break;
            case 3:
                ::link(fifo_.constData(), next_.constData());
                break;
        }
        ::rename(next_.constData(), target_.constData());
    }
    void ReleaseReaders() {
        const int fd = ::open(fifo_.constData(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) return;  // ENXIO: no reader
        ++readers_;
        ::close(fd);  // the reader sees the end of the file and goes on
    }

    QByteArray target_, next_, plain_, fifo_, secret_;
    std::atomic<bool> stop_{false};
    std::atomic<int> readers_{0};
    std::thread thread_;
};

// How many descriptors of this process hold something under `folder`.
int OpenBelow(const QString& folder) {
    int n = 0;
    for (const QFileInfo& fd :
         QDir(QStringLiteral("/proc/self/fd"))
             .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget().startsWith(folder + u'/')) ++n;
    return n;
}

TEST(ProjectScheme, WhatIsOpenedIsWhatWasJudgedWhileAnotherProcessSwapsTheFile) {
    Folders f;
    {
        Swapper swapper(f);
        int found = 0;
        for (int i = 0; i < 3000; ++i) {
            const ProjectFile file = OpenProjectFile(f.project, Url("/swap.txt"));
            if (file.outcome != ProjectFile::Found) continue;
            ++found;
            const QByteArray bytes = file.file->readAll();
            ASSERT_EQ(bytes, "PLAIN") << "request " << i;
        }
        EXPECT_GT(found, 0) << "the plain file was never caught in place";
        EXPECT_EQ(swapper.BlockedReaders(), 0) << "a FIFO was opened for reading";
    }
    EXPECT_EQ(OpenBelow(QFileInfo(f.dir.path()).canonicalFilePath()), 0) << "descriptors left open";
}

TEST(ProjectScheme, APageRequestingASwappedFileGetsOnlyTheFileInside) {
    Folders f;
    QWebEngineProfile profile;
    QWebEnginePage page(&profile);
    ProjectSchemeHandler handler;
    handler.SetRoot(f.project);
    ConfinePage(page, handler);
    page.load(ProjectUrl("page2.html"));
    ASSERT_TRUE(WaitFor(page, "document.getElementById('p2') !== null"));

    Swapper swapper(f);
    // One request after another, as the page's script of the report did (XHR: the engine's
    // fetch() does not serve this scheme).
    Eval(page, R"JS(
window.swapped = {asked: 0, plain: 0, leaked: 0};
(function ask(i) {
  if (i === 200) return;
  const r = new XMLHttpRequest();
  r.open('GET', 'swap.txt?' + i);
  r.onloadend = function () {
    const text = r.status === 200 ? r.responseText : '';
    if (text === 'PLAIN') swapped.plain++;
    if (text.indexOf('SECRET') >= 0) swapped.leaked++;
    swapped.asked++;
    ask(i + 1);
  };
  r.send();
})(0);
)JS");
    EXPECT_TRUE(WaitFor(page, "swapped.asked === 200", 30000))
        << Eval(page, "JSON.stringify(swapped)").toString().toStdString();
    EXPECT_EQ(Eval(page, "swapped.leaked").toInt(), 0) << "the outside file reached the page";
    EXPECT_GT(Eval(page, "swapped.plain").toInt(), 0);
    EXPECT_EQ(swapper.BlockedReaders(), 0) << "the handler blocked on a FIFO";
}

// A page link made on purpose: index.html in the project stands for a page kept elsewhere. The
// save writes through it; the preview shows that one file and still nothing else outside.
TEST(ProjectScheme, ThePageLinkLeadsToItsOwnFileAndNowhereElse) {
    Folders f;
    const QString elsewhere = f.dir.filePath("kept/page.html");
    Write(elsewhere, "<p id=\"kept\">KEPT</p>");
    ASSERT_TRUE(QFile::link(elsewhere, f.project + "/index.html"));
    QDir().mkpath(f.project + "/sub");
    ASSERT_TRUE(QFile::link(elsewhere, f.project + "/sub/index.html"));
    ASSERT_TRUE(QFile::link(f.project + "/pipe.txt", f.project + "/pipe-page.html"));
    const QString name = QStringLiteral("index.html");
    struct Row {
        const char* url;
        const char* pageLink;
        ProjectFile::Outcome outcome;
    };
    const Row rows[] = {
        {"/index.html", "index.html", ProjectFile::Found},
        {"/index.html", "", ProjectFile::Refused},  // without the page link: outside
        {"/sub/index.html", "index.html", ProjectFile::Refused},
        {"/out-link.txt", "index.html", ProjectFile::Refused},
        {"/pipe-page.html", "pipe-page.html", ProjectFile::NotFound},
        {"/missing.html", "missing.html", ProjectFile::NotFound},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.url) + " as " + row.pageLink);
        const ProjectFile file = OpenProjectFile(f.project, Url(QString::fromLatin1(row.url)),
                                                 QString::fromLatin1(row.pageLink));
        EXPECT_EQ(file.outcome, row.outcome);
        if (file.outcome == ProjectFile::Found) {
            EXPECT_EQ(file.file->readAll(), "<p id=\"kept\">KEPT</p>");
        }
    }
}

TEST(ProjectScheme, ThePreviewWindowShowsThePageItsLinkNamesAndFollowsSavesThroughIt) {
    Folders f;
    const QString elsewhere = f.dir.filePath("kept/page.html");
    Write(elsewhere, "<title>kept</title><p id=\"kept\">KEPT</p>");
    ASSERT_TRUE(QFile::link(elsewhere, f.project + "/index.html"));
    PreviewWindow window(f.project + "/index.html");
    ASSERT_TRUE(WaitFor(*window.page(), "document.getElementById('kept') !== null"))
        << "the page the link names was not shown";

    // A script of that page still gets nothing else from outside.
    Eval(*window.page(),
         "window.attempts = {};"
         "fetch('out-link.txt').then(r => r.ok ? r.text() : 'failed', () => 'failed')"
         ".then(t => attempts.outLink = t);");
    ASSERT_TRUE(WaitFor(*window.page(), "attempts.outLink !== undefined"));
    EXPECT_EQ(Eval(*window.page(), "attempts.outLink").toString().toStdString(), "failed");

    // A save through the link renames a new file in beside the target.
    bool reloaded = false;
    QObject::connect(&window, &PreviewWindow::PageReloaded, [&] { reloaded = true; });
    Write(elsewhere + ".new", "<title>kept</title><p id=\"again\">AGAIN</p>");
    ASSERT_TRUE(QFile::rename(elsewhere, elsewhere + ".old"));
    ASSERT_TRUE(QFile::rename(elsewhere + ".new", elsewhere));
    EXPECT_TRUE(WaitFor(*window.page(), "document.getElementById('again') !== null"))
        << "the window did not follow a save through the link";
    EXPECT_TRUE(reloaded);
}

}  // namespace
}  // namespace tarnwick
