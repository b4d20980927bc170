#pragma once

#include "TMovieDocument.h"
#include "TMovieLoader.h"
#include "TMoviePlayer.h"

#include <QByteArray>
#include <QDir>
#include <memory>

// A small movie over the fixture's flat pieces, written with single quotes for double ones,
// and a player standing on its first frame.
struct TStageFixture {
    std::unique_ptr<TMovieDocument> Doc;
    TMoviePlayer Player;

    explicit TStageFixture(const char* json) {
        TMovieLoader loader;
        Doc = loader.Parse(QByteArray(json).replace('\'', '"'),
                           QDir(QStringLiteral(VT_TEST_DATA)).filePath(QStringLiteral("m.json")));
        if (!Doc) qWarning("fixture movie refused: %s", qPrintable(loader.Error));
        Player.Borrow(Doc.get());
        Player.SetSilent(true);
        Player.Play();
    }
};
