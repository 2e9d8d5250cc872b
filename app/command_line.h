// The command line: `tarnwick [--lang NAME] [Qt's options] [--] [FOLDER]`. Qt takes its own
// options (-platform, -reverse, -qwindowtitle, ...) from the arguments as the application object is
// made, and the language option is read before any widget exists; "--" ends both, so that a folder
// whose name starts with a dash can still be named.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tarnwick {

inline constexpr char kOneFolderOnlyText[] =
    QT_TRANSLATE_NOOP("CommandLine", "一次只能打开一个项目文件夹，命令行给出了 %1 个：%2");

class CommandLine {
  public:
    // Before the application object is made: "--" and everything after it are taken out of
    // `argv` (`argc` shortened to match), so that Qt never reads them as its options.
    CommandLine(int& argc, char** argv);

    // The folders named, in order, once the application object has taken its options out of
    // `arguments` (QCoreApplication::arguments()): what is left of them besides the program's
    // name and the language option, then every argument after "--" as it was given.
    QStringList Folders(const QStringList& arguments) const;

  private:
    QStringList afterEnd_;
};

// The folder to open at start: empty for none, the one named, or a UserError saying that only one
// can be opened, with the folders given (none of them is opened then).
QString FolderToOpen(const QStringList& folders);

}  // namespace tarnwick
