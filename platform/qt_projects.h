// The real recent-projects store and live preview launcher.
#pragma once

#include <QPointer>
#include <QProcess>
#include <functional>

#include "platform/projects.h"

namespace tarnwick {

// QSettings in the desktop's usual place for the user's configuration (on Linux
// ~/.config/Tarnwick/Tarnwick.ini), key "recentProjects".
class QtRecentStore : public RecentStore {
  public:
    QStringList Load() const override;
    void Save(const QStringList& folders) override;
};

// `program --live SERVER`, a child process of the editor: it ends with the editor at the latest.
// A program that ends with an error within its first seconds is reported through the early-exit
// handler, with the end of what it wrote to its error output (passed on to ours as well).
class QtLivePreviewLauncher : public LivePreviewLauncher {
  public:
    using EarlyExitHandler = std::function<void(const QString& text)>;
    static constexpr int kEarlyExitMs = 3000;

    explicit QtLivePreviewLauncher(QString program) : program_(std::move(program)) {}
    ~QtLivePreviewLauncher() override;
    void Start(const QString& serverName, const QByteArray& token) override;
    bool Running() const override;

    // Called on the GUI thread with the text for the error box (full stop not yet applied).
    void OnEarlyExit(EarlyExitHandler handler) { onEarlyExit_ = std::move(handler); }

  private:
    QString program_;
    QPointer<QProcess> process_;
    EarlyExitHandler onEarlyExit_;
};

}  // namespace tarnwick
