// Where the program finds its framework files, preview program and information page: beside
// itself (build tree, portable copy) first, then installed relative to bin/.
#include "platform/program_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/test_files.h"

namespace tarnwick {
namespace {

// What a tree holds. Paths are relative to the tree's root; the program runs from bin/.
struct Layout {
    const char* name;
    QStringList files;     // plain files
    QStringList programs;  // executable files
    QString wantTools;     // expected results, relative to the root
    QString wantPreview;
    QString wantAbout;
    QStringList wantMissing;  // words the missing-files report must hold; empty: no report
};

const QStringList kBeside = {"bin/tools/html/css/mobile.css", "bin/tools/html/js/mobile.js",
                             "bin/about.html"};
const QStringList kInstalled = {"share/tarnwick/html/css/mobile.css",
                                "share/tarnwick/html/js/mobile.js", "share/tarnwick/about.html"};

const Layout kLayouts[] = {
    {"build tree",
     kBeside,
     {"bin/tarnwick-preview"},
     "bin/tools/html",
     "bin/tarnwick-preview",
     "bin/about.html",
     {}},
    {"installed",
     kInstalled,
     {"libexec/tarnwick/tarnwick-preview"},
     "share/tarnwick/html",
     "libexec/tarnwick/tarnwick-preview",
     "share/tarnwick/about.html",
     {}},
    {"both: beside wins",
     kBeside + kInstalled,
     {"bin/tarnwick-preview", "libexec/tarnwick/tarnwick-preview"},
     "bin/tools/html",
     "bin/tarnwick-preview",
     "bin/about.html",
     {}},
    // A preview program that cannot be run, and a tools folder without js/, do not count.
    {"unusable beside, installed used",
     QStringList{"bin/tarnwick-preview", "bin/tools/html/css/mobile.css"} + kInstalled,
     {"libexec/tarnwick/tarnwick-preview"},
     "share/tarnwick/html",
     "libexec/tarnwick/tarnwick-preview",
     "share/tarnwick/about.html",
     {}},
    {"nothing",
     {},
     {},
     "bin/tools/html",
     "bin/tarnwick-preview",
     "bin/about.html",
     {"bin/tools/html", "share/tarnwick/html", "bin/tarnwick-preview",
      "libexec/tarnwick/tarnwick-preview", "bin/about.html", "share/tarnwick/about.html"}},
    {"only the preview missing",
     kInstalled,
     {},
     "share/tarnwick/html",
     "bin/tarnwick-preview",
     "share/tarnwick/about.html",
     {"预览程序", "libexec/tarnwick/tarnwick-preview"}},
};

void PrintTo(const Layout& layout, std::ostream* os) {
    *os << layout.name;
}

class ProgramFilesTest : public ::testing::TestWithParam<Layout> {};

TEST_P(ProgramFilesTest, FindsEachFileAtTheFirstPlaceThatHoldsIt) {
    const Layout& layout = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("bin"));
    auto put = [&](const QString& relative, bool executable) {
        QFile file(root.filePath(relative));
        PutFile(file.fileName(), "x");
        if (executable) {
            ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        }
    };
    for (const QString& f : layout.files) put(f, false);
    for (const QString& p : layout.programs) put(p, true);

    const ProgramFiles files(root.filePath("bin"));
    EXPECT_EQ(files.ToolsHtmlDir(), root.filePath(layout.wantTools));
    EXPECT_EQ(files.PreviewProgram(), root.filePath(layout.wantPreview));
    EXPECT_EQ(files.AboutPage(), root.filePath(layout.wantAbout));

    const QString report = files.MissingReport();
    if (layout.wantMissing.isEmpty()) {
        EXPECT_TRUE(report.isEmpty()) << report.toStdString();
    } else {
        for (const QString& word : layout.wantMissing)
            EXPECT_TRUE(report.contains(word)) << word.toStdString() << " not in\n"
                                               << report.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ProgramFilesTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace tarnwick
