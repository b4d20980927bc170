#include "TGIFImage.h"

#include "EPlatformError.h"
#include "TGifDecoder.h"
#include "TResourceStream.h"

#include <QBuffer>
#include <QImageReader>

void TGIFImage::LoadFromStream(const TResourceStream& stream) {
    LoadFromData(stream.Data());
}

void TGIFImage::LoadFromData(const QByteArray& data) {
    FImage = QImage();
    // Qt's reader takes any six bytes for a header and fills a short image
    // with black: the header is checked before it reads, the image data after.
    if (!TGifDecoder::HasHeader(data))
        throw EPlatformError(QStringLiteral("Invalid GIF image: no GIF header"));
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is fixed: data of another image type is not a GIF.
    QImageReader reader(&buffer, "gif");
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead()) throw EPlatformError(QStringLiteral("Invalid GIF image: no GIF header"));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw EPlatformError(QStringLiteral("Invalid GIF image: %1").arg(reader.errorString()));
    // Whole as long as every pixel of the first image is there; a missing end
    // code or bytes after the image then lose nothing.
    if (!TGifDecoder::Decode(data).ImageComplete())
        throw EPlatformError(QStringLiteral("Invalid GIF image: the image data is cut short"));
    FImage = std::move(image);
}
