/*
 * Builds a set of tuning switches from a comma-separated list of names, and hands it to
 * TMovieTuning only once every name has been recognised.
 */
#include "TBenchTricks.h"

#include "TMovieTuning.h"

#include <QStringList>
#include <cstdio>

bool TBenchTricks::Apply() {
    QString fault;
    if (Apply(qEnvironmentVariable("VT_BENCH_TRICKS_OFF"), fault)) return true;
    std::fprintf(stderr, "VT_BENCH_TRICKS_OFF: no trick is called \"%s\"\n", qPrintable(fault));
    return false;
}

bool TBenchTricks::Apply(const QString& list, QString& fault) {
    TMovieTuning::TTricks tricks;
    for (const QString& raw : list.split(',', Qt::SkipEmptyParts)) {
        const QString name = raw.trimmed();
        if (name == "map-threshold")
            tricks.MapThreshold = false;
        else if (name == "discard")
            tricks.Discard = false;
        else if (name == "trim")
            tricks.Trim = false;
        else if (name == "strips")
            tricks.Strips = false;
        else if (name != "none") {
            // Leaves the tuning as it was: for "trim,foo" Trim is cleared in the local set alone,
            // and fault becomes "foo".
            fault = name;
            return false;
        }
    }
    TMovieTuning::SetTricks(tricks);
    return true;
}
