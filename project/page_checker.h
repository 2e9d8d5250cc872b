// Runs the page check off the interface thread: after a pause in typing, or at once after an
// insertion, on a copy of the editor's UTF-8, in the global thread pool. One check runs at a
// time; a request while one runs makes at most one more, on the text as it is when that one
// ends. A result for a text that has changed since is dropped, so Checked() always describes
// the text of the last request.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "project/page_check.h"

namespace tarnwick {

class PageChecker : public QObject {
    Q_OBJECT

  public:
    // The pause in typing before a check.
    static constexpr int kPauseMs = 200;

    // `text` gives a copy of the editor's UTF-8, which the check reads; `nextSaveKind` how the
    // next save would write the page.
    PageChecker(std::function<QByteArray()> text, std::function<SaveKind()> nextSaveKind,
                QObject* parent = nullptr);
    ~PageChecker() override;

    void SetSwatches(Swatches swatches);

    // The text changed by typing: check after the pause.
    void TextChanged();
    // Check now (an insertion, a text replaced as a whole).
    void CheckNow();

    bool Busy() const { return running_; }
    // Nothing running and no check waiting for the pause.
    bool Idle() const { return !running_ && !pause_.isActive(); }
    const std::vector<PageProblem>& Problems() const { return problems_; }

  signals:
    // On the interface thread: the problems of the text as it was last requested.
    void Checked(const std::vector<PageProblem>& problems);

  private:
    void Start();
    void Finished();

    std::function<QByteArray()> text_;
    std::function<SaveKind()> nextSaveKind_;
    Swatches swatches_ = DefaultSwatches();
    QTimer pause_;
    QFutureWatcher<std::vector<PageProblem>> watcher_;
    quint64 requested_ = 0;  // serial of the last request
    quint64 running_ = 0;    // serial of the text being checked, 0 while none is
    bool again_ = false;     // a request came while one ran
    std::vector<PageProblem> problems_;
};

}  // namespace tarnwick
