// The project scheme: which requests reach a file, and, in a real engine, that a page's script
// gets nothing from outside its folder while its framework loads, enhances and moves between
// pages of the folder.
#include "preview/project_scheme.h"

#include <gtest/gtest.h>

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
#include <functional>

#include "preview/webengine_env.h"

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
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        const ProjectFile file = ResolveProjectFile(root, Url(QString::fromLatin1(row.url)));
        EXPECT_EQ(file.outcome, row.outcome);
        if (row.outcome == ProjectFile::Found) {
            EXPECT_TRUE(file.path.startsWith(QFileInfo(root).canonicalFilePath() + "/"));
        }
    }
    // The absolute path of the secret itself, spelled into the address.
    const QString absolute = QString::fromLatin1(QUrl::toPercentEncoding(f.secret, "/"));
    EXPECT_EQ(ResolveProjectFile(root, Url(absolute)).outcome, ProjectFile::NotFound)
        << "joined under the root, it names nothing";
    EXPECT_EQ(ResolveProjectFile(root, QUrl::fromLocalFile(f.secret)).outcome,
              ProjectFile::Refused);
    EXPECT_EQ(ResolveProjectFile(root, QUrl("tarnwick-project://other/page2.html")).outcome,
              ProjectFile::Refused);
    EXPECT_EQ(ResolveProjectFile(QString(), Url("/page2.html")).outcome, ProjectFile::Refused);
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

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tarnwick::PrepareWebEngineEnvironment();
    tarnwick::RegisterProjectScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
