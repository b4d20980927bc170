// The puzzle reader on arbitrary text: every read consumes one line, and
// reading past the end raises the reader's own error and no other.
#include "EPlatformError.h"
#include "TPuzzleFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TPuzzleFile file(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    int32_t v[6] = {};
    for (int read = 0; read < file.Count() + 2; ++read) {
        const int32_t before = file.LineNo;
        try {
            switch (read % 5) {
            case 0:
                file.ReadInt(v[0]);
                break;
            case 1:
                file.ReadInt2(v[0], v[1]);
                break;
            case 2:
                file.ReadInt4(v[0], v[1], v[2], v[3]);
                break;
            case 3:
                file.ReadInt6(v[0], v[1], v[2], v[3], v[4], v[5]);
                break;
            default:
                file.ReadText();
                break;
            }
        } catch (const EPlatformError& e) {
            if (before < file.Count() || !e.Message.startsWith("List index out of bounds")) abort();
            return 0;
        }
        if (file.LineNo != before + 1) abort();
    }
    return 0;
}
