// The files that come with the program: the framework files copied into each new project, the
// preview program and the information page. Each is looked for beside the program's own executable
// first (the build tree, a portable copy), then at its installed place relative to the executable
// (bin/ -> ../libexec/tarnwick, ../share/tarnwick), so any installation prefix works.
#pragma once

#include <QString>
#include <QStringList>

namespace tarnwick {

class ProgramFiles {
  public:
    // `programDir`: the folder of the running executable.
    explicit ProgramFiles(const QString& programDir);
    // For the running program (QCoreApplication::applicationDirPath()).
    ProgramFiles();

    // Each returns the first place that holds the file or folder, or, when none does, the first
    // place looked at (so that what fails later names a real candidate).
    QString ToolsHtmlDir() const;  // holds css/ and js/
    QString PreviewProgram() const;
    QString AboutPage() const;
    QString StartersDir() const;  // holds index.txt and the starter pages (platform/starters.h)

    // The places looked at for each, in order.
    QStringList ToolsHtmlPlaces() const;
    QStringList PreviewProgramPlaces() const;
    QStringList AboutPagePlaces() const;
    QStringList StartersPlaces() const;

    // Empty when everything was found; otherwise one paragraph per missing item naming the
    // places looked at, for the error box.
    QString MissingReport() const;

  private:
    QString dir_;
};

}  // namespace tarnwick
