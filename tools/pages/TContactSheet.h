#pragma once

#include <QImage>
#include <QString>

// All pages side by side for review: a grid of thumbnails, each labelled with
// its page name.
class TContactSheet {
public:
    static constexpr int Columns = 6;
    static constexpr int ThumbWidth = 320;
    static constexpr int ThumbHeight = 240;
    static constexpr int Label = 22;

    explicit TContactSheet(int count);

    void Place(int index, const QString& name, const QImage& page);
    const QImage& Sheet() const { return FSheet; }

private:
    QImage FSheet;
};
