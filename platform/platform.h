// Everything of the outside world the main window's handlers use, in one place, so that tests can
// hand the window fakes. Complete before the window is made: every member is a reference, so no
// handler meets a missing one. The window does not own these objects; they must outlive it.
#pragma once

#include "platform/dialogs.h"
#include "platform/preview_launcher.h"
#include "platform/shell.h"

namespace tarnwick {

class FileOps;      // file_ops.h
class RecentStore;  // projects.h

struct Platform {
    ErrorBox& errorBox;
    QuestionBox& questionBox;
    FolderPicker& folderPicker;
    FileOps& files;
    PreviewLauncher& previewLauncher;
    UrlOpener& urlOpener;
    Clipboard& clipboard;
    RecentStore& recentStore;
    LivePreviewLauncher& liveLauncher;
};

}  // namespace tarnwick
