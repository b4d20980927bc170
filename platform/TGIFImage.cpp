#include "TGIFImage.h"

#include "EPlatformError.h"
#include "TResourceStream.h"

#include <QBuffer>
#include <QImageReader>

void TGIFImage::LoadFromStream(const TResourceStream& stream) {
    LoadFromData(stream.Data());
}

void TGIFImage::LoadFromData(const QByteArray& data) {
    FImage = QImage();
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
    FImage = std::move(image);
}
