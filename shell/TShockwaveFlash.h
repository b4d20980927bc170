#pragma once

#include <QString>
#include <QWidget>

// The movie control. This first version keeps the movie's path and shows an
// empty stage; the player fills it in.
class TShockwaveFlash : public QWidget {
    Q_OBJECT
public:
    explicit TShockwaveFlash(QWidget* parent = nullptr);

    void SetMovie(const QString& path);
    QString Movie() const { return FMovie; }
    void Play();
    void TPlay(const QString& target);
    void SetVariable(const QString& name, const QString& value);
    void StepFrames(int n);
    void SetClockRunning(bool running);

signals:
    void FSCommand(const QString& command, const QString& args);

private:
    QString FMovie;
};
