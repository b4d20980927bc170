/*
 * Runs raster jobs ahead of need on a thread pool and hands each image over through a shared
 * future. A job's state leaves Queued at most once, to Running or to Dropped, which settles
 * whether worker or owner has it.
 */
#include "TMoviePrefetch.h"

#include "TMovieTuning.h"

#include <QRunnable>

TMoviePrefetch::TMoviePrefetch() : FCancelled(std::make_shared<std::atomic<bool>>(false)) {
    FPool.setMaxThreadCount(TMovieTuning::PrefetchThreads);
    FPool.setExpiryTimeout(TMovieTuning::PrefetchIdleMs);
}

TMoviePrefetch::~TMoviePrefetch() {
    Clear();
}

bool TMoviePrefetch::Submit(const TMovieRasterJob& job, quint64 frame) {
    // Four bytes a pixel: 100 by 50 counts 20000 against the budget.
    const qint64 bytes = qint64(job.Size.width()) * job.Size.height() * 4;
    if (!job.Valid() || job.GuiOnly || FJobs.contains(job.Key) ||
        FBytes + bytes > TMovieTuning::PrefetchBudgetBytes)
        return false;
    FBytes += bytes;
    auto promise = std::make_shared<std::promise<QImage>>();
    auto state = std::make_shared<std::atomic<int>>(Queued);
    FJobs.insert(job.Key, {promise->get_future().share(), state, frame, bytes});
    std::shared_ptr<std::atomic<bool>> cancelled = FCancelled;
    FPool.start(QRunnable::create([job, promise, state, cancelled] {
        int queued = Queued;
        const bool run = !cancelled->load() && state->compare_exchange_strong(queued, Running);
        // The promise is kept even for a job not run, so a waiting get() ends.
        promise->set_value(run ? job.Run() : QImage());
    }));
    return true;
}

std::optional<QImage> TMoviePrefetch::Take(const QByteArray& key) {
    auto it = FJobs.find(key);
    if (it == FJobs.end()) return std::nullopt;
    const TPending pending = *it;
    FBytes -= pending.Bytes;
    FJobs.erase(it);
    int queued = Queued;
    // A job not yet begun is withdrawn and left to the caller; one already running is waited for.
    if (pending.State->compare_exchange_strong(queued, Dropped)) return std::nullopt;
    return pending.Image.get();
}

void TMoviePrefetch::Drop(QHash<QByteArray, TPending>::iterator it) {
    int queued = Queued;
    // A running job fails this exchange and finishes unseen.
    it->State->compare_exchange_strong(queued, Dropped);
    FBytes -= it->Bytes;
}

void TMoviePrefetch::DropBefore(quint64 frame) {
    for (auto it = FJobs.begin(); it != FJobs.end();) {
        if (it->Frame >= frame) {
            ++it;
            continue;
        }
        Drop(it);
        it = FJobs.erase(it);
    }
}

void TMoviePrefetch::Clear() {
    // Jobs hold this flag themselves; the fresh one below lets later submissions run.
    FCancelled->store(true);
    FPool.clear();
    FPool.waitForDone();
    FJobs.clear();
    FBytes = 0;
    FCancelled = std::make_shared<std::atomic<bool>>(false);
}
