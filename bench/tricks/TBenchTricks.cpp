#include "TBenchTricks.h"

#include "THeap.h"
#include "TMovieCompositor.h"

#include <QStringList>
#include <cstdio>

bool TBenchTricks::Apply() {
    QString fault;
    if (Apply(qEnvironmentVariable("VT_BENCH_TRICKS_OFF"), fault)) return true;
    std::fprintf(stderr, "VT_BENCH_TRICKS_OFF: no trick is called \"%s\"\n", qPrintable(fault));
    return false;
}

bool TBenchTricks::Apply(const QString& list, QString& fault) {
    THeap::TTricks heap;
    TMovieCompositor::TTricks renderer;
    for (const QString& raw : list.split(',', Qt::SkipEmptyParts)) {
        const QString name = raw.trimmed();
        if (name == "map-threshold")
            heap.MapThreshold = false;
        else if (name == "discard")
            heap.Discard = false;
        else if (name == "trim")
            heap.Trim = false;
        else if (name == "strips")
            renderer.Strips = false;
        else if (name != "none") {
            fault = name;
            return false;
        }
    }
    THeap::SetTricks(heap);
    TMovieCompositor::SetTricks(renderer);
    return true;
}
