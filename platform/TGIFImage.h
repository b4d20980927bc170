#pragma once

#include <QImage>

class TResourceStream;

// A GIF decoder: reads one GIF stream and hands its first image over to a
// bitmap. The picture comes back in its palette's colours, exactly.
class TGIFImage {
public:
    // Raises EPlatformError "Invalid GIF image: <reason>" when the data is not
    // a GIF image that can be decoded: "no GIF header" when it does not start
    // with "GIF87a" or "GIF89a", "the image data is cut short" when the first
    // image's data ends before its last pixel. The object is then left empty.
    void LoadFromStream(const TResourceStream& stream);
    void LoadFromData(const QByteArray& data);

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    bool Empty() const { return FImage.isNull(); }

    // What a bitmap takes when the GIF is assigned to it: the size and the image.
    const QImage& Picture() const { return FImage; }

private:
    QImage FImage;
};
