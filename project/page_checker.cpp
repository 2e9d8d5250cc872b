/*
 * Debounces and serialises page checks. TextChanged bumps the request serial and restarts the
 * single-shot pause, whose timeout calls CheckNow. Start records that serial in running_ and hands
 * copies of the text, swatches and save kind to a pool task; the watcher follows that task's
 * shared promise. Finished publishes only when running_ still equals requested_; otherwise a
 * request marked in again_ starts another check.
 */
#include "project/page_checker.h"

#include <QPromise>
#include <QThreadPool>
#include <memory>

namespace tarnwick {

PageChecker::PageChecker(std::function<QByteArray()> text, std::function<SaveKind()> nextSaveKind,
                         QObject* parent)
    : QObject(parent), text_(std::move(text)), nextSaveKind_(std::move(nextSaveKind)) {
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &PageChecker::CheckNow);
    connect(&watcher_, &QFutureWatcherBase::finished, this, &PageChecker::Finished);
}

// A check still running finishes in the pool; its result goes nowhere.
PageChecker::~PageChecker() = default;

void PageChecker::SetSwatches(Swatches swatches) {
    swatches_ = std::move(swatches);
}

void PageChecker::TextChanged() {
    ++requested_;  // whatever runs now is stale
    pause_.start();
}

void PageChecker::CheckNow() {
    pause_.stop();
    ++requested_;
    if (running_) {
        again_ = true;
        return;
    }
    Start();
}

void PageChecker::Start() {
    again_ = false;
    // CheckNow always bumps requested_ first, so running_ is at least 1 here and 0 keeps meaning
    // idle.
    running_ = requested_;
    // A copy is what the worker reads: the editor's own bytes change under it.
    QByteArray text = text_();
    // Shared, since QPromise is move-only and the task handed to the pool must be copyable.
    auto promise = std::make_shared<QPromise<std::vector<PageProblem>>>();
    watcher_.setFuture(promise->future());
    QThreadPool::globalInstance()->start(
        [promise, text = std::move(text), swatches = swatches_, kind = nextSaveKind_()] {
            promise->start();
            promise->addResult(CheckEditorText(text, swatches, kind));
            promise->finish();
        });
}

void PageChecker::Finished() {
    const quint64 checked = running_;
    running_ = 0;
    // A later TextChanged or CheckNow leaves checked behind requested_, so this result is dropped.
    const bool current = checked == requested_ && watcher_.future().resultCount() > 0;
    if (current) {
        problems_ = watcher_.future().result();
        emit Checked(problems_);
    } else if (again_) {
        Start();
    }
}

}  // namespace tarnwick
