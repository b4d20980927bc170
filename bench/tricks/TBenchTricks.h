#pragma once

#include <QString>

// The tricks a benchmark leaves out, named in VT_BENCH_TRICKS_OFF as a list split by commas
// (map-threshold, discard, trim, strips; "none" or nothing: all of them on). Only
// the benchmarks read it: the programs always run with every trick that is kept.
class TBenchTricks {
public:
    // Sets the switches from the variable before anything is painted or allocated by the
    // megabyte; false, after saying so on standard error, for a name it does not know.
    static bool Apply();
    // The same for a list given here; `fault` names what is not known.
    static bool Apply(const QString& list, QString& fault);
};
