/*
 * Tests the check command by writing HTML files into a temporary directory, running RunCheckCli on
 * them with captured streams, and comparing what it prints and the status it returns. Write puts a
 * file in place, and Run clears both streams and then makes one call, so each assertion sees only
 * the latest run. The cases cover the file:line:column: severity: message [rule] line format,
 * which findings change the exit status, files that cannot be read or are not UTF-8, and swatch
 * names taken from a stylesheet next to the page.
 */
#include "cli/check_cli.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sstream>

namespace tarnwick {
namespace {

class CheckCli : public ::testing::Test {
  protected:
    // Creates any missing parent folders, so names such as "proj/html/css/mobile.css" work. It
    // returns the full path because the report starts each line with the path as given, and the
    // tests build their expected prefixes from it.
    std::string Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path.toStdString();
    }
    int Run(const std::vector<std::string>& args) {
        // Without this reset, output from an earlier Run in the same test would still be in the
        // streams for later assertions.
        out_.str({});
        err_.str({});
        return RunCheckCli(args, out_, err_, dir_.filePath(QStringLiteral("no-such-css")));
    }

    QTemporaryDir dir_;
    std::ostringstream out_, err_;
};

const QByteArray kClean =
    "\xEF\xBB\xBF<!doctype html>\r\n<html><head><title>t</title></head>\r\n<body>\r\n"
    "<div data-role=\"page\" id=\"a\">\r\n<a href=\"#a\">x</a>\r\n</div>\r\n</body></html>\r\n";

TEST_F(CheckCli, PrintsEachProblemAsFileLineColumnSeverityMessageRule) {
    const std::string path = Write(QStringLiteral("p/index.html"),
                                   "<!doctype html><html><head><title>t</title></head><body>\n"
                                   "<div data-role=\"page\" id=\"a\">\n"
                                   "  <div data-role=\"header\" data-theme=\"c\"></div></span>\n"
                                   "</div></body></html>\n");
    // One error is enough to make the run return kCheckErrors.
    EXPECT_EQ(Run({path}), kCheckErrors);
    // No translator installed: the messages' own texts, Chinese with the English keyword.
    EXPECT_EQ(out_.str(), path +
                              ":3:39: warning: 色板 “c” 在项目的样式表中没有定义（unknown swatch） "
                              "[unknown-swatch]\n" +
                              path +
                              ":3:48: error: 结束标签 </span> 没有对应的开始标签（stray end "
                              "tag） [stray-end-tag]\n");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(CheckCli, ExitStatusSaysWhatWasFound) {
    const std::string clean = Write(QStringLiteral("clean.html"), kClean);
    const std::string warning =
        Write(QStringLiteral("warning.html"),
              QByteArray(kClean).replace("id=\"a\">", "id=\"a\" data-theme=\"z\">"));
    EXPECT_EQ(Run({clean}), kCheckClean);
    EXPECT_EQ(out_.str(), "");
    // The exit status stays clean, but the report is still printed on stdout.
    EXPECT_EQ(Run({warning}), kCheckClean);  // warnings alone do not fail
    EXPECT_NE(out_.str().find(":4:"), std::string::npos) << out_.str();
    EXPECT_EQ(Run({}), kCheckUsage);
    EXPECT_NE(err_.str().find("usage"), std::string::npos);
    // An unknown option gives the usage status even though a valid file is also named.
    EXPECT_EQ(Run({"--frobnicate", clean}), kCheckUsage);
    // Help is written to stdout and counts as a clean run, unlike the usage text printed for a bad
    // call.
    EXPECT_EQ(Run({"--help"}), kCheckClean);
    EXPECT_NE(out_.str().find("usage"), std::string::npos);
}

TEST_F(CheckCli, AFileNotReadOrNotUtf8IsAReadErrorAndTheOthersAreStillChecked) {
    const std::string broken =
        Write(QStringLiteral("broken.html"), QByteArray(kClean).replace("</div>", ""));
    // The lone byte 0xE9 is not valid UTF-8, so this file is refused as "not UTF-8 text" rather
    // than read.
    const std::string latin1 = Write(QStringLiteral("latin1.html"), "<p>caf\xE9</p>");
    const std::string missing = dir_.filePath(QStringLiteral("missing.html")).toStdString();
    // Read failures make the whole run return kCheckUsage, yet the readable file after them is
    // still checked and reported.
    EXPECT_EQ(Run({latin1, missing, dir_.path().toStdString(), broken}), kCheckUsage);
    EXPECT_NE(err_.str().find(latin1 + ": not UTF-8 text"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find(missing + ": cannot read"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find(dir_.path().toStdString() + ": cannot read"), std::string::npos);
    EXPECT_NE(out_.str().find(broken + ":4:1: error:"), std::string::npos) << out_.str();
}

TEST_F(CheckCli, SwatchesComeFromTheProjectsStyleSheets) {
    const std::string page =
        Write(QStringLiteral("proj/index.html"),
              QByteArray(kClean).replace("id=\"a\">", "id=\"a\" data-theme=\"c\">"));
    EXPECT_EQ(Run({page}), kCheckClean);
    EXPECT_NE(out_.str().find("[unknown-swatch]"), std::string::npos);
    // With a stylesheet at html/css/mobile.css beside the page that defines .ui-bar-c, swatch c
    // becomes known and the warning goes away.
    Write(QStringLiteral("proj/html/css/mobile.css"), ".ui-bar-c{}.ui-body-a{}");
    EXPECT_EQ(Run({page}), kCheckClean);
    EXPECT_EQ(out_.str(), "");
}

}  // namespace
}  // namespace tarnwick
