// Everything of the outside world the main window's handlers use, in one place, so that tests can
// hand the window fakes. The window does not own these objects.
#pragma once

#include "platform/dialogs.h"
#include "platform/preview_launcher.h"
#include "platform/shell.h"

namespace tarnwick {

class FileOps;       // file_ops.h
class ProjectFiles;  // projects.h
class RecentStore;   // projects.h

struct Platform {
    ErrorBox* errorBox = nullptr;
    QuestionBox* questionBox = nullptr;
    FolderPicker* folderPicker = nullptr;
    FileOps* files = nullptr;
    PreviewLauncher* previewLauncher = nullptr;
    UrlOpener* urlOpener = nullptr;
    Clipboard* clipboard = nullptr;
    ProjectFiles* projectFiles = nullptr;
    RecentStore* recentStore = nullptr;
    LivePreviewLauncher* liveLauncher = nullptr;
};

}  // namespace tarnwick
