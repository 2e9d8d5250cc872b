// Everything of the outside world the main window's handlers use, in one place, so that tests can
// hand the window fakes. The window does not own these objects.
#pragma once

#include "dialogs.h"
#include "shell.h"

namespace tarnwick {

class FileOps;  // file_ops.h

struct Platform {
    ErrorBox* errorBox = nullptr;
    QuestionBox* questionBox = nullptr;
    FolderPicker* folderPicker = nullptr;
    FileOps* files = nullptr;
    PreviewLauncher* previewLauncher = nullptr;
    UrlOpener* urlOpener = nullptr;
    Clipboard* clipboard = nullptr;
};

}  // namespace tarnwick
