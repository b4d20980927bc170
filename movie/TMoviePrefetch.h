#pragma once

#include "TMovieRasterJob.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <memory>
#include <optional>

// Draws rasters ahead of need on worker threads, in the order they were asked for. The
// GUI thread takes a raster when it needs it, waiting if it is still being drawn.
class TMoviePrefetch {
public:
    TMoviePrefetch();
    ~TMoviePrefetch();

    // `frame` is the first frame that needs the raster. False when the job is known
    // already or the budget is spent.
    bool Submit(const TMovieRasterJob& job, quint64 frame = 0);
    bool Has(const QByteArray& key) const { return FJobs.contains(key); }
    // The raster, waiting while a worker draws it; nothing when it was never asked for or
    // no worker has started on it yet (then the caller, who needs it now, draws it).
    std::optional<QImage> Take(const QByteArray& key);
    // Forgets the jobs of frames before `frame` that nobody took: the movie went another way.
    void DropBefore(quint64 frame);
    // Forgets every job; those running finish into nothing.
    void Clear();

private:
    QThreadPool FPool;
    struct TPending {
        std::shared_future<QImage> Image;
        std::shared_ptr<std::atomic<int>> State; // Queued, Running or Dropped
        quint64 Frame = 0;
        qint64 Bytes = 0;
    };
    void Drop(QHash<QByteArray, TPending>::iterator it);
    enum { Queued, Running, Dropped };
    QHash<QByteArray, TPending> FJobs;
    std::shared_ptr<std::atomic<bool>> FCancelled;
    qint64 FBytes = 0;
};
