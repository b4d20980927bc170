#pragma once

#include <QHash>
#include <QString>

class TMovieDocument;
class TMovieSymbol;

// What a movie document asks for, measured against TMovieLimits: counted while it is
// read (so a document far over a limit is refused before it is all read) and, once
// its symbols are linked, with every clip and look unfolded.
class TMovieUsage {
public:
    int Symbols = 0;
    int Layers = 0;
    int Keys = 0;
    int Actions = 0;
    int MostLayersPerTimeline = 0;
    int MostKeysPerTimeline = 0;
    qint64 TimelineWork = 0;
    qint64 Instances = 0;
    qint64 ExpandedKeys = 0;
    double RasterStages = 0;

    // The first limit broken so far, as a sentence for the log; empty when none is.
    QString Fault() const;
    // Fills the unfolded measures of a linked, acyclic document.
    void Unfold(const TMovieDocument& doc);

private:
    struct TCost {
        double Instances = 0, Keys = 0, Area = 0;
    };
    TCost Cost(const TMovieSymbol* s, QHash<const TMovieSymbol*, TCost>& done) const;
};
