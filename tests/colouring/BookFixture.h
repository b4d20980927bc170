#pragma once

#include "StretchBlt.h"
#include "TFrmMain.h"
#include "TImage.h"
#include "TPanel.h"
#include "TProgram.h"
#include "TShockwaveFlash.h"
#include "TestMain.h"

#include <QImage>
#include <QPointer>
#include <QSet>
#include <QtTest>

// The fixture pages compiled into the book's tests (data/make_pages.py):
// G001 641x481, G002 640x480 (the fill page), G003 715x488, G004 640x480,
// G005 a GIF the decoder rejects, G030 638x478; G006 to G029 are missing.
namespace book {

inline QString PagePath(int page) {
    return QString::asprintf(VT_TEST_DATA "/G%.3d.gif", page);
}

// A live Vivido window on the offscreen platform, shown as the program shows it.
struct TBook {
    QPointer<vivido::TFrmMain> Form;
    TErrorRecorder Errors;

    TBook() {
        TProgram::Initialize(vivido::TFrmMain::ProgramInfo().Title);
        Errors.Install();
        Form = TForm::Create<vivido::TFrmMain>();
        Form->show();
    }
    ~TBook() {
        delete Form.data();
        TApplication::Instance().SetErrorBox([](const QString&, const QString& message) {
            qWarning("error box after the test's window was gone: %s", qPrintable(message));
        });
    }
    TBook(const TBook&) = delete;
    TBook& operator=(const TBook&) = delete;

    // As the front panel sends it: through the control's command event.
    void Command(const QString& code) { emit Form->Swf->FSCommand(code, QString()); }
    void Commands(const QStringList& codes) {
        for (const QString& code : codes)
            Command(code);
    }

    TImage* Image() const { return Form->Image1; }
    const QImage& Picture() const { return Form->Image1->Bitmap(); }
    TColor Brush() const { return Form->Image1->Canvas().Brush.Color; }

    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Form->Image1, button, Qt::NoModifier, at);
    }
};

// A page as the book must show it in a work area of the given size.
inline QImage ExpectedPicture(const QImage& source, QSize size) {
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(Qt::magenta);
    StretchBlt(picture, 0, 0, size.width(), size.height(), source, 0, 0, source.width(),
               source.height(), SRCCOPY);
    return picture;
}

inline QImage ExpectedPicture(int page, QSize size) {
    return ExpectedPicture(QImage(PagePath(page), "gif"), size);
}

// Where source pixel s lands along an axis: the first destination pixel made from it.
inline int MapCoordinate(int s, int src, int dst) {
    return dst >= src ? static_cast<int>((int64_t(s) * dst + src - 1) / src)
                      : static_cast<int>(int64_t(s) * dst / src);
}

inline QPoint MapPoint(QPoint p, QSize src, QSize dst) {
    return {MapCoordinate(p.x(), src.width(), dst.width()),
            MapCoordinate(p.y(), src.height(), dst.height())};
}

inline QSet<QRgb> Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

inline QRgb Rgb(TColor c) {
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c)) & 0xFFFFFF;
}

} // namespace book
