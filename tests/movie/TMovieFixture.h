#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The movie suites' shared files: a folder holding the fixture movie (data/player.json, its
// artwork and a beep), and the small movies and pictures a test writes beside it.
class TMovieFixture {
public:
    // A short square wave as a 16-bit mono WAV file.
    static QByteArray Wave(int samples) {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << quint32(36 + samples * 2);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(22050) << quint32(44100)
            << quint16(2) << quint16(16);
        out.writeRawData("data", 4);
        out << quint32(samples * 2);
        for (int i = 0; i < samples; ++i)
            out << qint16((i / 25) % 2 ? 12000 : -12000);
        return data;
    }

    // Movie texts written with single quotes, which stand for double ones.
    static QByteArray J(const QByteArray& text) { return QByteArray(text).replace('\'', '"'); }

    // Artwork `width` wide and 768 high: `stripes`, red and blue stripes 40 pixels wide (red
    // from x = 0), and whatever groups `more` adds.
    static QByteArray Stripes(int width, const QByteArray& more = {}) {
        QByteArray svg = QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' "
                                 "height='768'><g id='stripes'>")
                             .arg(width)
                             .toLatin1();
        for (int x = 0; x < width; x += 40)
            svg += QString("<rect x='%1' y='0' width='40' height='768' fill='%2'/>")
                       .arg(x)
                       .arg(x % 80 ? "#0000FF" : "#FF0000")
                       .toLatin1();
        return svg + "</g>" + more + "</svg>";
    }

    // False when the folder or one of its files could not be made.
    bool Ready() {
        if (!FDir.isValid()) return false;
        for (const char* name : {"player.json", "player.svg"})
            if (!QFile::copy(QStringLiteral(VT_TEST_DATA "/") + name, FDir.filePath(name)))
                return false;
        return !Written("beep.wav", Wave(2205)).isEmpty();
    }

    QString Movie() const { return FDir.filePath("player.json"); }
    QString Path(const QString& name) const { return FDir.filePath(name); }
    QString Folder() const { return FDir.path(); }

    // A file in the folder; empty when it cannot be written.
    QString Written(const QString& name, const QByteArray& content) const {
        QFile f(FDir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size()) return {};
        return f.fileName();
    }

private:
    QTemporaryDir FDir;
};
