// The unpacked package, as the installed program sees it: the program files are found at their
// installed places relative to usr/bin, and a first save copies the installed framework files
// into a new project. TARNWICK_INSTALLED_ROOT names the root the package was unpacked into.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "editor/code_editor.h"
#include "platform/program_files.h"
#include "platform/real_file_ops.h"
#include "project/project.h"
#include "project/save_state.h"
#include "tests/fakes/fake_platform.h"
#include "tests/support/qt_test_app.h"

namespace tarnwick {
namespace {

QString Root() {
    return qEnvironmentVariable("TARNWICK_INSTALLED_ROOT");
}

// Every file below `dir`, relative to it, with its bytes.
QMap<QString, QByteArray> Files(const QString& dir) {
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files[QDir(dir).relativeFilePath(path)] = f.open(QIODevice::ReadOnly) ? f.readAll() : "?";
    }
    return files;
}

TEST(InstalledTree, ProgramFilesAreFoundAtTheirInstalledPlaces) {
    ASSERT_FALSE(Root().isEmpty()) << "set TARNWICK_INSTALLED_ROOT";
    const ProgramFiles files(Root() + "/usr/bin");
    EXPECT_EQ(files.PreviewProgram(), Root() + "/usr/libexec/tarnwick/tarnwick-preview");
    EXPECT_EQ(files.ToolsHtmlDir(), Root() + "/usr/share/tarnwick/html");
    EXPECT_EQ(files.AboutPage(), Root() + "/usr/share/tarnwick/about.html");
    EXPECT_EQ(files.MissingReport(), "");
}

TEST(InstalledTree, FirstSaveCopiesTheInstalledFrameworkFiles) {
    ASSERT_FALSE(Root().isEmpty()) << "set TARNWICK_INSTALLED_ROOT";
    TestApp();
    QTemporaryDir project;
    ASSERT_TRUE(project.isValid());
    FakePlatform fakes;
    fakes.folderPicker.answer = project.path();
    RealFileOps realFiles;
    const Platform platform = fakes.Get(&realFiles);
    CodeEditor editor;
    editor.SetSelText(QStringLiteral("<p>saved from the installed tree</p>"));
    SaveState fields;
    const QString tools = ProgramFiles(Root() + "/usr/bin").ToolsHtmlDir();
    Project(editor, fields, platform, tools).Save();

    EXPECT_TRUE(QFile::exists(project.filePath("index.html")));
    const auto installed = Files(tools);
    const auto copied = Files(project.filePath("html"));
    ASSERT_TRUE(installed.contains("css/mobile.css"));
    ASSERT_TRUE(installed.contains("js/jquery.js"));
    ASSERT_TRUE(installed.contains("js/mobile.js"));
    EXPECT_EQ(copied.keys(), installed.keys());
    for (auto it = installed.begin(); it != installed.end(); ++it)
        EXPECT_EQ(copied.value(it.key()), it.value()) << it.key().toStdString();
}

}  // namespace
}  // namespace tarnwick
