// The page path on arbitrary bytes: decode, make 24 bits, stretch onto a
// work-area bitmap. A bad image must raise the decoder's error and nothing else.
#include "EPlatformError.h"
#include "FuzzApp.h"
#include "StretchBlt.h"
#include "TGIFImage.h"
#include "TImage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzApp::Start();
    static TImage* image = [] {
        auto* i = new TImage;
        i->resize(640, 480);
        return i;
    }();
    TGIFImage gif;
    try {
        gif.LoadFromData(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const EPlatformError&) {
        if (!gif.Empty()) abort();
        return 0;
    }
    QImage bitmap = gif.Picture();
    bitmap.convertTo(QImage::Format_RGB888);
    StretchBlt(image->Canvas(), 0, 0, image->width(), image->height(), bitmap, 0, 0, bitmap.width(),
               bitmap.height(), SRCCOPY);
    return 0;
}
