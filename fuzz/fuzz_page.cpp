// The page path on arbitrary bytes: decode, make 24 bits, stretch onto a
// work-area bitmap. A bad image must raise the decoder's error and nothing else.
//
// The decoder is held to two megabytes a picture (a page is 641 x 481, 1.2 MB):
// larger screens are refused by the reader's own allocation check, a path fuzzed
// like any other, and no input spends the run filling and stretching a hundred
// megabytes of pixels. The stretch goes onto a quarter of the work area from at
// most twice that of the picture (its top left): the same enlarging and
// shrinking rules on a sixteenth of the pixels.
#include "EPlatformError.h"
#include "FuzzApp.h"
#include "StretchBlt.h"
#include "TGIFImage.h"
#include "TImage.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int DecodeLimitMiB = 2;

TImage& WorkArea() {
    static TImage* image = [] {
        QImageReader::setAllocationLimit(DecodeLimitMiB);
        // Each refusal would log a line: millions of them.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.warning=false"));
        auto* i = new TImage;
        i->resize(160, 120);
        return i;
    }();
    return *image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzApp::Start();
    TImage& image = WorkArea();
    TGIFImage gif;
    try {
        gif.LoadFromData(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const EPlatformError&) {
        if (!gif.Empty()) abort();
        return 0;
    }
    // The part that is stretched, made 24 bits as the page is.
    QImage bitmap = gif.Picture().copy(0, 0, std::min(gif.Picture().width(), 2 * image.width()),
                                       std::min(gif.Picture().height(), 2 * image.height()));
    bitmap.convertTo(QImage::Format_RGB888);
    StretchBlt(image.Canvas(), 0, 0, image.width(), image.height(), bitmap, 0, 0, bitmap.width(),
               bitmap.height(), SRCCOPY);
    return 0;
}
